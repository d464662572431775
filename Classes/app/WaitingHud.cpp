#include "WaitingHud.h"

#include "IOSPlatformManager.h"

#include "UIKit/UIProgressHUD.h"
#include "UIKit/UIView.h"

namespace {

// Kind 8: text only, a little below the middle, gone after a while.
const float kToastMargin = 10;
const float kToastOffset = 150;
const double kToastSeconds = 3;

bool given(const char* text) { return text && *text; }

void configure(UIProgressHUD& hud, int kind, const char* label) {
    switch (kind) {
        case 2:
            if (!label) hud.setLabelText("Loading");
            break;
        case 3:
            hud.setSquare(true);
            break;
        case 4:
            hud.setDimBackground(true);
            break;
        case 5:
            hud.setMode(UIProgressHUDModeDeterminate);
            break;
        case 6:
            hud.setMode(UIProgressHUDModeAnnularDeterminate);
            break;
        case 7:
            hud.setMode(UIProgressHUDModeDeterminateHorizontalBar);
            break;
        case 8:
            hud.setMode(UIProgressHUDModeText);
            hud.setMargin(kToastMargin);
            hud.setYOffset(kToastOffset);
            hud.setRemoveFromSuperViewOnHide(true);
            break;
        default:
            break;
    }
}

}  // namespace

WaitingHud* WaitingHud::getInstance() {
    static WaitingHud instance;
    return &instance;
}

void WaitingHud::show(int kind, const char* label, const char* details) {
    hide();
    UIView* root = IOSPlatformManager::getInstance()->getRootViewController();
    UIWindow* window = root ? root->window() : nullptr;
    if (!window) return;
    m_hud = std::make_unique<UIProgressHUD>(*window);
    window->addSubview(m_hud.get());
    if (given(label)) m_hud->setLabelText(label);
    if (given(details)) m_hud->setDetailsLabelText(details);
    configure(*m_hud, kind, label);
    m_hud->show(true);
    if (kind == 8) m_hud->hide(true, kToastSeconds);
}

void WaitingHud::hide() {
    if (!m_hud) return;
    m_hud->removeFromSuperview();
    m_hud.reset();
}
