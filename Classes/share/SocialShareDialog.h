#pragma once

#include <string>

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCDialog.h"

namespace engine {
class CCSprite;
}

// The share dialog: the first of the pictures the game's web service offers, and share buttons
// (their tag is the way of sharing) that hand the platform a title, a message and the pictures
// present on the device.
class SocialShareDialog : public LayoutOwner<SocialShareDialog, CCDialog> {
public:
    SocialShareDialog();
    static const char* layoutFile() { return "ui_ccb/social_share_dialog.ccbi"; }
    static const unsigned kTitleText = 99955;
    static const unsigned kMessageText = 99954;

    // Made, shown, with the pictures asked for when the list is old; null when the layout cannot
    // be read.
    static SocialShareDialog* open();
    // The URLs of the first n pictures, n the number of pictures on the device, joined by ";".
    static std::string sharedPictureList();

    void initView();
    void onEnter() override;
    void onExit() override;

    void updateShareImage();

private:
    // Hears kPicturesReady.
    void onPicturesReady();
    void onClickedShareBtn(engine::CCObject* sender);
    void onClickedCloseBtn(engine::CCObject* sender);

    // Without the picture the dialog shows none.
    engine::CCSprite* m_pShareImg = nullptr;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SocialShareDialog> notifications();
    NotificationSubscription<SocialShareDialog> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
