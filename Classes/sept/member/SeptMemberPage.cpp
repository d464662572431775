#include "SeptMemberPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "ChatDialogManager.h"
#include "LoadingPage.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "SeptConfig.h"
#include "SeptDataManager.h"
#include "SeptMarkers.h"
#include "SeptMemberItem.h"
#include "brel.pb.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBLoading.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSceneName = "SeptMemberPage";
const int kRequestTimeout = 15;
const unsigned kRecruitText = 40027;
const CCSize kCellSize(622, 155);

void hideLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}

}  // namespace

CCScene* SeptMemberPage::scene() { return BasePage::scene<SeptMemberPage>(kSceneName); }

SeptMemberPage::SeptMemberPage()
    : BasePage("SeptMemberPage", layoutFile(),
               {{"m_pTableViewExt", &m_pTableViewExt}, {"m_pLabelMemberNum", &m_pLabelMemberNum}},
               CallbackTable<SeptMemberPage>({{"onClickBackBtn", &SeptMemberPage::onClickBackBtn},
                                              {"onClickRecruitBtn", &SeptMemberPage::onClickRecruitBtn}})) {}

bool SeptMemberPage::onLoaded() {
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    return true;
}

void SeptMemberPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    SeptDataManager::getInstance()->requestMemberList(brel::LIST_ALLMEMBER);
    showMemberCount();
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

void SeptMemberPage::onExit() {
    m_notifications.stop();
    BasePage::onExit();
}

CCTableViewItem* SeptMemberPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    SeptMemberItem* item = SeptMemberItem::createWithCCBI(SeptMemberItem::layoutFile());
    if (item) item->setImageLoader(&m_imageLoader);
    return item;
}

// The count of the clan record, against the cap of its level; the count alone without a row.
void SeptMemberPage::showMemberCount() {
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    if (!sept) return;
    std::string text = std::to_string(sept->getSize());
    if (const SeptLevelCfg* level = SeptConfig::getInstance()->getSeptLevelCfg(sept->getLevel()))
        text += "/" + std::to_string(level->members);
    m_pLabelMemberNum->setString(text.c_str());
}

void SeptMemberPage::refreshList() {
    m_pTableViewExt->m_uRowCount = unsigned(SeptDataManager::getInstance()->getMemberList().size());
    m_pTableViewExt->reloadData();
    showMemberCount();
}

NotificationHandlers<SeptMemberPage> SeptMemberPage::notifications() {
    return {on<kSeptMembers>(&SeptMemberPage::onSeptMembers), on<kNoSept>(&SeptMemberPage::onNoSept),
            on<kSeptQuit>(&SeptMemberPage::onSeptQuit)};
}

void SeptMemberPage::onSeptMembers() {
    hideLoading();
    refreshList();
}

void SeptMemberPage::onNoSept() {
    hideLoading();
    Notification::post<kOpenHomePage>();
}

void SeptMemberPage::onSeptQuit() {
    hideLoading();
    SeptDataManager::getInstance()->reset();
    Notification::post<kOpenHomePage>();
}

void SeptMemberPage::onClickBackBtn(CCObject*) { Notification::post<kOpenSeptMainPage>(); }

// The recruiting sentence naming the clan, in the chat's input box for the player to send.
void SeptMemberPage::onClickRecruitBtn(CCObject*) {
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    std::string text = QorvLanguage::getInstance()->getText(kRecruitText);
    if (sept) replaceSeptMarker(text, 1, sept->getName());
    ChatDialogManager::getInstance()->showChatDialogWithText(text.c_str());
}
