// 4 × 4 matrices for the fixed-function state the web GL keeps on the CPU. Every operation does
// its float arithmetic in the order Mesa's fixed function does (column-major storage, products
// summed left to right, each step rounded to float), so a vertex lands on the same pixel in the
// browser build as on the desktop, and the native check can compare frames exactly.
#pragma once

struct GlMatrix {
    float M[16]; // column-major: element (row r, column c) at M[c * 4 + r]
};

void MatrixIdentity(GlMatrix* m);
// *m := *m × b.
void MatrixMultiply(GlMatrix* m, const GlMatrix& b);
// *product := a × b; product may not be b.
void MatrixProduct(GlMatrix* product, const GlMatrix& a, const GlMatrix& b);
void MatrixTranslate(GlMatrix* m, float x, float y, float z);
void MatrixScale(GlMatrix* m, float x, float y, float z);
void MatrixRotate(GlMatrix* m, float degrees, float x, float y, float z); // about the axis (x, y, z)
void MatrixOrtho(GlMatrix* m, float left, float right, float bottom, float top, float zNear, float zFar);
bool MatrixIsIdentity(const GlMatrix& m);
