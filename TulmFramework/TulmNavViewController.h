#pragma once

#include "UIKit/UINavigationController.h"

// The navigation controller of the assistant's pages.
class TulmNavViewController : public UINavigationController {
public:
    using UINavigationController::UINavigationController;
    bool shouldAutorotate() const override { return true; }
};
