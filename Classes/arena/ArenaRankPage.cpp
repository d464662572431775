#include "ArenaRankPage.h"

#include "ArenaArrow.h"
#include "NotificationHandlers.h"
#include "ArenaDataManager.h"
#include "ArenaRankItem.h"
#include "CallbackTable.h"
#include "LoadingPage.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "ArenaSenders.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

namespace {

const char* const kSceneName = "ArenaRankPage";
const char* const kOwner = "ArenaRankPage";
const char* const kSheet = "ui_arean.plist";
const CCSize kCellSize(624, 150);
const int kRequestTimeout = 15;

void hideLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}

}  // namespace

CCScene* ArenaRankPage::scene() { return BasePage::scene<ArenaRankPage>(kSceneName); }

ArenaRankPage::~ArenaRankPage() { CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet); }

ArenaRankPage::ArenaRankPage()
    : BasePage(kOwner, layoutFile(), {{"m_pArrow", &m_pArrow}, {"m_pLightArrow", &m_pLightArrow}},
               CallbackTable<ArenaRankPage>({{"onClickArrowItem", &ArenaRankPage::onClickArrowItem}})) {}

bool ArenaRankPage::onLoaded() {
    m_pTableView = dynamic_cast<CCTableViewExt*>(getRootNode()->getChildByTag(kTableTag));
    if (m_pTableView) {
        m_pTableView->m_pExtDelegate = this;
        m_pTableView->m_tCellSize = kCellSize;
        ArenaSenders::sendGetRanking();
        if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    }
    runArenaArrowAnimation(m_pArrow, m_pLightArrow);
    return true;
}

void ArenaRankPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
}

void ArenaRankPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
    hideLoading();
}

CCTableViewItem* ArenaRankPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    ArenaRankItem* item = ArenaRankItem::createWithCCBI(rowLayoutFile());
    if (item) item->setImageLoader(&m_imageLoader);
    return item;
}

NotificationHandlers<ArenaRankPage> ArenaRankPage::notifications() {
    return {on<kArenaRankingChanged>(&ArenaRankPage::onArenaRankingChanged)};
}

void ArenaRankPage::onArenaRankingChanged() {
    if (!m_pTableView) return;
    m_pTableView->m_uRowCount = unsigned(ArenaDataManager::getInstance()->getRankingList()->size());
    m_pTableView->reloadData();
    hideLoading();
}

void ArenaRankPage::onClickArrowItem(CCObject*) { Notification::post<kOpenArenaPage>(); }
