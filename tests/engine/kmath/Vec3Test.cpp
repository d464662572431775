#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "kmath/kmath.h"

namespace {

uint32_t bits(float value) {
    uint32_t word;
    std::memcpy(&word, &value, sizeof word);
    return word;
}

float fromBits(uint32_t word) {
    float value;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

kmVec3 vec(float x, float y, float z) {
    kmVec3 v;
    kmVec3Fill(&v, x, y, z);
    return v;
}

TEST(Vec3, LengthAndNormalizeOfThreeFourZero) {
    kmVec3 v = vec(3, 4, 0);
    EXPECT_EQ(kmVec3Length(&v), 5.0f);
    kmVec3 n;
    EXPECT_EQ(kmVec3Normalize(&n, &v), &n);
    EXPECT_EQ(n.x, 3.0f * (1.0f / 5.0f));
    EXPECT_EQ(n.y, 4.0f * (1.0f / 5.0f));
    EXPECT_EQ(n.z, 0.0f);
    EXPECT_NEAR(n.x, 0.6f, 1e-7f);
    EXPECT_NEAR(n.y, 0.8f, 1e-7f);
}

TEST(Vec3, NormalizeMultipliesByTheReciprocal) {
    kmVec3 v = vec(0, 1, 6);
    const volatile float length = std::sqrt(37.0f);
    const float quotient = 6.0f / length;
    kmVec3 n;
    kmVec3Normalize(&n, &v);
    EXPECT_EQ(bits(n.z), bits(quotient) + 1) << "one unit in the last place above the quotient";
    EXPECT_EQ(n.z, 6.0f * (1.0f / length));
}

TEST(Vec3, NormalizingZeroGivesNaNWithoutComplaint) {
    for (const kmVec3& zero : {vec(0, 0, 0), vec(-0.0f, 0, -0.0f)}) {
        kmVec3 n;
        kmVec3Normalize(&n, &zero);
        EXPECT_TRUE(std::isnan(n.x) && std::isnan(n.y) && std::isnan(n.z));
    }
}

TEST(Vec3, InPlaceGivesTheSameAsSeparateOutputs) {
    const kmVec3 a = vec(1.5f, -2.25f, 7), b = vec(-3, 0.5f, 2);
    kmVec3 separate;
    kmVec3 inPlace = a;
    kmVec3Normalize(&separate, &a);
    kmVec3Normalize(&inPlace, &inPlace);
    EXPECT_EQ(std::memcmp(&separate, &inPlace, sizeof separate), 0) << "normalize";

    kmVec3 cross;
    kmVec3Cross(&cross, &a, &b);
    kmVec3 crossIntoA = a, crossIntoB = b;
    kmVec3Cross(&crossIntoA, &crossIntoA, &b);
    kmVec3Cross(&crossIntoB, &a, &crossIntoB);
    EXPECT_EQ(std::memcmp(&cross, &crossIntoA, sizeof cross), 0) << "cross into a";
    EXPECT_EQ(std::memcmp(&cross, &crossIntoB, sizeof cross), 0) << "cross into b";

    kmVec3 difference;
    kmVec3Subtract(&difference, &a, &b);
    kmVec3 intoA = a, intoB = b;
    kmVec3Subtract(&intoA, &intoA, &b);
    kmVec3Subtract(&intoB, &a, &intoB);
    EXPECT_EQ(difference.x, 4.5f);
    EXPECT_EQ(difference.y, -2.75f);
    EXPECT_EQ(difference.z, 5.0f);
    EXPECT_EQ(std::memcmp(&difference, &intoA, sizeof difference), 0) << "subtract into a";
    EXPECT_EQ(std::memcmp(&difference, &intoB, sizeof difference), 0) << "subtract into b";
}

TEST(Vec3, CrossIsRightHandedAndAntiSymmetric) {
    const kmVec3 x = vec(1, 0, 0), y = vec(0, 1, 0);
    kmVec3 out;
    EXPECT_EQ(kmVec3Cross(&out, &x, &y), &out);
    EXPECT_EQ(out.x, 0.0f);
    EXPECT_EQ(out.y, 0.0f);
    EXPECT_EQ(out.z, 1.0f);
    kmVec3Cross(&out, &y, &x);
    EXPECT_EQ(out.z, -1.0f);
}

TEST(Vec3, TransformByIdentityTranslationAndW) {
    const kmVec3 p = vec(3, -4, 5);
    kmMat4 m;
    kmMat4Identity(&m);
    kmVec3 out;
    EXPECT_EQ(kmVec3Transform(&out, &p, &m), &out);
    EXPECT_EQ(out.x, 3.0f);
    EXPECT_EQ(out.y, -4.0f);
    EXPECT_EQ(out.z, 5.0f);

    m.mat[12] = 10;
    m.mat[13] = 20;
    m.mat[14] = -30;
    kmVec3Transform(&out, &p, &m);
    EXPECT_EQ(out.x, 13.0f);
    EXPECT_EQ(out.y, 16.0f);
    EXPECT_EQ(out.z, -25.0f);

    kmMat4Identity(&m);
    m.mat[15] = 2;
    kmVec3 inPlace = p;
    kmVec3Transform(&inPlace, &inPlace, &m);
    EXPECT_EQ(inPlace.x, 1.5f);
    EXPECT_EQ(inPlace.y, -2.0f);
    EXPECT_EQ(inPlace.z, 2.5f);
}

TEST(Vec3, TransformWithZeroWFollowsIeeeDivision) {
    kmMat4 m;
    kmMat4Identity(&m);
    m.mat[15] = 0;
    const kmVec3 p = vec(2, -3, 0);
    kmVec3 out;
    kmVec3Transform(&out, &p, &m);
    EXPECT_EQ(out.x, std::numeric_limits<float>::infinity());
    EXPECT_EQ(out.y, -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(out.z));
}

TEST(Vec3, AssignCopiesBitsAndLeavesItselfAlone) {
    const kmVec3 in = vec(fromBits(0x7fc12345u), -0.0f, 1.25f);
    kmVec3 out = vec(9, 9, 9);
    EXPECT_EQ(kmVec3Assign(&out, &in), &out);
    EXPECT_EQ(bits(out.x), 0x7fc12345u);
    EXPECT_EQ(bits(out.y), 0x80000000u);
    EXPECT_EQ(out.z, 1.25f);
    kmVec3 same = in;
    EXPECT_EQ(kmVec3Assign(&same, &same), &same);
    EXPECT_EQ(std::memcmp(&same, &in, sizeof same), 0);
}

}  // namespace
