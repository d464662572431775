#include <gtest/gtest.h>

#include <cmath>

#include "kmath/kmath.h"

namespace {

kmMat4 fromRows(const float (&rows)[4][4]) {
    kmMat4 m;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            m.mat[c * 4 + r] = rows[r][c];
        }
    }
    return m;
}

void expectNear(const kmMat4& actual, const kmMat4& expected, float tolerance) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(actual.mat[i], expected.mat[i], tolerance) << "element " << i;
    }
}

void expectIdentity(const kmMat4& m, float tolerance) {
    kmMat4 identity;
    kmMat4Identity(&identity);
    expectNear(m, identity, tolerance);
}

const float kRowsA[4][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
const float kRowsB[4][4] = {{2, 0, 1, 0}, {1, 3, 0, 0}, {0, 1, 4, 1}, {0, 0, 2, 1}};
// A x B worked out by hand, row by row.
const float kRowsAB[4][4] = {{4, 9, 21, 7}, {16, 25, 49, 15}, {28, 41, 77, 23}, {40, 57, 105, 31}};

TEST(Mat4Test, MultiplyIsColumnMajorProductAndAllowsAliasing) {
    const kmMat4 a = fromRows(kRowsA);
    const kmMat4 b = fromRows(kRowsB);
    const kmMat4 expected = fromRows(kRowsAB);

    kmMat4 separate;
    EXPECT_EQ(kmMat4Multiply(&separate, &a, &b), &separate);
    expectNear(separate, expected, 0.0f);

    kmMat4 outIsM1 = a;
    kmMat4Multiply(&outIsM1, &outIsM1, &b);
    expectNear(outIsM1, expected, 0.0f);

    kmMat4 outIsM2 = b;
    kmMat4Multiply(&outIsM2, &a, &outIsM2);
    expectNear(outIsM2, expected, 0.0f);
}

TEST(Mat4Test, ProductAppliesRightOperandFirst) {
    kmMat4 translate;
    kmMat4 scale;
    kmMat4Translation(&translate, 10, 0, 0);
    kmMat4Identity(&scale);
    scale.mat[0] = 2;
    kmMat4 translateThenScale;
    kmMat4Multiply(&translateThenScale, &scale, &translate);
    kmVec3 p;
    kmVec3Fill(&p, 1, 1, 1);
    kmVec3Transform(&p, &p, &translateThenScale);
    EXPECT_FLOAT_EQ(p.x, 22.0f);
    EXPECT_FLOAT_EQ(p.y, 1.0f);
    EXPECT_FLOAT_EQ(p.z, 1.0f);
}

TEST(Mat4Test, InverseOfInvertibleMatrices) {
    // A scaled 90-degree rotation with a translation: every element below 1 in magnitude.
    const float rotation[4][4] = {{0, -0.5f, 0, 0.25f}, {0.5f, 0, 0, -0.125f}, {0, 0, 0.5f, 0}, {0, 0, 0, 1}};
    const float general[4][4] = {{4, 7, 2, 3}, {0, 5, 0, 1}, {1, 0, 3, 0}, {2, 1, 0, 6}};
    for (const auto* rows : {&rotation, &general, &kRowsB}) {
        const kmMat4 m = fromRows(*rows);
        kmMat4 inverse;
        ASSERT_EQ(kmMat4Inverse(&inverse, &m), &inverse);
        kmMat4 product;
        kmMat4Multiply(&product, &m, &inverse);
        expectIdentity(product, 1e-5f);
        kmMat4Multiply(&product, &inverse, &m);
        expectIdentity(product, 1e-5f);
    }
}

TEST(Mat4Test, InverseOfRotationIsItsTransposeScaled) {
    const float rotation[4][4] = {{0, -0.5f, 0, 0}, {0.5f, 0, 0, 0}, {0, 0, 0.5f, 0}, {0, 0, 0, 1}};
    const float expected[4][4] = {{0, 2, 0, 0}, {-2, 0, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 1}};
    const kmMat4 m = fromRows(rotation);
    kmMat4 inverse;
    ASSERT_NE(kmMat4Inverse(&inverse, &m), nullptr);
    expectNear(inverse, fromRows(expected), 1e-6f);
}

TEST(Mat4Test, InverseOfSingularMatrixFailsAndLeavesOutput) {
    const kmMat4 singular = fromRows(kRowsA);
    const kmMat4 zeroMatrix = {};
    for (const kmMat4* m : {&singular, &zeroMatrix}) {
        kmMat4 out = fromRows(kRowsB);
        EXPECT_EQ(kmMat4Inverse(&out, m), nullptr);
        expectNear(out, fromRows(kRowsB), 0.0f);
    }
}

TEST(Mat4Test, OrthographicProjectionElements) {
    kmMat4 m;
    EXPECT_EQ(kmMat4OrthographicProjection(&m, 0, 640, 0, 960, -1024, 1024), &m);
    const float expected[4][4] = {
        {2.0f / 640, 0, 0, -1}, {0, 2.0f / 960, 0, -1}, {0, 0, -2.0f / 2048, 0}, {0, 0, 0, 1}};
    expectNear(m, fromRows(expected), 1e-7f);
}

TEST(Mat4Test, PerspectiveProjectionElements) {
    kmMat4 m;
    const float zNear = 0.1f;
    const float zFar = 1660.04f;
    ASSERT_EQ(kmMat4PerspectiveProjection(&m, 60, 640.0f / 960.0f, zNear, zFar), &m);
    const double r = static_cast<float>(30.0f * 0.017453f);
    const float cotangent = static_cast<float>(std::cos(r) / std::sin(r));
    EXPECT_FLOAT_EQ(m.mat[5], cotangent);
    EXPECT_FLOAT_EQ(m.mat[0], cotangent / (640.0f / 960.0f));
    EXPECT_FLOAT_EQ(m.mat[10], -(zFar + zNear) / (zFar - zNear));
    EXPECT_FLOAT_EQ(m.mat[11], -1.0f);
    EXPECT_FLOAT_EQ(m.mat[14], -2.0f * zNear * zFar / (zFar - zNear));
    EXPECT_FLOAT_EQ(m.mat[15], 0.0f);
    for (int i : {1, 2, 3, 4, 6, 7, 8, 9, 12, 13}) {
        EXPECT_EQ(m.mat[i], 0.0f) << i;
    }
}

TEST(Mat4Test, DegeneratePerspectiveIsRefused) {
    struct Case {
        float fovY, aspect, zNear, zFar;
    };
    const Case cases[] = {{60, 1.5f, 10, 10}, {0, 1.5f, 0.1f, 100}, {60, 0, 0.1f, 100}};
    for (const Case& c : cases) {
        kmMat4 out = fromRows(kRowsA);
        EXPECT_EQ(kmMat4PerspectiveProjection(&out, c.fovY, c.aspect, c.zNear, c.zFar), nullptr);
        expectNear(out, fromRows(kRowsA), 0.0f);
    }
}

TEST(Mat4Test, LookAtPlacesEyeAtOriginLookingDownMinusZ) {
    kmVec3 eye, center, up;
    kmVec3Fill(&eye, 320, 480, 831.38f);
    kmVec3Fill(&center, 320, 480, 0);
    kmVec3Fill(&up, 0, 1, 0);
    kmMat4 view;
    ASSERT_EQ(kmMat4LookAt(&view, &eye, &center, &up), &view);
    const float expected[4][4] = {{1, 0, 0, -320}, {0, 1, 0, -480}, {0, 0, 1, -831.38f}, {0, 0, 0, 1}};
    expectNear(view, fromRows(expected), 1e-4f);

    // Looking along +x from the origin with y up: the view's forward axis is -z.
    kmVec3Fill(&eye, 0, 0, 0);
    kmVec3Fill(&center, 5, 0, 0);
    kmVec3Fill(&up, 0, 3, 0);
    kmMat4LookAt(&view, &eye, &center, &up);
    kmVec3 p;
    kmVec3Fill(&p, 2, 0, 0);
    kmVec3Transform(&p, &p, &view);
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, 0, 1e-6);
    EXPECT_NEAR(p.z, -2, 1e-6);
}

TEST(Mat4Test, VectorHelpers) {
    kmVec3 a, b, out;
    kmVec3Fill(&a, 1, 2, 3);
    kmVec3Fill(&b, 4, 5, 6);
    kmVec3Cross(&out, &a, &b);
    EXPECT_EQ(out.x, -3);
    EXPECT_EQ(out.y, 6);
    EXPECT_EQ(out.z, -3);
    kmVec3Subtract(&out, &b, &a);
    EXPECT_EQ(out.x, 3);
    EXPECT_EQ(out.y, 3);
    EXPECT_EQ(out.z, 3);
    kmVec3Fill(&a, 3, 0, 4);
    EXPECT_FLOAT_EQ(kmVec3Length(&a), 5.0f);
    kmVec3Normalize(&a, &a);
    EXPECT_FLOAT_EQ(a.x, 0.6f);
    EXPECT_FLOAT_EQ(a.z, 0.8f);

    const kmMat4 m = fromRows(kRowsA);
    kmVec4 v, r;
    kmVec4Fill(&v, 1, 0, -1, 2);
    kmVec4Transform(&r, &v, &m);
    EXPECT_EQ(r.x, 1 - 3 + 8);
    EXPECT_EQ(r.y, 5 - 7 + 16);
    EXPECT_EQ(r.z, 9 - 11 + 24);
    EXPECT_EQ(r.w, 13 - 15 + 32);
    EXPECT_FLOAT_EQ(kmDegreesToRadians(180.0f), 180.0f * 0.017453f);
}

TEST(Mat4DeathTest, SelfAssignAborts) {
    kmMat4 m;
    kmMat4Identity(&m);
    EXPECT_DEATH(kmMat4Assign(&m, &m), "You have tried to self-assign!!");
}

}  // namespace
