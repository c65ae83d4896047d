#include "platform/IniFile.h"

#include <algorithm>

#include "platform/Files.h"

namespace {

// What Windows trims: space, tab, vertical tab, form feed, CR, and ^Z, the old end-of-file mark.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == 0x1a; }

void TrimSpan(const std::string& s, size_t* begin, size_t* end) {
    while (*begin < *end && IsBlank(s[*begin]))
        ++*begin;
    while (*end > *begin && IsBlank(s[*end - 1]))
        --*end;
}

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    TrimSpan(s, &b, &e);
    return s.substr(b, e - b);
}

// Names and values end at a NUL, as the C strings Windows keeps them in do.
size_t UpToNul(const std::string& s, size_t begin, size_t end) {
    return std::find(s.begin() + begin, s.begin() + end, '\0') - s.begin();
}

// Windows compares names in ASCII's lower case only.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Like strcmp on the lower-cased names: negative, 0 or positive.
int CompareNames(const char* a, size_t an, const char* b, size_t bn) {
    const size_t n = std::min(an, bn);
    for (size_t i = 0; i < n; ++i) {
        const int d = static_cast<unsigned char>(Lower(a[i])) - static_cast<unsigned char>(Lower(b[i]));
        if (d) return d;
    }
    return an < bn ? -1 : (an > bn ? 1 : 0);
}

// Windows-1252's characters 0x80 to 0x9F; 0 where the code page has none (those five bytes stand
// for the control characters of the same number).
constexpr uint16_t kCp1252High[32] = {0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
                                      0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017d, 0,
                                      0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
                                      0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178};

// One UTF-16 unit as single-byte text; "?" for a character Windows-1252 lacks (Windows finds a
// look-alike for some, an A for an A with a macron, which is not worth a table here).
char FromUtf16(uint32_t u) {
    if (u < 0x80 || (u >= 0xa0 && u <= 0xff)) return static_cast<char>(u);
    if (u < 0xa0) return kCp1252High[u - 0x80] == 0 ? static_cast<char>(u) : '?';
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == u) return static_cast<char>(0x80 + i);
    return '?';
}

std::string FromUtf16File(const std::string& bytes, size_t from, bool bigEndian) {
    std::string text;
    text.reserve((bytes.size() - from) / 2);
    for (size_t i = from; i + 1 < bytes.size(); i += 2) {
        const unsigned char first = static_cast<unsigned char>(bytes[i]);
        const unsigned char second = static_cast<unsigned char>(bytes[i + 1]);
        text += FromUtf16(bigEndian ? (uint32_t(first) << 8 | second) : (uint32_t(second) << 8 | first));
    }
    return text;
}

// UTF-8 as Windows decodes it: each malformed sequence reads as one "?" (a lead byte with the
// continuation bytes taken before the fault showed, or whatever is left at the end), and a
// character beyond 16 bits takes two UTF-16 units, so it reads as two "?".
std::string FromUtf8File(const std::string& bytes, size_t from) {
    std::string text;
    text.reserve(bytes.size() - from);
    size_t i = from;
    while (i < bytes.size()) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        const size_t more = c >= 0xf8 ? 0 : c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc2 ? 1 : 0;
        if (c < 0x80 || more == 0) {
            text += c < 0x80 ? static_cast<char>(c) : '?';
            ++i;
            continue;
        }
        if (i + 1 + more > bytes.size()) {
            text += '?';
            break;
        }
        uint32_t u = c & (0x3f >> more);
        bool ok = true;
        ++i;
        for (size_t k = 1; k <= more && ok; ++k) {
            const unsigned char d = static_cast<unsigned char>(bytes[i]);
            if ((d & 0xc0) != 0x80) {
                ok = false; // this byte starts what comes next
                break;
            }
            u = u << 6 | (d & 0x3f);
            ++i;
            // Overlong forms, surrogates and values past U+10FFFF show at the first continuation.
            if (k == 1 && more == 3) ok = u >= 0x10 && u < 0x110;
            if (k == 1 && more == 2) ok = u >= 0x20 && !(u >= 0x360 && u < 0x380);
        }
        if (!ok)
            text += '?';
        else if (u >= 0x10000)
            text += "??";
        else
            text += FromUtf16(u);
    }
    return text;
}

std::string SingleByteText(const std::string& bytes) {
    const auto startsWith = [&](const char* mark, size_t n) { return bytes.compare(0, n, mark, n) == 0; };
    if (startsWith("\xef\xbb\xbf", 3)) return FromUtf8File(bytes, 3);
    if (startsWith("\xff\xfe", 2)) return FromUtf16File(bytes, 2, false);
    if (startsWith("\xfe\xff", 2)) return FromUtf16File(bytes, 2, true);
    return bytes;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

void IniFile::Open(const std::string& path) {
    std::string bytes;
    if (!ReadWholeFile(path, &bytes, kIniMaxFile)) bytes.clear();
    Parse(bytes);
}

void IniFile::Close() {
    Text.clear();
    Sections.clear();
    ByName.clear();
    Keys.clear();
}

void IniFile::Parse(const std::string& bytes) {
    Close();
    Text = bytes.size() > kIniMaxFile ? std::string() : SingleByteText(bytes);
    const std::string& t = Text;
    const auto span = [](size_t b, size_t e) { return Span{uint32_t(b), uint32_t(e - b)}; };

    // Lines before the first section line belong to a section with an empty name.
    Sections.push_back(Span{});
    uint32_t current = 0;
    size_t pos = 0;
    while (pos < t.size()) {
        size_t end = pos;
        while (end < t.size() && t[end] != '\n' && t[end] != '\r')
            ++end;
        size_t b = pos, e = end;
        pos = end < t.size() ? end + 1 : end;
        TrimSpan(t, &b, &e);
        if (b == e) continue;
        if (t[b] == '[') {
            size_t close = e - 1;
            while (close > b && t[close] != ']')
                --close;
            if (close > b) {
                size_t nameBegin = b + 1, nameEnd = UpToNul(t, b + 1, close);
                TrimSpan(t, &nameBegin, &nameEnd);
                current = uint32_t(Sections.size());
                Sections.push_back(span(nameBegin, nameEnd));
                continue;
            }
        }
        // A line without "=" is a key without a value: it gives the default, and so does a later
        // line of the same name, as the first of a name wins.
        const size_t lineEnd = e, eq = std::find(t.begin() + b, t.begin() + e, '=') - t.begin();
        const bool hasValue = eq < lineEnd;
        size_t nameEnd = eq, valueBegin = hasValue ? eq + 1 : lineEnd;
        TrimSpan(t, &b, &nameEnd);
        TrimSpan(t, &valueBegin, &e);
        nameEnd = UpToNul(t, b, nameEnd);
        if (nameEnd == b) continue;
        e = UpToNul(t, valueBegin, e);
        if (e - valueBegin >= 2 && (t[valueBegin] == '"' || t[valueBegin] == '\'') &&
            t[e - 1] == t[valueBegin]) {
            ++valueBegin;
            --e;
        }
        e = std::min(e, valueBegin + kIniMaxValue);
        Keys.push_back(Key{current, span(b, nameEnd), span(valueBegin, e), hasValue});
    }

    // The index: sorted by name, stably, so the first of equal names comes first and wins.
    const auto less = [&t](const Span& a, const Span& b) {
        return CompareNames(&t[a.Begin], a.Size, &t[b.Begin], b.Size) < 0;
    };
    std::vector<uint32_t> order(Sections.size());
    for (uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return less(Sections[a], Sections[b]); });
    std::vector<bool> first(Sections.size(), false);
    for (size_t k = 0; k < order.size(); ++k) {
        const Span& s = Sections[order[k]];
        if (k > 0 && !less(Sections[order[k - 1]], s)) continue;
        first[order[k]] = true;
        ByName.push_back(order[k]);
    }
    Keys.erase(std::remove_if(Keys.begin(), Keys.end(), [&](const Key& k) { return !first[k.Section]; }),
               Keys.end());
    const auto keyLess = [&](const Key& a, const Key& b) {
        return a.Section != b.Section ? a.Section < b.Section : less(a.Name, b.Name);
    };
    std::stable_sort(Keys.begin(), Keys.end(), keyLess);
    Keys.erase(std::unique(Keys.begin(), Keys.end(),
                           [&](const Key& a, const Key& b) { return !keyLess(a, b) && !keyLess(b, a); }),
               Keys.end());
    Keys.shrink_to_fit();
}

const IniFile::Key* IniFile::Find(const std::string& section, const std::string& key) const {
    const std::string s = Trim(section), k = Trim(key);
    const auto compare = [this](const Span& a, const std::string& b) {
        return CompareNames(&Text[a.Begin], a.Size, b.data(), b.size());
    };
    const auto sec = std::lower_bound(ByName.begin(), ByName.end(), s, [&](uint32_t i, const std::string& b) {
        return compare(Sections[i], b) < 0;
    });
    if (sec == ByName.end() || compare(Sections[*sec], s) != 0) return nullptr;
    const uint32_t index = *sec;
    const auto it = std::lower_bound(Keys.begin(), Keys.end(), k, [&](const Key& e, const std::string& b) {
        return e.Section != index ? e.Section < index : compare(e.Name, b) < 0;
    });
    if (it == Keys.end() || it->Section != index || compare(it->Name, k) != 0 || !it->HasValue)
        return nullptr;
    return &*it;
}

bool IniFile::HasKey(const std::string& section, const std::string& key) const {
    return Find(section, key) != nullptr;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& def) const {
    const Key* e = Find(section, key);
    if (!e) return def.size() > kIniMaxValue ? def.substr(0, kIniMaxValue) : def;
    return Text.substr(e->Value.Begin, e->Value.Size);
}

int32_t IniFile::ReadInteger(const std::string& section, const std::string& key, int32_t def) const {
    const Key* e = Find(section, key);
    int32_t v;
    if (!e || !ParseIniInteger(Text.substr(e->Value.Begin, e->Value.Size), &v)) return def;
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
