#include "SeptAppointMemberListPage.h"

#include "AppointMemberItem.h"
#include "NotificationHandlers.h"
#include "CallbackTable.h"
#include "LoadingPage.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "SeptDataManager.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"
#include "tools/CCBLoading.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSceneName = "SeptAppointMemberListPage";
const int kRequestTimeout = 15;
const CCSize kCellSize(622, 155);

void hideLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}

}  // namespace

CCScene* SeptAppointMemberListPage::scene() { return BasePage::scene<SeptAppointMemberListPage>(kSceneName); }

SeptAppointMemberListPage::SeptAppointMemberListPage()
    : BasePage(
          "SeptAppointMemberListPage", layoutFile(), {{"m_pTableViewExt", &m_pTableViewExt}},
          CallbackTable<SeptAppointMemberListPage>({{"onClickBackBtn", &SeptAppointMemberListPage::onClickBackBtn}})) {}

bool SeptAppointMemberListPage::onLoaded() {
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    if (auto* position = dynamic_cast<CCInteger*>(SceneManager::getInstance()->getSceneParam1()))
        m_nTargetPosition = position->getValue();
    return true;
}

void SeptAppointMemberListPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    SeptDataManager::getInstance()->requestMemberList(brel::LIST_ALLMEMBER);
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

void SeptAppointMemberListPage::onExit() {
    m_notifications.stop();
    BasePage::onExit();
}

CCTableViewItem* SeptAppointMemberListPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    AppointMemberItem* item = AppointMemberItem::createWithCCBI(AppointMemberItem::layoutFile());
    if (!item) return nullptr;
    item->setImageLoader(&m_imageLoader);
    item->setTargetPosition(m_nTargetPosition);
    return item;
}

NotificationHandlers<SeptAppointMemberListPage> SeptAppointMemberListPage::notifications() {
    return {on<kSeptMembers>(&SeptAppointMemberListPage::onSeptMembers),
            on<kSeptPositionsChanged>(&SeptAppointMemberListPage::onSeptPositionsChanged),
            on<kNoSept>(&SeptAppointMemberListPage::onNoSept)};
}

void SeptAppointMemberListPage::onSeptMembers() {
    hideLoading();
    rebuildList();
}

void SeptAppointMemberListPage::onSeptPositionsChanged() { Notification::post<kOpenSeptAppointPage>(); }

void SeptAppointMemberListPage::onNoSept() {
    hideLoading();
    Notification::post<kOpenHomePage>();
}

void SeptAppointMemberListPage::rebuildList() {
    m_pTableViewExt->m_uRowCount = unsigned(SeptDataManager::getInstance()->getOrdinaryMembers().size());
    m_pTableViewExt->reloadData();
}

void SeptAppointMemberListPage::onClickBackBtn(CCObject*) { Notification::post<kOpenSeptAppointPage>(); }
