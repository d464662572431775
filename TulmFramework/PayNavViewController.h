#pragma once

#include "UIKit/UINavigationController.h"

// The navigation controller around the pay page: landscape only, or portrait only, as made.
class PayNavViewController : public UINavigationController {
public:
    // initWithRootViewController.
    PayNavViewController(UIViewController* root, unsigned char landscape)
        : UINavigationController(root), m_landscape(landscape) {}

    unsigned char landscape() const { return m_landscape; }
    bool prefersStatusBarHidden() const override { return true; }
    bool shouldAutorotate() const override { return m_landscape == 1; }
    unsigned supportedInterfaceOrientations() const override {
        return m_landscape == 1 ? unsigned(UIInterfaceOrientationMaskLandscape)
                                : unsigned(UIInterfaceOrientationMaskPortrait);
    }
    // The older rotation query: portrait either way up for a portrait page.
    bool shouldAutorotateToInterfaceOrientation(unsigned orientationMask) const {
        if (m_landscape == 1) return (orientationMask & UIInterfaceOrientationMaskLandscape) != 0;
        if (m_landscape == 0)
            return (orientationMask &
                    (UIInterfaceOrientationMaskPortrait | UIInterfaceOrientationMaskPortraitUpsideDown)) != 0;
        return false;
    }

private:
    unsigned char m_landscape;
};
