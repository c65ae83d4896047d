/*
 * Small helpers for vectors, stepping values, angles, number text and paths. They keep no state of
 * their own, but RandomSym draws from the game's shared generator, so an added or dropped call
 * shifts every later draw.
 */
#include "base/Utils.h"

#include <cmath>

#include "base/Random.h"

Vec3 MakeVec3(float x, float y, float z) { return Vec3{x, y, z}; }

Vec3 VecNegate(const Vec3& v) {
    const Vec3 copy = v;
    return Vec3{-copy.x, -copy.y, -copy.z};
}

void VecNormalize(Vec3& v) {
    // Summed wider than float, so components near 1e20, whose squares exceed float's range, still
    // give a finite length.
    const long double sum = static_cast<long double>(v.x) * v.x + static_cast<long double>(v.y) * v.y +
                            static_cast<long double>(v.z) * v.z;
    const float length = static_cast<float>(std::sqrt(sum));
    v.x = v.x / length;
    v.y = v.y / length;
    v.z = v.z / length;
}

Color4 MakeColor4(float r, float g, float b, float a) { return Color4{r, g, b, a}; }

// Moves value by one step towards target and returns true on arrival. A remaining distance of at
// most one step snaps to target: 0.95 with step 0.1 and target 1 becomes exactly 1, so fades do
// not overshoot.
bool approach(float& value, float step, float target) {
    bool arrived = true;
    if (static_cast<long double>(value) + step < target) {
        value = static_cast<float>(static_cast<long double>(value) + step);
        arrived = false;
    }
    if (static_cast<long double>(value) - step > target) {
        value = static_cast<float>(static_cast<long double>(value) - step);
        arrived = false;
    }
    if (arrived) value = target;
    return arrived;
}

float RandomSym() {
    // Two statements fix the order of the draws, which a single expression would leave open. The
    // difference lies between -1 and 1, most often near 0.
    const long double u1 = Random();
    const long double u2 = Random();
    return static_cast<float>(u1 - u2);
}

int Sign(float x) { return x > 0 ? 1 : -1; }

long double ArcTan2(long double y, long double x) { return std::atan2(y, x); }

float ArcCos(float x) {
    if (std::fabs(x) > 1) return 0;
    const long double xx = x;
    // The root is the sine belonging to cosine x; x = 0 gives ArcTan2(1, 0), a quarter turn.
    return static_cast<float>(ArcTan2(std::sqrt(1 - xx * xx), xx));
}

std::string IntToStr(int n) { return std::to_string(n); }

// Reads the longest leading number and ignores the rest: "12px" gives 12, "-$1F" gives -31, and
// text without digits gives 0.
int StrToInt(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    uint32_t v = 0;
    bool hex = false;
    if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            break;
        // Unsigned arithmetic wraps instead of overflowing, so "$FFFFFFFF" comes out as -1.
        v = v * (hex ? 16u : 10u) + static_cast<uint32_t>(d);
    }
    return static_cast<int>(negative ? 0u - v : v);
}

std::string ExtractDir(const std::string& path) {
    auto isSep = [](char c) { return c == '\\' || c == '/'; };
    std::string s = path;
    if (!path.empty() && isSep(path.back())) s.pop_back();
    size_t lastSep = std::string::npos;
    for (size_t i = 0; i < s.size(); ++i)
        if (isSep(s[i])) lastSep = i;
    if (lastSep == std::string::npos) return s + "\\";
    // A dot in the last part marks a file name, which is cut off: "data\one.txt" gives "data\",
    // while "data\maps" gives "data\maps\".
    for (size_t i = s.size(); i-- > 0;) {
        if (isSep(s[i])) return s + "\\";
        if (s[i] == '.') return s.substr(0, lastSep + 1);
    }
    return s + "\\";
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int RoundInt(long double x) { return static_cast<int>(std::nearbyintl(x)); }
