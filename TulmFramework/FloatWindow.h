#pragma once

#include <memory>
#include <string>

#include "CoreGraphics/CGGeometry.h"
#include "TulmShowController.h"

class TulmWindowTouch;
class UIViewController;

// The floating assistant button: one per process, hidden until first shown, hidden while an
// assistant page is open.
class FloatWindow : public TulmShowController {
public:
    static FloatWindow* shareInstance();

    TulmWindowTouch* popOverWindow() const { return m_popOverWindow.get(); }
    void setViewController(UIViewController* viewController, bool isLandspace, const std::string& accessToken);
    void show();
    void dismissPop();
    void setPosition(CGPoint point);

    void showController() override { dismissPop(); }
    void dismissController() override { show(); }

private:
    FloatWindow();

    std::unique_ptr<TulmWindowTouch> m_popOverWindow;
};
