#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIKit/UIApplication.h"
#include "UIKit/UIButton.h"
#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UIScreenLayer.h"

namespace {

// A view that writes down what it hears of touches.
class Listener : public UIView {
public:
    using UIView::UIView;
    void touchesBegan(const UITouchSet&, UIEvent*) override { heard.push_back("began"); }
    void touchesMoved(const UITouchSet&, UIEvent*) override { heard.push_back("moved"); }
    void touchesEnded(const UITouchSet&, UIEvent*) override { heard.push_back("ended"); }
    void touchesCancelled(const UITouchSet&, UIEvent*) override { heard.push_back("cancelled"); }
    std::vector<std::string> heard;
};

class UIGestureRecognizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.makeKeyAndVisible();
        window_.addSubview(&view_);
    }

    void drag(std::vector<CGPoint> points) {
        UIApplication& app = UIApplication::sharedApplication();
        app.touchesBegan({{7, points.front()}});
        for (size_t i = 1; i + 1 < points.size(); ++i) app.touchesMoved({{7, points[i]}});
        app.touchesEnded({{7, points.back()}});
    }

    UIGestureRecognizer* watch(std::unique_ptr<UIGestureRecognizer> recognizer) {
        return view_.addGestureRecognizer(std::move(recognizer));
    }

    UIWindow window_{CGRectMake(0, 0, 320, 480)};
    Listener view_{CGRectMake(0, 0, 200, 200)};
    std::vector<UIGestureRecognizerState> states_;
    UIGestureRecognizer::Action record_ = [this](UIGestureRecognizer& g) { states_.push_back(g.state()); };
};

TEST_F(UIGestureRecognizerTest, ATapIsRecognisedOnLiftAndTheViewHearsItCancelled) {
    watch(std::make_unique<UITapGestureRecognizer>(record_));
    drag({CGPointMake(50, 50), CGPointMake(52, 51)});
    EXPECT_EQ(states_, std::vector<UIGestureRecognizerState>{UIGestureRecognizerStateEnded});
    EXPECT_EQ(view_.heard, (std::vector<std::string>{"began", "cancelled"}));
}

TEST_F(UIGestureRecognizerTest, AFingerThatTravelsIsNoTapAndTheViewHearsItAll) {
    watch(std::make_unique<UITapGestureRecognizer>(record_));
    drag({CGPointMake(50, 50), CGPointMake(80, 50), CGPointMake(90, 50)});
    EXPECT_TRUE(states_.empty());
    EXPECT_EQ(view_.heard, (std::vector<std::string>{"began", "moved", "ended"}));
}

TEST_F(UIGestureRecognizerTest, AButtonUnderATapKeepsItsOwnTap) {
    watch(std::make_unique<UITapGestureRecognizer>(record_));
    UIButton button(CGRectMake(100, 100, 50, 50));
    int pressed = 0;
    button.addTarget([&] { ++pressed; }, UIControlEventTouchUpInside);
    view_.addSubview(&button);
    drag({CGPointMake(120, 120), CGPointMake(121, 121)});
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(states_.empty());
}

TEST_F(UIGestureRecognizerTest, APanBeginsAfterTenPointsChangesWithEachMoveAndEndsOnLift) {
    auto* pan = static_cast<UIPanGestureRecognizer*>(watch(std::make_unique<UIPanGestureRecognizer>(record_)));
    pan->setDelaysTouchesBegan(true);
    drag({CGPointMake(50, 50), CGPointMake(55, 50), CGPointMake(65, 50), CGPointMake(80, 60), CGPointMake(90, 70)});
    EXPECT_EQ(states_,
              (std::vector<UIGestureRecognizerState>{UIGestureRecognizerStateBegan, UIGestureRecognizerStateChanged,
                                                     UIGestureRecognizerStateEnded}));
    EXPECT_EQ(pan->translation().x, 40);
    EXPECT_EQ(pan->locationInView(nullptr).y, 70);
    EXPECT_TRUE(view_.heard.empty()) << "a delayed touch the pan took never reaches the view";
}

TEST_F(UIGestureRecognizerTest, ADelayedTouchThatNoGestureTookReachesTheViewWhole) {
    auto* pan = watch(std::make_unique<UIPanGestureRecognizer>(record_));
    pan->setDelaysTouchesBegan(true);
    drag({CGPointMake(50, 50), CGPointMake(51, 50)});
    EXPECT_TRUE(states_.empty());
    EXPECT_EQ(view_.heard, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(UIGestureRecognizerTest, ACancelledPanReportsCancelled) {
    watch(std::make_unique<UIPanGestureRecognizer>(record_));
    UIApplication& app = UIApplication::sharedApplication();
    app.touchesBegan({{3, CGPointMake(10, 10)}});
    app.touchesMoved({{3, CGPointMake(40, 10)}});
    app.touchesCancelled({{3, CGPointMake(40, 10)}});
    EXPECT_EQ(states_, (std::vector<UIGestureRecognizerState>{UIGestureRecognizerStateBegan,
                                                              UIGestureRecognizerStateCancelled}));
}

// Windows of a higher level are on top: drawn over and touched before the others, at their frame.
TEST_F(UIGestureRecognizerTest, AnAlertLevelWindowLiesOverTheKeyWindowAtItsFrame) {
    view_.setBackgroundColor(UIColorRGBA{1, 0, 0, 1});
    UIWindow floating(CGRectMake(20, 30, 50, 50));
    floating.setWindowLevel(UIWindowLevelAlert);
    floating.setBackgroundColor(UIColorRGBA{0, 0, 1, 1});
    floating.setHidden(false);
    Listener inside(CGRectMake(0, 0, 50, 50));
    floating.addSubview(&inside);
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(UIScreenLayer::render(320, 480, rgba));
    auto pixel = [&](int x, int y) { return &rgba[(size_t(y) * 320 + x) * 4]; };
    EXPECT_EQ(pixel(40, 50)[2], 255);
    EXPECT_EQ(pixel(10, 10)[0], 255);

    drag({CGPointMake(40, 50), CGPointMake(40, 50)});
    EXPECT_EQ(inside.heard, (std::vector<std::string>{"began", "ended"}));
    EXPECT_TRUE(view_.heard.empty());

    floating.setHidden(true);
    drag({CGPointMake(40, 50), CGPointMake(40, 50)});
    EXPECT_EQ(view_.heard, (std::vector<std::string>{"began", "ended"}));
    // Asked directly, a hidden window still finds its views.
    EXPECT_EQ(floating.hitTest(CGPointMake(20, 20)), &inside);
    ASSERT_TRUE(UIScreenLayer::render(320, 480, rgba));
    EXPECT_EQ(pixel(40, 50)[2], 0);
}

TEST_F(UIGestureRecognizerTest, ATranslucentViewIsBlendedAndAnInvisibleOneTakesNoTouch) {
    view_.setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
    view_.setAlpha(0.5);
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(UIScreenLayer::render(320, 480, rgba));
    EXPECT_NEAR(rgba[(size_t(100) * 320 + 100) * 4 + 3], 128, 1);
    view_.setAlpha(0);
    drag({CGPointMake(50, 50), CGPointMake(50, 50)});
    EXPECT_TRUE(view_.heard.empty());
}

}  // namespace
