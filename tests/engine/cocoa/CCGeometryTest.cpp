#include <gtest/gtest.h>

#include <cmath>

#include "cocoa/CCAffineTransform.h"
#include "cocoa/CCGeometry.h"
#include "cocoa/CCNS.h"
#include "support/CCPointExtension.h"

using namespace engine;

namespace {

void expectRect(const CCRect& r, float x, float y, float w, float h, const char* what) {
    EXPECT_FLOAT_EQ(r.origin.x, x) << what;
    EXPECT_FLOAT_EQ(r.origin.y, y) << what;
    EXPECT_FLOAT_EQ(r.size.width, w) << what;
    EXPECT_FLOAT_EQ(r.size.height, h) << what;
}

}  // namespace

TEST(CCRectTest, ContainsPointIncludesEveryEdge) {
    const CCRect r(10, 20, 30, 40);
    const struct {
        CCPoint p;
        bool inside;
    } cases[] = {
        {CCPoint(10, 20), true},      {CCPoint(40, 60), true},      {CCPoint(40, 20), true},
        {CCPoint(25, 30), true},      {CCPoint(40.01f, 30), false}, {CCPoint(9.99f, 30), false},
        {CCPoint(20, 60.01f), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
}

TEST(CCRectTest, IntersectionCountsTouchingEdges) {
    const CCRect r(0, 0, 10, 10);
    const struct {
        CCRect other;
        bool hits;
    } cases[] = {
        {CCRect(10, 10, 5, 5), true}, {CCRect(10.5f, 0, 5, 5), false}, {CCRect(-5, -5, 5, 5), true},
        {CCRect(2, 2, 1, 1), true},   {CCRect(0, 10.5f, 5, 5), false}, {CCRect(-6, 0, 5, 5), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.intersectsRect(c.other), c.hits) << c.other.origin.x << "," << c.other.origin.y;
        EXPECT_EQ(c.other.intersectsRect(r), c.hits);
    }
    const CCRect negative(10, 10, -4, -4);  // sizes are not normalised
    EXPECT_FLOAT_EQ(negative.getMaxX(), 6);
    EXPECT_FALSE(negative.containsPoint(CCPoint(8, 8)));
}

TEST(CCPointTest, EqualityAndArithmetic) {
    EXPECT_TRUE(CCPoint(0, 0).equals(CCPoint(1e-7f, 0)));
    EXPECT_FALSE(CCPoint(0, 0).equals(CCPoint(2e-7f, 0)));
    EXPECT_TRUE(CCSize(1, 2).equals(CCSize(1, 2)));
    EXPECT_TRUE(CCRect(1, 2, 3, 4).equals(CCRect(1, 2, 3, 4)));
    EXPECT_FALSE(CCRect(1, 2, 3, 4).equals(CCRect(1, 2, 3, 5)));
    EXPECT_TRUE(CCPoint(1, 1).fuzzyEquals(CCPoint(1.5f, 0.5f), 0.5f));
    EXPECT_FALSE(CCPoint(1, 1).fuzzyEquals(CCPoint(1.6f, 1), 0.5f));

    CCPoint p = (CCPoint(1, 2) + CCPoint(3, 4)) * 2 - CCPoint(1, 1);
    EXPECT_TRUE(p.equals(CCPoint(7, 11)));
    EXPECT_TRUE((p / 2).equals(CCPoint(3.5f, 5.5f)));
    EXPECT_TRUE(CCPoint(CCSize(5, 6)).equals(CCPoint(5, 6)));

    CCPoint r = CCPoint(2, 1).rotateByAngle(CCPoint(1, 1), static_cast<float>(M_PI / 2));
    EXPECT_NEAR(r.x, 1, 1e-6);
    EXPECT_NEAR(r.y, 2, 1e-6);
}

TEST(CCPointExtensionTest, Helpers) {
    EXPECT_TRUE(ccpNormalize(CCPoint(0, 0)).equals(CCPoint(1, 0)));
    CCPoint n = ccpNormalize(CCPoint(3, 4));
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
    EXPECT_FLOAT_EQ(ccpDistance(CCPoint(1, 1), CCPoint(4, 5)), 5);
    EXPECT_FLOAT_EQ(ccpToAngle(CCPoint(0, 2)), static_cast<float>(M_PI / 2));
    EXPECT_TRUE(ccpLerp(CCPoint(0, 0), CCPoint(10, 20), 0.25f).equals(CCPoint(2.5f, 5)));

    const struct {
        float value, a, b, result;
    } clamps[] = {{5, 10, 0, 5}, {-1, 10, 0, 0}, {11, 10, 0, 10}, {3, 0, 2, 2}, {-3, 0, 2, 0}};
    for (const auto& c : clamps) {
        EXPECT_FLOAT_EQ(clampf(c.value, c.a, c.b), c.result) << c.value;
    }
    EXPECT_TRUE(ccpClamp(CCPoint(-5, 50), CCPoint(0, 10), CCPoint(10, 0)).equals(CCPoint(0, 10)));
}

TEST(CCPointExtensionTest, LineIntersection) {
    float s = 0, t = 0;
    EXPECT_TRUE(ccpLineIntersect(CCPoint(0, 0), CCPoint(2, 2), CCPoint(0, 2), CCPoint(2, 0), &s, &t));
    EXPECT_FLOAT_EQ(s, 0.5f);
    EXPECT_FLOAT_EQ(t, 0.5f);

    EXPECT_FALSE(ccpLineIntersect(CCPoint(0, 0), CCPoint(1, 0), CCPoint(0, 1), CCPoint(1, 1), &s, &t));
    EXPECT_TRUE(ccpLineIntersect(CCPoint(0, 0), CCPoint(1, 1), CCPoint(0, 0), CCPoint(1, 1), &s, &t));
    EXPECT_FALSE(ccpLineIntersect(CCPoint(1, 1), CCPoint(1, 1), CCPoint(0, 0), CCPoint(1, 0), &s, &t));

    // Not at the middle: the first line is hit a quarter of the way along.
    EXPECT_TRUE(ccpLineIntersect(CCPoint(0, 0), CCPoint(4, 0), CCPoint(1, -1), CCPoint(1, 1), &s, &t));
    EXPECT_FLOAT_EQ(s, 0.25f);
    EXPECT_FLOAT_EQ(t, 0.5f);
}

TEST(CCNSTest, PointAndSizeFromText) {
    const struct {
        const char* text;
        bool ok;
        float x, y;
    } cases[] = {
        {"{3,4}", true, 3, 4},    {"ab{3, 4}cd", true, 3, 4}, {"{-1.5,2e1}", true, -1.5f, 20},
        {"{3,4,5}", false, 0, 0}, {"{3,}", false, 0, 0},      {"{{3,4}}", false, 0, 0},
        {"3,4", false, 0, 0},     {"}3,4{", false, 0, 0},     {"{}", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        strArray pieces{"stale"};
        EXPECT_EQ(splitWithForm(c.text, pieces), c.ok) << c.text;
        EXPECT_EQ(pieces.size(), c.ok ? 2u : 0u) << c.text;
        CCPoint p = CCPointFromString(c.text);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.text;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.text;
        CCSize sz = CCSizeFromString(c.text);
        EXPECT_FLOAT_EQ(sz.width, c.x) << c.text;
        EXPECT_FLOAT_EQ(sz.height, c.y) << c.text;
    }
    strArray pieces;
    EXPECT_FALSE(splitWithForm(nullptr, pieces));
    ASSERT_TRUE(splitWithForm("{ 1 , 2 }", pieces));
    EXPECT_EQ(pieces[0], " 1 ");
    EXPECT_EQ(pieces[1], " 2 ");
}

TEST(CCNSTest, RectFromText) {
    expectRect(CCRectFromString("{{1,2},{3,4}}"), 1, 2, 3, 4, "plain");
    expectRect(CCRectFromString("{{1.5, -2}, {30,40}}"), 1.5f, -2, 30, 40, "blanks");
    expectRect(CCRectFromString("{{1,2},{3,4}"), 0, 0, 0, 0, "one brace short");
    expectRect(CCRectFromString("{{1,2}{3,4}}"), 0, 0, 0, 0, "no comma");
    expectRect(CCRectFromString("{{1},{3,4}}"), 0, 0, 0, 0, "bad point");
    expectRect(CCRectFromString(nullptr), 0, 0, 0, 0, "null");
}

TEST(CCAffineTransformTest, ApplyConcatAndInvert) {
    CCAffineTransform t = CCAffineTransformTranslate(CCAffineTransformMakeIdentity(), 10, 20);
    CCPoint p = __CCPointApplyAffineTransform(CCPoint(1, 2), t);
    EXPECT_TRUE(p.equals(CCPoint(11, 22)));

    CCAffineTransform rot = CCAffineTransformRotate(CCAffineTransformIdentity, static_cast<float>(M_PI / 2));
    CCPoint q = __CCPointApplyAffineTransform(CCPoint(1, 0), rot);
    EXPECT_NEAR(q.x, 0, 1e-6);
    EXPECT_NEAR(q.y, 1, 1e-6);

    // Concat applies the first transform first: rotate, then move.
    CCAffineTransform both = CCAffineTransformConcat(rot, CCAffineTransformMake(1, 0, 0, 1, 5, 0));
    CCPoint r = __CCPointApplyAffineTransform(CCPoint(1, 0), both);
    EXPECT_NEAR(r.x, 5, 1e-5);
    EXPECT_NEAR(r.y, 1, 1e-5);

    CCAffineTransform m = CCAffineTransformConcat(CCAffineTransformRotate(CCAffineTransformIdentity, 0.7f),
                                                  CCAffineTransformMake(2, 0, 0, 3, 4, -6));
    CCAffineTransform id = CCAffineTransformConcat(m, CCAffineTransformInvert(m));
    const float got[6] = {id.a, id.b, id.c, id.d, id.tx, id.ty};
    const float want[6] = {1, 0, 0, 1, 0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(got[i], want[i], 1e-5) << i;
    }
}

TEST(CCAffineTransformTest, RectBoundsAndGLMatrix) {
    CCAffineTransform rot = CCAffineTransformRotate(CCAffineTransformIdentity, static_cast<float>(M_PI / 2));
    CCRect r = CCRectApplyAffineTransform(CCRect(0, 0, 4, 2), rot);
    EXPECT_NEAR(r.origin.x, -2, 1e-5);
    EXPECT_NEAR(r.origin.y, 0, 1e-5);
    EXPECT_NEAR(r.size.width, 2, 1e-5);
    EXPECT_NEAR(r.size.height, 4, 1e-5);

    float m[16];
    CCAffineToGLMatrix(CCAffineTransformMake(1, 2, 3, 4, 5, 6), m);
    const float want[16] = {1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(m[i], want[i]) << i;
    }
}
