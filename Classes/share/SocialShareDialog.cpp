#include "SocialShareDialog.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "ISharePlatform.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "SocialShareModel.h"
#include "cocoa/CCString.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"

using namespace engine;

namespace {

const int kRequestTimeout = 15;
const int kShareTypeB = 1;
const int kShareTypeA = 2;
const int kCodeOfTypeA = 3;
const int kCodeOfTypeB = 2;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

}  // namespace

SocialShareDialog* SocialShareDialog::open() {
    SocialShareDialog* dialog = createWithCCBI(layoutFile());
    if (dialog) dialog->initView();
    return dialog;
}

void SocialShareDialog::initView() {
    show();
    if (SocialShareModel::getInstance()->refresh() == 1)
        if (LoadingPage* loading = LoadingPage::getInstance())
            loading->showWithMode(LoadingPage::kModeLogin, kRequestTimeout);
    updateShareImage();
}

void SocialShareDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
}

void SocialShareDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

NotificationHandlers<SocialShareDialog> SocialShareDialog::notifications() {
    return {on<kPicturesReady>(&SocialShareDialog::onPicturesReady)};
}

void SocialShareDialog::onPicturesReady() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    updateShareImage();
}

SocialShareDialog::SocialShareDialog()
    : LayoutOwner("SocialShareDialog", {PageMember::optional("m_pShareImg", &m_pShareImg)},
                  {{"onClickedCloseBtn", &SocialShareDialog::onClickedCloseBtn},
                   {"onClickedShareBtn", &SocialShareDialog::onClickedShareBtn}}) {}

void SocialShareDialog::updateShareImage() {
    CCSprite* picture = m_pShareImg;
    if (!picture) return;
    CCString* path = SocialShareModel::getInstance()->getLocalImagePath(0);
    picture->setVisible(path != nullptr);
    if (path) picture->initWithFile(path->getCString());
}

std::string SocialShareDialog::sharedPictureList() {
    SocialShareModel* model = SocialShareModel::getInstance();
    std::string list;
    for (unsigned i = 0; i < model->getLocalImageCount(); ++i) {
        CCString* url = model->getImageUrl(i);
        if (!url) continue;
        if (!list.empty()) list += ";";
        list += url->getCString();
    }
    return list;
}

void SocialShareDialog::onClickedShareBtn(CCObject* sender) {
    CCMenuItem* item = dynamic_cast<CCMenuItem*>(sender);
    if (!item) return;
    const int type = item->getTag();
    if (type < 1) return showMessageTips(text(920601).c_str());
    ISharePlatform* platform = SocialShareModel::platform();
    if (!platform || !platform->isShareAvailable()) return;
    ISharePlatform::Params params;
    params["title"] = text(kTitleText);
    params["msg"] = text(kMessageText);
    params["img"] = sharedPictureList();
    if (type == kShareTypeA)
        platform->shareTypeA(kCodeOfTypeA, params);
    else if (type == kShareTypeB)
        platform->shareTypeB(kCodeOfTypeB, params);
}

void SocialShareDialog::onClickedCloseBtn(CCObject*) { close(); }
