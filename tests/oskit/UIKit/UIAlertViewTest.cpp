#include "UIKit/UIAlertView.h"

#include <gtest/gtest.h>

namespace {

struct Recorder : UIAlertViewDelegate {
    void alertViewClickedButtonAtIndex(UIAlertView& alert, int index) override {
        heard = alert.title() + ":" + std::to_string(index);
        stillVisible = UIAlertView::visibleAlerts().size();
    }
    std::string heard;
    size_t stillVisible = 99;
};

TEST(UIAlertView, StaysOnScreenUntilAButtonIsTapped) {
    Recorder recorder;
    UIAlertView& first =
        UIAlertView::show(std::make_unique<UIAlertView>("T", "M", &recorder, "OK", std::vector<std::string>{"Retry"}));
    UIAlertView& second = UIAlertView::show(std::make_unique<UIAlertView>("", "only message", nullptr, "OK"));
    ASSERT_EQ(UIAlertView::visibleAlerts().size(), 2u);
    EXPECT_EQ(first.buttonTitles(), (std::vector<std::string>{"OK", "Retry"}));
    EXPECT_EQ(UIAlertView::visibleAlerts()[1]->message(), "only message");

    first.dismissWithClickedButtonIndex(1);
    EXPECT_EQ(recorder.heard, "T:1");
    EXPECT_EQ(recorder.stillVisible, 1u);
    second.dismissWithClickedButtonIndex(0);
    EXPECT_TRUE(UIAlertView::visibleAlerts().empty());
}

}  // namespace
