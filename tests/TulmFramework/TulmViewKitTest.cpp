#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Foundation/NSRunLoop.h"
#include "TulmBaseView.h"
#include "TulmButton.h"
#include "UIColorFlat.h"
#include "UIImageFlat.h"
#include "UIKit/UIGraphics.h"
#include "UIKit/UIScreen.h"

namespace {

// The straight RGBA of a pixel of the image, at a point of its own (top-left origin).
struct Pixel {
    int r, g, b, a;
};

Pixel pixelOf(const UIImage& image, CGFloat x, CGFloat y) {
    const size_t w = CGImageGetWidth(image.CGImage());
    const size_t px = size_t(x * image.scale()), py = size_t(y * image.scale());
    const uint8_t* p = CGImageGetPixels(image.CGImage()) + (py * w + px) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST(UIColorFlatTest, HexCodesOfThreeSixAndEightDigits) {
    struct Case {
        const char* code;
        int r, g, b, a;
    } cases[] = {
        {"abc", 0xaa, 0xbb, 0xcc, 255},
        {"#abc", 0xaa, 0xbb, 0xcc, 255},
        {"aabbcc", 0xaa, 0xbb, 0xcc, 255},
        {"#0098fe", 0x00, 0x98, 0xfe, 255},
        {"11223344", 0x11, 0x22, 0x33, 0x44},
        {"##1ABC9C", 0x1a, 0xbc, 0x9c, 255},
        {"zzz", 0, 0, 0, 0},
        {"", 0, 0, 0, 0},
        {"123456789", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const UIColorRGBA colour = UIColorFlat::colorFromHexCode(c.code);
        EXPECT_EQ(std::lround(colour.red * 255), c.r) << c.code;
        EXPECT_EQ(std::lround(colour.green * 255), c.g) << c.code;
        EXPECT_EQ(std::lround(colour.blue * 255), c.b) << c.code;
        EXPECT_EQ(std::lround(colour.alpha * 255), c.a) << c.code;
    }
    EXPECT_EQ(UIColorFlat::cloudsColor().red, UIColorFlat::colorFromHexCode("ECF0F1").red);
    const UIColorRGBA half =
        UIColorFlat::blendedColorWithForegroundColor(UIColorRGBA{1, 0, 0, 0.2}, UIColorRGBA{0, 0, 1, 1}, 0.25);
    EXPECT_DOUBLE_EQ(half.red, 0.25);
    EXPECT_DOUBLE_EQ(half.blue, 0.75);
    EXPECT_EQ(half.alpha, 1);
}

TEST(UIImageFlatTest, ButtonImagesGrowByTheShadowBandWhereItLies) {
    const UIColorRGBA face{1, 0, 0, 1}, band{0, 0, 1, 1};
    std::shared_ptr<UIImage> flat = UIImageFlat::buttonImageWithColor(face, 3, band, UIEdgeInsetsZero);
    std::shared_ptr<UIImage> normal = UIImageFlat::buttonImageWithColor(face, 3, band, UIEdgeInsetsMake(0, 0, 4, 0));
    std::shared_ptr<UIImage> pressed =
        UIImageFlat::buttonImageWithColor(face, 3, UIColorClear, UIEdgeInsetsMake(4, 0, 0, 0));
    EXPECT_EQ(flat->size().height, 7);
    EXPECT_EQ(normal->size().height, 11);
    EXPECT_EQ(normal->capInsets().bottom, 7);
    EXPECT_EQ(pressed->capInsets().top, 7);
    EXPECT_EQ(pixelOf(*normal, 3, 3).r, 255) << "the face at the top";
    EXPECT_EQ(pixelOf(*normal, 3, 9).b, 255) << "the band below it";
    EXPECT_EQ(pixelOf(*pressed, 3, 1).a, 0) << "a clear band above the pressed face";
    EXPECT_EQ(pixelOf(*pressed, 3, 7).r, 255);
}

TEST(UIImageFlatTest, ArrowsAndCrossesPointWhereTheirCornersSay) {
    const UIColorRGBA white{1, 1, 1, 1}, black{0, 0, 0, 1};
    std::shared_ptr<UIImage> up = UIImageFlat::upImageWithColor(white, CGSizeMake(40, 40));
    std::shared_ptr<UIImage> down = UIImageFlat::downImageWithColor(white, CGSizeMake(40, 40));
    EXPECT_GT(pixelOf(*up, 20, 28).a, 200);
    EXPECT_EQ(pixelOf(*up, 12, 14).a, 0);
    EXPECT_GT(pixelOf(*down, 20, 12).a, 200);
    EXPECT_EQ(pixelOf(*down, 12, 26).a, 0);
    std::shared_ptr<UIImage> cross = UIImageFlat::crossImageWithColor(white, black, CGSizeMake(100, 100));
    EXPECT_EQ(pixelOf(*cross, 50, 50).r, 0) << "the cross crosses at the middle";
    EXPECT_EQ(pixelOf(*cross, 50, 30).r, 255) << "the circle between the arms";
    EXPECT_EQ(pixelOf(*cross, 10, 10).a, 0);
}

TEST(UIImageFlatTest, ResizingCroppingAndRoundingKeepTheirSizes) {
    std::shared_ptr<UIImage> square = UIImageFlat::imageWithColor(UIColorRGBA{0, 1, 0, 1}, 0, CGSizeMake(20, 10));
    EXPECT_EQ(UIImageFlat::resizedImageWithSize(*square, CGSizeMake(5, 5))->size().width, 5);
    std::shared_ptr<UIImage> crop = UIImageFlat::cropImageFromFrame(*square, CGRectMake(15, 0, 10, 10));
    EXPECT_EQ(crop->size().width, 10);
    EXPECT_EQ(pixelOf(*crop, 2, 5).g, 255);
    EXPECT_EQ(pixelOf(*crop, 8, 5).a, 0) << "nothing beyond the image";
    std::shared_ptr<UIImage> rounded = UIImageFlat::cornerRadius(*square, 4);
    EXPECT_EQ(pixelOf(*rounded, 0, 0).a, 0);
    EXPECT_EQ(pixelOf(*rounded, 10, 5).g, 255);
    std::shared_ptr<UIImage> minimum = UIImageFlat::imageWithMinimumSize(*square, CGSizeMake(8, 6));
    EXPECT_EQ(minimum->capInsets().left, 4);
    EXPECT_EQ(minimum->capInsets().top, 3);
    EXPECT_EQ(
        UIImageFlat::backButtonImageWithColor(UIColorRGBA{0, 0, 0, 1}, UIBarMetricsLandscapePhone, 3)->size().width,
        60);
}

TEST(TulmButtonTest, SetsItsImagesAfterEverySetterAndLowersItsTitleWhenPressed) {
    TulmButton button(CGRectMake(0, 0, 100, 31));
    button.setButtonColor(UIColorRGBA{1, 0, 0, 1});
    button.setCornerRadius(3);
    EXPECT_EQ(button.backgroundImageForState(UIControlStateNormal)->size().height, 7) << "no band without a height";
    button.setHighColor(UIColorRGBA{0, 1, 0, 1});
    EXPECT_EQ(pixelOf(*button.backgroundImageForState(UIControlStateHighlighted), 3, 3).g, 255)
        << "the pressed colour set after the radius still reaches the pressed image";
    button.setShadowHeight(4);
    EXPECT_EQ(button.backgroundImageForState(UIControlStateNormal)->size().height, 11);
    EXPECT_EQ(button.normalEdgeInsets().top, -4);
    EXPECT_EQ(button.titleEdgeInsets().top, -4);
    button.setHighlighted(true);
    EXPECT_EQ(button.titleEdgeInsets().top, 0);
    button.setHighlighted(false);
    EXPECT_EQ(button.titleEdgeInsets().top, -4);
}

class TulmBaseViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        NSRunLoop::mainRunLoop().setClock(&m_clock);
        UIScreen::mainScreen()->configure(CGSizeMake(320, 480), 2);
    }
    void TearDown() override { NSRunLoop::mainRunLoop().setClock(nullptr); }
    void runFor(double seconds) { NSRunLoop::mainRunLoop().runUntilDate(m_clock.now() + seconds); }

    NSManualClock m_clock{10};
};

TEST_F(TulmBaseViewTest, CentresThePanelOnTheScreenOfItsOrientation) {
    struct Case {
        bool landscape;
        CGRect panel, backdrop;
    } cases[] = {
        {false, CGRectMake(32, 150, 256, 180), CGRectMake(0, 0, 320, 480)},
        {true, CGRectMake(112, 70, 256, 180), CGRectMake(0, 0, 480, 320)},
    };
    for (const Case& c : cases) {
        TulmBaseView view(CGSizeMake(256, 180), c.landscape);
        EXPECT_TRUE(CGRectEqualToRect(view.alertContainer()->frame(), c.panel)) << c.landscape;
        EXPECT_TRUE(CGRectEqualToRect(view.backgroundOverlay()->frame(), c.backdrop)) << c.landscape;
        EXPECT_TRUE(CGRectEqualToRect(view.alertContentContainer()->frame(), CGRectMake(5, 5, 246, 170)));
    }
    TulmBaseView standard;
    EXPECT_EQ(standard.size().height, CGFloat(307.2));
}

TEST_F(TulmBaseViewTest, ASlidingPanelComesInFromTheLeftGoesOutToItAndComesBackTheSameWay) {
    UIView parent(CGRectMake(0, 0, 320, 480));
    TulmBaseView view(CGSizeMake(256, 180), false);
    for (int round = 0; round < 2; ++round) {
        view.show(&parent);
        EXPECT_EQ(view.superview(), &parent);
        EXPECT_TRUE(CGRectEqualToRect(view.frame(), parent.bounds()));
        EXPECT_LE(view.alertContainer()->transform().tx, -300) << "starts a screen's width to the left";
        runFor(0.2);
        EXPECT_GT(view.alertContainer()->transform().tx, -300);
        runFor(0.5);
        EXPECT_TRUE(CGAffineTransformIsIdentity(view.alertContainer()->transform()));
        EXPECT_EQ(view.backgroundOverlay()->alpha(), 1);
        view.dismissWithAnimation(true);
        runFor(0.2);
        EXPECT_LT(view.alertContainer()->transform().tx, 0) << "moves out to the left";
        EXPECT_EQ(view.superview(), &parent);
        runFor(0.2);
        EXPECT_EQ(view.superview(), nullptr);
        EXPECT_EQ(view.alertContainer()->transform().tx, -320);
    }
}

TEST_F(TulmBaseViewTest, AViewThatGoesAwayMidAnimationLeavesNothingBehind) {
    UIView parent(CGRectMake(0, 0, 320, 480));
    {
        TulmBaseView view(CGSizeMake(256, 180), false);
        view.show(&parent);
        runFor(0.36);
    }
    runFor(1);
    EXPECT_TRUE(parent.subviews().empty());
}

}  // namespace
