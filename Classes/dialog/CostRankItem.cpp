#include "CostRankItem.h"

#include <string>

#include "CostRankDataManager.h"
#include "CostRankRoleInfo.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCLabelAtlasExt.h"

using namespace engine;

namespace {

const char* const kTopFrames[] = {"beauty_rank_top1.png", "beauty_rank_top2.png", "beauty_rank_top3.png"};
const char* const kDigits = "mainresource/beauty/beauty_rank_num.png.mine";

}  // namespace

// The row shows what of it the layout has.
CostRankItem::CostRankItem()
    : LayoutOwner(
          "CostRankItem",
          {PageMember::optional("m_pLabelName", &m_pLabelName), PageMember::optional("m_pSpriteRank", &m_pSpriteRank),
           PageMember::optional("m_pLabelLevel", &m_pLabelLevel), PageMember::optional("m_pLabelGold", &m_pLabelGold),
           PageMember::optional("m_pSpriteBG", &m_pSpriteBG)},
          {}) {}

void CostRankItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    const CostRankDataManager::Entry record = CostRankDataManager::getInstance()->getItem(index);
    if (m_pSpriteBG) m_pSpriteBG->setVisible(index % 2 == 0);
    if (!record) return;
    if (m_pLabelName) m_pLabelName->setString(record->getName().c_str());
    if (m_pLabelLevel) m_pLabelLevel->setString(std::to_string(record->getLevel()).c_str());
    if (m_pLabelGold) m_pLabelGold->setString(std::to_string(record->getCostGold()).c_str());
    setRank(record->getRank());
}

void CostRankItem::setRank(uint32_t rank) {
    if (!m_pSpriteRank) return;
    m_pSpriteRank->setVisible(true);
    if (!m_pRankNumber && m_pSpriteRank->getParent()) {
        m_pRankNumber = CCSprite::create();
        m_pRankNumber->setPosition(m_pSpriteRank->getPosition() + CCPoint(-20, 0));
        m_pSpriteRank->getParent()->addChild(m_pRankNumber);
    }
    if (m_pRankNumber) m_pRankNumber->setVisible(false);
    if (rank >= 1 && rank <= 3) {
        m_pSpriteRank->initWithSpriteFrameName(kTopFrames[rank - 1]);
        return;
    }
    if (!m_pRankNumber) return;
    m_pRankNumber->setVisible(true);
    m_pRankNumber->removeAllChildrenWithCleanup(true);
    CCLabelAtlasExt* digits = CCLabelAtlasExt::create(std::to_string(rank).c_str(), kDigits, '0', 10);
    const float width = digits ? digits->getContentSize().width : 0;
    if (digits) {
        digits->setAnchorPoint(CCPoint(0.5f, 0.5f));
        digits->setPosition(CCPointZero);
        m_pRankNumber->addChild(digits);
    }
    CCSprite* th = CCSprite::createWithSpriteFrameName("beauty_rank_th.png");
    if (th) {
        th->setPosition(CCPoint(rank <= 9 ? width + 5 : width - 5, 0));
        m_pRankNumber->addChild(th);
    }
    m_pSpriteRank->setVisible(false);
}
