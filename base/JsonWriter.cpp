/*
 * Builds JSON text by appending to Out, with one flag deciding the commas. Values and opening
 * brackets go through Separate, which writes a comma when an item stands before them; opening
 * brackets and Key clear the flag, closing ones set it. Nesting is not checked, so callers must
 * pair each Begin with its End.
 */
#include "base/JsonWriter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

void JsonWriter::Clear() {
    Out.clear();
    NeedComma = false;
}

void JsonWriter::Separate() {
    if (NeedComma) Out += ',';
    NeedComma = true;
}

void JsonWriter::BeginObject() {
    Separate();
    Out += '{';
    NeedComma = false;
}

void JsonWriter::EndObject() {
    Out += '}';
    // The closed container is itself an item of its parent, so the flag is set even if it was
    // empty.
    NeedComma = true;
}

void JsonWriter::BeginArray() {
    Separate();
    Out += '[';
    NeedComma = false;
}

void JsonWriter::EndArray() {
    Out += ']';
    NeedComma = true;
}

void JsonWriter::Key(const char* key) {
    // String gives the key its leading comma; clearing the flag below keeps one from following the
    // colon.
    String(key);
    Out += ':';
    NeedComma = false;
}

void JsonWriter::Int(int64_t v) {
    Separate();
    Out += std::to_string(v);
}

void JsonWriter::Float(double v) {
    Separate();
    if (!std::isfinite(v)) {
        Out += "null";
        return;
    }
    char buf[40];
    for (int precision = 6; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        // 1234567 fails at 6 digits (1.23457e+06) and stops at 7; 17 digits are enough for every
        // double.
        if (std::strtod(buf, nullptr) == v || precision == 17) break;
    }
    Out += buf;
}

void JsonWriter::Bool(bool v) {
    Separate();
    Out += v ? "true" : "false";
}

void JsonWriter::String(const std::string& v) {
    Separate();
    Quote(v);
}

void JsonWriter::Quote(const std::string& v) {
    Out += '"';
    for (unsigned char c : v) {
        if (c == '"' || c == '\\') {
            Out += '\\';
            Out += static_cast<char>(c);
        } else if (c < 0x20 || c > 0x7E) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            Out += buf;
        } else {
            Out += static_cast<char>(c);
        }
    }
    Out += '"';
}

void JsonWriter::Vec(const Vec3& v) {
    BeginArray();
    Float(v.x);
    Float(v.y);
    EndArray();
}

void JsonWriter::Int(const char* key, int64_t v) {
    Key(key);
    Int(v);
}

void JsonWriter::Float(const char* key, double v) {
    Key(key);
    Float(v);
}

void JsonWriter::Bool(const char* key, bool v) {
    Key(key);
    Bool(v);
}

void JsonWriter::String(const char* key, const std::string& v) {
    Key(key);
    String(v);
}

void JsonWriter::Vec(const char* key, const Vec3& v) {
    Key(key);
    Vec(v);
}

void JsonWriter::BeginObject(const char* key) {
    Key(key);
    BeginObject();
}

void JsonWriter::BeginArray(const char* key) {
    Key(key);
    BeginArray();
}
