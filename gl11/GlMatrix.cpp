/*
 * Builds and combines column-major 4 × 4 matrices in place. Translation, scaling, rotation and
 * projection each multiply the current matrix from the right, so the operation called last acts on
 * a vertex first. Translation and scaling write out only the columns that change, while rotation
 * and projection fill in an identity and go through the general product.
 */
#include "gl11/GlMatrix.h"

#include <cmath>
#include <cstring>

namespace {

constexpr GlMatrix kIdentity = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

float& At(GlMatrix& m, int row, int col) { return m.M[col * 4 + row]; }
float At(const GlMatrix& m, int row, int col) { return m.M[col * 4 + row]; }

} // namespace

void MatrixIdentity(GlMatrix* m) { *m = kIdentity; }

void MatrixProduct(GlMatrix* product, const GlMatrix& a, const GlMatrix& b) {
    for (int i = 0; i < 4; ++i) {
        // Row i of a is read before it is written, so product may be a.
        const float a0 = At(a, i, 0), a1 = At(a, i, 1), a2 = At(a, i, 2), a3 = At(a, i, 3);
        // Row i of the product is written while later rows still need all of b, which is why
        // product may not be b.
        for (int j = 0; j < 4; ++j)
            At(*product, i, j) = a0 * At(b, 0, j) + a1 * At(b, 1, j) + a2 * At(b, 2, j) + a3 * At(b, 3, j);
    }
}

void MatrixMultiply(GlMatrix* m, const GlMatrix& b) { MatrixProduct(m, *m, b); }

void MatrixTranslate(GlMatrix* m, float x, float y, float z) {
    float* e = m->M;
    // Only the last column changes: an identity moved by x = 5 gets e[12] = 5.
    e[12] = e[0] * x + e[4] * y + e[8] * z + e[12];
    e[13] = e[1] * x + e[5] * y + e[9] * z + e[13];
    e[14] = e[2] * x + e[6] * y + e[10] * z + e[14];
    e[15] = e[3] * x + e[7] * y + e[11] * z + e[15];
}

void MatrixScale(GlMatrix* m, float x, float y, float z) {
    // Scales the first three columns; the fourth stays, so an earlier translation keeps its
    // length.
    for (int r = 0; r < 4; ++r) {
        m->M[r] *= x;
        m->M[4 + r] *= y;
        m->M[8 + r] *= z;
    }
}

void MatrixRotate(GlMatrix* m, float degrees, float x, float y, float z) {
    // The angle goes to radians in double and to the sine in float, as in Mesa.
    const float s = std::sin(float(degrees * M_PI / 180.0));
    const float c = std::cos(float(degrees * M_PI / 180.0));
    GlMatrix r = kIdentity;
    // About a main axis only the sign of the component counts, so z = 5 turns like z = 1 and no
    // normalising can round the result.
    if (x == 0 && y == 0 && z != 0) {
        At(r, 0, 0) = c;
        At(r, 1, 1) = c;
        At(r, 0, 1) = z < 0 ? s : -s;
        At(r, 1, 0) = z < 0 ? -s : s;
    } else if (x == 0 && z == 0 && y != 0) {
        At(r, 0, 0) = c;
        At(r, 2, 2) = c;
        At(r, 0, 2) = y < 0 ? -s : s;
        At(r, 2, 0) = y < 0 ? s : -s;
    } else if (y == 0 && z == 0 && x != 0) {
        At(r, 1, 1) = c;
        At(r, 2, 2) = c;
        At(r, 1, 2) = x < 0 ? s : -s;
        At(r, 2, 1) = x < 0 ? -s : s;
    } else {
        const float length = std::sqrt(x * x + y * y + z * z);
        // m is left as it was.
        if (length <= 1.0e-4f) return; // no axis, no rotation
        x /= length;
        y /= length;
        z /= length;
        const float oneC = 1.0f - c;
        At(r, 0, 0) = (oneC * (x * x)) + c;
        At(r, 0, 1) = (oneC * (x * y)) - z * s;
        At(r, 0, 2) = (oneC * (z * x)) + y * s;
        At(r, 1, 0) = (oneC * (x * y)) + z * s;
        At(r, 1, 1) = (oneC * (y * y)) + c;
        At(r, 1, 2) = (oneC * (y * z)) - x * s;
        At(r, 2, 0) = (oneC * (z * x)) - y * s;
        At(r, 2, 1) = (oneC * (y * z)) + x * s;
        At(r, 2, 2) = (oneC * (z * z)) + c;
    }
    MatrixMultiply(m, r);
}

void MatrixOrtho(GlMatrix* m, float left, float right, float bottom, float top, float zNear, float zFar) {
    GlMatrix o = kIdentity;
    // Maps left..right to -1..1: for 0 to 800 the factor is 0.0025 and the offset -1, so x = 800
    // gives 1. Each pair of bounds must differ, or this divides by zero.
    At(o, 0, 0) = 2.0f / (right - left);
    At(o, 0, 3) = -(right + left) / (right - left);
    At(o, 1, 1) = 2.0f / (top - bottom);
    At(o, 1, 3) = -(top + bottom) / (top - bottom);
    At(o, 2, 2) = -2.0f / (zFar - zNear);
    At(o, 2, 3) = -(zFar + zNear) / (zFar - zNear);
    MatrixMultiply(m, o);
}

// Compares bytes, not values: an element of -0.0 makes the answer false.
bool MatrixIsIdentity(const GlMatrix& m) { return std::memcmp(m.M, kIdentity.M, sizeof m.M) == 0; }
