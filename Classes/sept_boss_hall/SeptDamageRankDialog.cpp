#include "SeptDamageRankDialog.h"

#include "BossBattleSort.h"
#include "CallbackTable.h"
#include "DataManager.h"
#include "LoadingPage.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "SeptWarSenders.h"
#include "SeptBossBattleDataManager.h"
#include "SeptDamageRankItem.h"
#include "SeptMarkers.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCDialogStack.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

namespace {

const int kRequestTimeout = 15;
const CCSize kCellSize(560, 150);
const unsigned kOwnLineText = 40054;
const unsigned kAwardRuleText = 40056;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

}  // namespace

SeptDamageRankDialog::SeptDamageRankDialog()
    : LayoutOwner("SeptDamageRankDialog",
                  {{"m_pTableViewExt", &m_pTableViewExt},
                   {"m_pLabelDesc1", &m_pLabelDesc1},
                   {"m_pLabelDesc2", &m_pLabelDesc2},
                   {"m_pLabelDesc3", &m_pLabelDesc3}},
                  {{"onClickCloseBtn", &SeptDamageRankDialog::onClickCloseBtn}}),
      // Either boss's ranking; the dialog draws the one of its store.
      m_notifications(
          *this,
          {on<kSeptBossRanking>([](SeptDamageRankDialog& dialog) { dialog.onRanking(kSeptBossRanking); }),
           on<kWorldBossStatistics>([](SeptDamageRankDialog& dialog) { dialog.onRanking(kWorldBossStatistics); })},
          SubscriptionStart::kStopped) {}

void SeptDamageRankDialog::onClickCloseBtn(CCObject*) { close(); }

bool SeptDamageRankDialog::setupTable() {
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    m_pTableViewExt->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority);
    return true;
}

void SeptDamageRankDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    requestRanking();
}

void SeptDamageRankDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

void SeptDamageRankDialog::onRanking(int notification) {
    if (notification == rankingNotification()) refresh();
}

CCTableViewItem* SeptDamageRankDialog::createTableViewItem(CCTableViewExt*, unsigned int) {
    SeptDamageRankItem* item = SeptDamageRankItem::createWithCCBI(SeptDamageRankItem::layoutFile());
    if (item) item->setImageLoader(&m_imageLoader);
    return item;
}

void SeptDamageRankDialog::refresh() {
    m_pTableViewExt->m_uRowCount = rankingCount();
    m_pTableViewExt->reloadData();
    const BossBattleSort* own = findOwnEntry(DataManager::getInstance()->getRoleInfo().id);
    std::string line = text(kOwnLineText);
    replaceSeptMarker(line, 1, std::to_string(own ? own->getKillNum() : 0));
    replaceSeptMarker(line, 2, std::to_string(own ? own->getDamage() : 0));
    m_pLabelDesc1->setString(line.c_str());
    showDescriptions();
}

void SeptDamageRankDialog::requestRanking() { SeptWarSenders::sendGetSeptBossBattleStatic(); }

int SeptDamageRankDialog::rankingNotification() const { return kSeptBossRanking; }

unsigned SeptDamageRankDialog::rankingCount() const {
    return unsigned(SeptBossBattleDataManager::getInstance()->getFinalRankingCount());
}

const BossBattleSort* SeptDamageRankDialog::findOwnEntry(uint32_t roleId) const {
    return SeptBossBattleDataManager::getInstance()->findFinalRanking(roleId);
}

void SeptDamageRankDialog::showDescriptions() { m_pLabelDesc3->setString(text(kAwardRuleText).c_str()); }
