// Small free helpers shared by the whole game: vectors and colours, the fade helper `approach`,
// random numbers, signs and angles, decimal text and the folder part of a path. They hold no
// state (the one random generator is base/Random.h) and see neither GL nor the platform, so
// every layer can use them.
#pragma once

#include <cstdint>
#include <string>

constexpr long double kPi = 3.14159265358979323846264338327950288L;

// Positions, sizes, offsets and velocities in scene units (z is 0 throughout).
struct Vec3 {
    float x = 0, y = 0, z = 0;
};

// A colour; components outside 0..1 act as clamped when drawn.
struct Color4 {
    float r = 0, g = 0, b = 0, a = 0;
};

Vec3 MakeVec3(float x, float y, float z);
Vec3 VecNegate(const Vec3& v);
void VecNormalize(Vec3& v); // a zero vector becomes not-a-number
Color4 MakeColor4(float r, float g, float b, float a);

// Moves value one step toward target. True (and value := target) when it was within one step;
// every fade and glide of the game goes through this, and callers rely on the result.
bool approach(float& value, float step, float target);
// rate × dt for a step of dt ms, formed in extended precision and rounded once, to the float
// that is stored: the step of every glide and fade (`approach(Alpha, RateStep(dt, 0.001L), 1)`).
inline float RateStep(float dt, long double rate) { return static_cast<float>(dt * rate); }

float RandomSym();                                 // u1 - u2 of two uniform draws: triangular on (-1, 1)
int Sign(float x);                                 // 1 for x > 0, else -1 (so 0 gives -1)
long double ArcTan2(long double y, long double x); // radians in (-pi, pi]
float ArcCos(float x);                             // radians in [0, pi]; 0 when |x| > 1
std::string IntToStr(int n);
int StrToInt(const std::string& s); // never fails: reads what fits, 0 for no digits
// Folder part of a path with one trailing backslash; "/" counts as a separator too.
std::string ExtractDir(const std::string& path);

// A float rounded to the nearest integer, ties to even, as everywhere in the game. Takes the
// extended value itself: rounding it to a double first could move a near-tie onto a tie.
int RoundInt(long double x);
