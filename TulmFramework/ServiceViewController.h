#pragma once

#include <string>

#include "FloatViewController.h"
#include "UIKit/UIAlertView.h"

// The customer-service page: the publisher's contacts and a button that offers to call the
// hotline.
class ServiceViewController : public FloatViewController, public UIAlertViewDelegate {
public:
    // Where the contacts come from: text settings of the SDK's bundle configuration ("tulm.plist").
    static const char* const kQQSetting;
    static const char* const kHotlineSetting;
    static const char* const kWebsiteSetting;
    static const char* const kDialSetting;

    // initWithLandscape.
    explicit ServiceViewController(bool landscape) : m_landscape(landscape) {}

    bool landscape() const { return m_landscape; }
    void loadView() override;
    void viewDidLoad() override { setPageIndex(0); }
    void buttonClick();
    // alertView (clicked button index).
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, int buttonIndex) override;

private:
    bool m_landscape;
};
