#include "RootViewController.h"

#include "platform/ios/EAGLView.h"

RootViewController::RootViewController(std::unique_ptr<engine::EAGLView> view) : m_view(std::move(view)) {}

RootViewController::~RootViewController() {
    if (m_view) m_view->removeFromSuperview();
}

bool RootViewController::shouldAutorotateToInterfaceOrientation(int orientation) const {
    return orientation == kPortrait || orientation == kPortraitUpsideDown;
}
