#include "WorldBossDamageRankDialog.h"

#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "WorldBossSenders.h"
#include "WorldBossManager.h"
#include "label_nodes/CCLabelTTF.h"

namespace {

const unsigned kTopGroupText = 45072;
const unsigned kSoulText = 45073;

}  // namespace

CCTableViewItem* WorldBossDamageRankDialog::createTableViewItem(CCTableViewExt*, unsigned int) {
    WorldBossDamageRankItem* item = WorldBossDamageRankItem::createWithCCBI(SeptDamageRankItem::layoutFile());
    if (item) item->setImageLoader(&m_imageLoader);
    return item;
}

void WorldBossDamageRankDialog::requestRanking() { WorldBossSenders::sendGetWorldBossBattleStatic(); }

int WorldBossDamageRankDialog::rankingNotification() const { return kWorldBossStatistics; }

unsigned WorldBossDamageRankDialog::rankingCount() const {
    return WorldBossManager::getInstance()->getFinalRankingCount();
}

const BossBattleSort* WorldBossDamageRankDialog::findOwnEntry(uint32_t roleId) const {
    return WorldBossManager::getInstance()->findFinalRanking(roleId);
}

void WorldBossDamageRankDialog::showDescriptions() {
    QorvLanguage* language = QorvLanguage::getInstance();
    m_pLabelDesc2->setString(language->getText(kTopGroupText).c_str());
    m_pLabelDesc3->setString(language->getText(kSoulText).c_str());
}

const BossBattleSort* WorldBossDamageRankItem::entryAt(unsigned int index) const {
    return WorldBossManager::getInstance()->getFinalRanking(index);
}
