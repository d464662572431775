#pragma once

#include <string>

#include "ObserverProtocol.h"
#include "tools/CCDialog.h"

// The share dialog: the first of the pictures the game's web service offers, and share buttons
// (their tag is the way of sharing) that hand the platform a title, a message and the pictures
// present on the device.
class SocialShareDialog : public CCDialog, public ObserverProtocol {
public:
    static const char* layoutFile() { return "ui_ccb/social_share_dialog.ccbi"; }
    static const unsigned kTitleText = 99955;
    static const unsigned kMessageText = 99954;

    // Made, shown, with the pictures asked for when the list is old; null when the layout cannot
    // be read.
    static SocialShareDialog* open();
    static SocialShareDialog* createWithCCBI(const char* file);
    // The URLs of the first n pictures, n the number of pictures on the device, joined by ";".
    static std::string sharedPictureList();

    void initView();
    void onEnter() override;
    void onExit() override;
    void onNotification(NotificationMsg* message) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;

    void updateShareImage();

private:
    SocialShareDialog() = default;

    void onClickedShareBtn(engine::CCObject* sender);
    void onClickedCloseBtn(engine::CCObject* sender);
};
