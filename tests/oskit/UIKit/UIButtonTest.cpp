#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIKit/UIApplication.h"
#include "UIKit/UIButton.h"
#include "UIKit/UIGraphics.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIScreenLayer.h"

namespace {

std::shared_ptr<UIImage> solidImage(CGFloat r, CGFloat g, CGFloat b, CGSize size) {
    UIGraphicsBeginImageContextWithOptions(size, false, 1);
    CGContextRef context = UIGraphicsGetCurrentContext();
    CGContextSetRGBFillColor(context, r, g, b, 1);
    CGContextFillRect(context, CGRectMake(0, 0, size.width, size.height));
    std::shared_ptr<UIImage> image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}

class UIButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.makeKeyAndVisible();
        button_.addTarget([this] { actions_.push_back("up-inside"); }, UIControlEventTouchUpInside);
        button_.addTarget([this] { actions_.push_back("down"); }, UIControlEventTouchDown);
        window_.addSubview(&button_);
    }

    void press(CGPoint down, CGPoint up) {
        UIApplication& app = UIApplication::sharedApplication();
        app.touchesBegan({{1, down}});
        highlightedWhileDown_ = button_.isHighlighted();
        app.touchesMoved({{1, up}});
        app.touchesEnded({{1, up}});
    }

    UIWindow window_{CGRectMake(0, 0, 320, 480)};
    UIButton button_{CGRectMake(100, 100, 80, 30)};
    std::vector<std::string> actions_;
    bool highlightedWhileDown_ = false;
};

TEST_F(UIButtonTest, StatesWithoutTheirOwnValuesFallBackToNormal) {
    button_.setTitle("normal", UIControlStateNormal);
    button_.setTitle("pressed", UIControlStateHighlighted);
    struct Case {
        unsigned state;
        const char* title;
    } cases[] = {
        {UIControlStateNormal, "normal"},
        {UIControlStateHighlighted, "pressed"},
        {UIControlStateDisabled, "normal"},
        {UIControlStateSelected, "normal"},
        {UIControlStateSelected | UIControlStateHighlighted, "pressed"},
    };
    for (const Case& c : cases) EXPECT_EQ(button_.titleForState(c.state), c.title) << c.state;
    button_.setHighlighted(true);
    EXPECT_EQ(button_.currentTitle(), "pressed");
    EXPECT_EQ(button_.accessibilityText(), "pressed");
    button_.setAccessibilityLabel("back");
    EXPECT_EQ(button_.accessibilityText(), "back");
}

TEST_F(UIButtonTest, ATapSendsTouchDownThenUpInsideAndHighlightsMeanwhile) {
    press(CGPointMake(110, 110), CGPointMake(112, 112));
    EXPECT_TRUE(highlightedWhileDown_);
    EXPECT_FALSE(button_.isHighlighted());
    EXPECT_EQ(actions_, (std::vector<std::string>{"down", "up-inside"}));
}

TEST_F(UIButtonTest, AFingerThatLeavesFarOutsideOrADisabledButtonSendsNoUpInside) {
    press(CGPointMake(110, 110), CGPointMake(300, 400));
    EXPECT_EQ(actions_, (std::vector<std::string>{"down"}));
    actions_.clear();
    button_.setEnabled(false);
    press(CGPointMake(110, 110), CGPointMake(110, 110));
    EXPECT_TRUE(actions_.empty());
}

TEST_F(UIButtonTest, DrawsTheBackgroundImageOfItsCurrentState) {
    button_.setBackgroundImage(solidImage(0, 0, 1, CGSizeMake(4, 4)), UIControlStateNormal);
    button_.setBackgroundImage(solidImage(1, 0, 0, CGSizeMake(4, 4)), UIControlStateHighlighted);
    std::vector<std::uint8_t> rgba;
    auto pixelAt = [&](int x, int y) { return &rgba[(size_t(y) * 320 + x) * 4]; };
    ASSERT_TRUE(UIScreenLayer::render(320, 480, rgba));
    EXPECT_EQ(pixelAt(140, 115)[2], 255);
    button_.setHighlighted(true);
    ASSERT_TRUE(UIScreenLayer::render(320, 480, rgba));
    EXPECT_EQ(pixelAt(140, 115)[0], 255);
    EXPECT_EQ(pixelAt(140, 115)[2], 0);
    EXPECT_EQ(pixelAt(90, 115)[3], 0) << "nothing outside the button";
}

}  // namespace
