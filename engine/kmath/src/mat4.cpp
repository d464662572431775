#include "kmath/src/mat4.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "kmath/src/vec3.h"

namespace {

kmMat4* zero(kmMat4* pOut) {
    std::memset(pOut->mat, 0, sizeof(pOut->mat));
    return pOut;
}

// Column c of m1 x m2 is the sum over k of (column k of m1) * m2[c*4 + k], k = 0..3 in order.
void multiplyColumns(float* out, const float* m1, const float* m2) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = m1[r] * m2[c * 4];
            sum += m1[4 + r] * m2[c * 4 + 1];
            sum += m1[8 + r] * m2[c * 4 + 2];
            sum += m1[12 + r] * m2[c * 4 + 3];
            out[c * 4 + r] = sum;
        }
    }
}

float& at(kmMat4* m, int row, int col) { return m->mat[col * 4 + row]; }

void swapRows(kmMat4* a, int r1, int r2) {
    for (int c = 0; c < 4; ++c) {
        std::swap(at(a, r1, c), at(a, r2, c));
    }
}

void swapColumns(kmMat4* a, int c1, int c2) {
    for (int r = 0; r < 4; ++r) {
        std::swap(at(a, r, c1), at(a, r, c2));
    }
}

void findPivot(kmMat4* a, const int* count, int* pivotRow, int* pivotCol) {
    float best = 0.0f;
    for (int j = 0; j < 4; ++j) {
        if (count[j] == 1) {
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            if (count[k] == 0 && std::fabs(at(a, j, k)) >= best) {
                best = std::fabs(at(a, j, k));
                *pivotRow = j;
                *pivotCol = k;
            }
        }
    }
}

void eliminate(kmMat4* a, int pivot) {
    for (int row = 0; row < 4; ++row) {
        if (row == pivot) {
            continue;
        }
        const float factor = at(a, row, pivot);
        at(a, row, pivot) = 0.0f;
        for (int c = 0; c < 4; ++c) {
            at(a, row, c) -= at(a, pivot, c) * factor;
        }
    }
}

// Gauss-Jordan elimination with full pivoting; replaces a by its inverse. False when singular.
bool kmMat4GaussJordan(kmMat4* a) {
    int count[4] = {0, 0, 0, 0};
    int pivotRows[4] = {0, 0, 0, 0};
    int pivotCols[4] = {0, 0, 0, 0};
    for (int step = 0; step < 4; ++step) {
        int row = 0;
        int col = 0;
        findPivot(a, count, &row, &col);
        ++count[col];
        if (row != col) {
            swapRows(a, row, col);
        }
        pivotRows[step] = row;
        pivotCols[step] = col;
        if (at(a, col, col) == 0.0f) {
            return false;
        }
        const float inverse = 1.0f / at(a, col, col);
        at(a, col, col) = 1.0f;
        for (int c = 0; c < 4; ++c) {
            at(a, col, c) *= inverse;
        }
        eliminate(a, col);
    }
    for (int step = 3; step >= 0; --step) {
        if (pivotRows[step] != pivotCols[step]) {
            swapColumns(a, pivotRows[step], pivotCols[step]);
        }
    }
    return true;
}

}  // namespace

kmMat4* kmMat4Identity(kmMat4* pOut) {
    zero(pOut);
    pOut->mat[0] = pOut->mat[5] = pOut->mat[10] = pOut->mat[15] = 1.0f;
    return pOut;
}

kmMat4* kmMat4Assign(kmMat4* pOut, const kmMat4* pIn) {
    KM_ASSERT(pOut != pIn && "You have tried to self-assign!!");
    std::memcpy(pOut->mat, pIn->mat, sizeof(pOut->mat));
    return pOut;
}

kmMat4* kmMat4Multiply(kmMat4* pOut, const kmMat4* pM1, const kmMat4* pM2) {
    kmMat4 product;
    multiplyColumns(product.mat, pM1->mat, pM2->mat);
    std::memcpy(pOut->mat, product.mat, sizeof(pOut->mat));
    return pOut;
}

kmMat4* kmMat4Inverse(kmMat4* pOut, const kmMat4* pM) {
    kmMat4 work = *pM;
    if (!kmMat4GaussJordan(&work)) {
        return nullptr;
    }
    *pOut = work;
    return pOut;
}

kmMat4* kmMat4Translation(kmMat4* pOut, kmScalar x, kmScalar y, kmScalar z) {
    kmMat4Identity(pOut);
    pOut->mat[12] = x;
    pOut->mat[13] = y;
    pOut->mat[14] = z;
    return pOut;
}

kmMat4* kmMat4PerspectiveProjection(kmMat4* pOut, kmScalar fovY, kmScalar aspect, kmScalar zNear, kmScalar zFar) {
    const kmScalar r = kmDegreesToRadians(fovY * 0.5f);
    const double sine = std::sin(static_cast<double>(r));
    const double cosine = std::cos(static_cast<double>(r));
    const kmScalar deltaZ = zFar - zNear;
    if (deltaZ == 0.0f || static_cast<float>(sine) == 0.0f || aspect == 0.0f) {
        return nullptr;
    }
    const kmScalar cotangent = static_cast<float>(cosine / sine);
    zero(pOut);
    pOut->mat[0] = cotangent / aspect;
    pOut->mat[5] = cotangent;
    pOut->mat[10] = -(zFar + zNear) / deltaZ;
    pOut->mat[11] = -1.0f;
    pOut->mat[14] = -2.0f * zNear * zFar / deltaZ;
    pOut->mat[15] = 0.0f;
    return pOut;
}

kmMat4* kmMat4OrthographicProjection(kmMat4* pOut, kmScalar left, kmScalar right, kmScalar bottom, kmScalar top,
                                     kmScalar nearVal, kmScalar farVal) {
    zero(pOut);
    pOut->mat[15] = 1.0f;
    pOut->mat[0] = 2.0f / (right - left);
    pOut->mat[5] = 2.0f / (top - bottom);
    pOut->mat[10] = -2.0f / (farVal - nearVal);
    pOut->mat[12] = -(right + left) / (right - left);
    pOut->mat[13] = -(top + bottom) / (top - bottom);
    pOut->mat[14] = -(farVal + nearVal) / (farVal - nearVal);
    return pOut;
}

kmMat4* kmMat4LookAt(kmMat4* pOut, const kmVec3* pEye, const kmVec3* pCenter, const kmVec3* pUp) {
    kmVec3 f;
    kmVec3 up;
    kmVec3 s;
    kmVec3 u;
    kmVec3Normalize(&f, kmVec3Subtract(&f, pCenter, pEye));
    kmVec3Normalize(&up, kmVec3Assign(&up, pUp));
    kmVec3Normalize(&s, kmVec3Cross(&s, &f, &up));
    kmVec3Cross(&u, &s, &f);

    zero(pOut);
    pOut->mat[15] = 1.0f;
    pOut->mat[0] = s.x;
    pOut->mat[4] = s.y;
    pOut->mat[8] = s.z;
    pOut->mat[1] = u.x;
    pOut->mat[5] = u.y;
    pOut->mat[9] = u.z;
    pOut->mat[2] = -f.x;
    pOut->mat[6] = -f.y;
    pOut->mat[10] = -f.z;

    kmMat4 translate;
    kmMat4Translation(&translate, -pEye->x, -pEye->y, -pEye->z);
    return kmMat4Multiply(pOut, pOut, &translate);
}
