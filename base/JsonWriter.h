// One JSON object per state line of the replay driver. Each subsystem adds its own named fields
// (never positional), so later subsystems extend the line without disturbing earlier readers.
#pragma once

#include <cstdint>
#include <string>

#include "base/Utils.h"

class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(const char* key); // the next value or container belongs to this key
    void Int(int64_t v);
    void Float(double v); // finite values as shortest round-trip text; NaN and infinities as null
    void Bool(bool v);
    void String(const std::string& v); // bytes above 127 are written as \u00XX (single-byte text)
    void Vec(const Vec3& v);           // [x, y]

    // A key and its value in one call: the state writers are long runs of named fields.
    void Int(const char* key, int64_t v);
    void Float(const char* key, double v);
    void Bool(const char* key, bool v);
    void String(const char* key, const std::string& v);
    void Vec(const char* key, const Vec3& v);
    void BeginObject(const char* key);
    void BeginArray(const char* key);

    const std::string& Text() const { return Out; }
    void Clear();

private:
    void Separate();
    void Quote(const std::string& v);
    std::string Out;
    bool NeedComma = false;
};
