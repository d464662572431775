#include "FloatWindow.h"

#include "TulmWindowTouch.h"

FloatWindow::FloatWindow() : m_popOverWindow(std::make_unique<TulmWindowTouch>(CGRectMake(0, 0, 145, 50))) {
    m_popOverWindow->setHidden(true);
}

FloatWindow* FloatWindow::shareInstance() {
    static FloatWindow* instance = new FloatWindow();
    return instance;
}

void FloatWindow::setViewController(UIViewController* viewController, bool isLandspace,
                                    const std::string& accessToken) {
    m_popOverWindow->setViewController(viewController, isLandspace, accessToken, this);
}

void FloatWindow::show() {
    m_popOverWindow->setHidden(false);
    m_popOverWindow->makeKeyWindow();
}

void FloatWindow::dismissPop() {
    m_popOverWindow->resignKeyWindow();
    m_popOverWindow->setHidden(true);
}

void FloatWindow::setPosition(CGPoint point) {
    CGRect frame = m_popOverWindow->frame();
    frame.origin = point;
    m_popOverWindow->setFrame(frame);
}
