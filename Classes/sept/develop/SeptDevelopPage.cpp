#include "SeptDevelopPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "LoadingPage.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "SeptSenders.h"
#include "SeptChapterItem.h"
#include "SeptDataManager.h"
#include "SeptDetailInfo.h"
#include "SeptTaskDataManager.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "tools/CCBLoading.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

namespace {

const char* kSceneName = "SeptDevelopPage";
const int kRequestTimeout = 15;
const CCSize kCellSize(622, 155);

}  // namespace

CCScene* SeptDevelopPage::scene() { return BasePage::scene<SeptDevelopPage>(kSceneName); }

SeptDevelopPage::SeptDevelopPage()
    : BasePage("SeptDevelopPage", layoutFile(), {{"m_pTableViewExt", &m_pTableViewExt}, {"m_refeshBtn", &m_refeshBtn}},
               CallbackTable<SeptDevelopPage>({{"onClickRefreshBtn", &SeptDevelopPage::onClickRefreshBtn},
                                               {"onClickBackBtn", &SeptDevelopPage::onClickBackBtn}})) {}

bool SeptDevelopPage::onLoaded() {
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    refreshResetButton();
    reloadChapters();
    return true;
}

void SeptDevelopPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    SeptSenders::sendGetResetSeptTaskPrice();
}

void SeptDevelopPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

CCTableViewItem* SeptDevelopPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    SeptChapterItem* item = SeptChapterItem::createWithCCBI(SeptChapterItem::layoutFile());
    if (item) item->setImageLoader(&m_imageLoader);
    return item;
}

void SeptDevelopPage::refreshResetButton() {
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    m_refeshBtn->setEnabled(sept && sept->isRefreshTask());
}

void SeptDevelopPage::reloadChapters() {
    m_pTableViewExt->m_uRowCount = unsigned(SeptTaskDataManager::getInstance()->getChapterList().size());
    m_pTableViewExt->reloadData();
}

NotificationHandlers<SeptDevelopPage> SeptDevelopPage::notifications() {
    return {on<kInSept>(&SeptDevelopPage::onInSept), on<kNoSept>(&SeptDevelopPage::onNoSept),
            on<kSeptTasksChanged>(&SeptDevelopPage::onSeptTasksChanged),
            on<kSeptTasksMemberReset>(&SeptDevelopPage::onSeptTasksMemberReset)};
}

void SeptDevelopPage::onInSept() { refreshResetButton(); }

void SeptDevelopPage::onNoSept() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    Notification::post<kOpenHomePage>();
}

void SeptDevelopPage::onSeptTasksChanged() { reloadChapters(); }

void SeptDevelopPage::onSeptTasksMemberReset() { m_pTableViewExt->reloadData(); }

void SeptDevelopPage::onClickRefreshBtn(CCObject*) {
    SeptSenders::sendMemberResetSeptTask();
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

void SeptDevelopPage::onClickBackBtn(CCObject*) { Notification::post<kOpenSeptMainPage>(); }
