#include "SeptTechnologyPage.h"

#include "CallbackTable.h"
#include "LoadingPage.h"
#include "Notification.h"
#include "NotificationHandlers.h"
#include "NotificationIds.h"
#include "SeptWarSenders.h"
#include "SeptTechnologyDataManager.h"
#include "SeptTechnologyItem.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSceneName = "SeptTechnologyPage";
const char* kSheet = "ui_sept_technology.plist";
const int kRequestTimeout = 15;
const CCSize kCellSize(624, 190);

}  // namespace

CCScene* SeptTechnologyPage::scene() { return BasePage::scene<SeptTechnologyPage>(kSceneName); }

SeptTechnologyPage::SeptTechnologyPage()
    : BasePage("SeptTechnologyPage", layoutFile(), {{"m_pTableViewExt", &m_pTableViewExt}},
               CallbackTable<SeptTechnologyPage>({{"onClickBackBtn", &SeptTechnologyPage::onClickBackBtn}})) {}

SeptTechnologyPage::~SeptTechnologyPage() {
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

bool SeptTechnologyPage::onLoaded() {
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    m_pTableViewExt->setContentOffset(CCPoint(0, 0), false);
    return true;
}

void SeptTechnologyPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    SeptWarSenders::sendGetSeptTechnologyList();
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

void SeptTechnologyPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

CCTableViewItem* SeptTechnologyPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    SeptTechnologyItem* item = SeptTechnologyItem::createWithCCBI(SeptTechnologyItem::layoutFile());
    if (item) item->setImageLoader(&m_imageLoader);
    return item;
}

NotificationHandlers<SeptTechnologyPage> SeptTechnologyPage::notifications() {
    return {on<kSeptTechnologies>(&SeptTechnologyPage::onSeptTechnologies),
            on<kSeptBossOpened>(&SeptTechnologyPage::reloadRows)};
}

void SeptTechnologyPage::onSeptTechnologies(SeptTechnologyDataManager* technologies) {
    if (!technologies) return;
    const CCPoint offset = m_pTableViewExt->getContentOffset();
    showRows(*technologies);
    if (m_bShownOnce)
        m_pTableViewExt->setContentOffset(offset, false);
    else
        m_bShownOnce = true;
}

void SeptTechnologyPage::reloadRows() { showRows(*SeptTechnologyDataManager::getInstance()); }

void SeptTechnologyPage::showRows(const SeptTechnologyDataManager& technologies) {
    m_pTableViewExt->m_uRowCount = unsigned(technologies.getCount());
    m_pTableViewExt->reloadData();
}

void SeptTechnologyPage::onClickBackBtn(CCObject*) { Notification::post<kOpenSeptMainPage>(); }
