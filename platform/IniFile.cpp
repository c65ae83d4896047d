#include "platform/IniFile.h"

#include "platform/Files.h"

namespace {

constexpr size_t kMaxIniFile = 4u << 20; // larger files are not configuration; read as empty

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

void IniFile::Open(const std::string& path) {
    std::string text;
    if (!ReadWholeFile(path, &text, kMaxIniFile)) text.clear();
    Parse(text);
}

void IniFile::Close() { Sections.clear(); }

void IniFile::Parse(const std::string& text) {
    Sections.clear();
    Section* current = nullptr;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = pos;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        const std::string line = Trim(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size())
            pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;

        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            const size_t close = line.find(']');
            const std::string name =
                Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            current = nullptr;
            for (Section& s : Sections)
                if (SameName(s.Name, name)) {
                    current = &s;
                    break;
                }
            if (current) {
                // A repeated section adds nothing: only the first one is read.
                current = nullptr;
            } else {
                Sections.push_back(Section{name, {}});
                current = &Sections.back();
            }
            continue;
        }
        if (!current) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = Trim(line.substr(0, eq));
        if (key.empty()) continue;
        std::string value = Trim(line.substr(eq + 1));
        if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
            value = value.substr(1, value.size() - 2);
        if (value.size() > kIniMaxValue) value.resize(kIniMaxValue);
        bool seen = false;
        for (const Entry& e : current->Entries)
            if (SameName(e.Key, key)) {
                seen = true;
                break;
            }
        if (!seen) current->Entries.push_back(Entry{key, value});
    }
}

const IniFile::Entry* IniFile::Find(const std::string& section, const std::string& key) const {
    for (const Section& s : Sections) {
        if (!SameName(s.Name, Trim(section))) continue;
        for (const Entry& e : s.Entries)
            if (SameName(e.Key, Trim(key))) return &e;
        return nullptr;
    }
    return nullptr;
}

bool IniFile::HasKey(const std::string& section, const std::string& key) const {
    return Find(section, key) != nullptr;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& def) const {
    const Entry* e = Find(section, key);
    if (!e) return def.size() > kIniMaxValue ? def.substr(0, kIniMaxValue) : def;
    return e->Value;
}

int32_t IniFile::ReadInteger(const std::string& section, const std::string& key, int32_t def) const {
    const Entry* e = Find(section, key);
    int32_t v;
    if (!e || !ParseIniInteger(e->Value, &v)) return def;
    return v;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool ParseIniInteger(const std::string& value, int32_t* out) {
    size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) {
        negative = value[i] == '-';
        ++i;
    }
    uint64_t v = 0;
    if (i + 1 < value.size() && value[i] == '0' && (value[i + 1] == 'x' || value[i + 1] == 'X')) {
        i += 2;
        if (i == value.size()) return false;
        for (; i < value.size(); ++i) {
            const int d = HexDigit(value[i]);
            if (d < 0) return false;
            v = v * 16 + static_cast<uint64_t>(d);
            if (v > 0xFFFFFFFFull) return false;
        }
        // Hexadecimal names a 32-bit pattern: 0xFFFFFFFF is -1.
        uint32_t bits = static_cast<uint32_t>(v);
        if (negative) bits = 0u - bits;
        *out = static_cast<int32_t>(bits);
        return true;
    }
    if (i == value.size()) return false;
    for (; i < value.size(); ++i) {
        if (value[i] < '0' || value[i] > '9') return false;
        v = v * 10 + static_cast<uint64_t>(value[i] - '0');
        if (v > 2147483648ull) return false;
    }
    if (!negative && v > 2147483647ull) return false;
    *out = negative ? static_cast<int32_t>(-static_cast<int64_t>(v)) : static_cast<int32_t>(v);
    return true;
}
