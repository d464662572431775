#include "BeautyRankItem.h"

#include <string>

#include "BeautyDataManager.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCLabelAtlasExt.h"

using namespace engine;

namespace {

const char* const kRankDigits = "mainresource/beauty/beauty_rank_num.png.mine";
const char* const kRankSuffix = "beauty_rank_th.png";
const unsigned kGlyphCount = 10;

CCSpriteFrame* frameNamed(const std::string& name) {
    return CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str());
}

}  // namespace

BeautyRankItem::BeautyRankItem()
    : LayoutOwner("BeautyRankItem",
                  {{"m_pSpriteRank", &m_pSpriteRank},
                   {"m_pLabelName", &m_pLabelName},
                   {"m_pLabelLoveNum", &m_pLabelLoveNum},
                   {"m_pLabelBeautyNumTTF", &m_pLabelBeautyNumTTF},
                   {"m_pLabelLevel", &m_pLabelLevel},
                   {"m_pSpriteBG", &m_pSpriteBG}},
                  {}) {}

float BeautyRankItem::suffixOffset(int rank, float numberWidth) {
    return rank <= 9 ? numberWidth + 5 : numberWidth - 5;
}

void BeautyRankItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    const BeautyRankRoleInfo* entry = BeautyDataManager::getInstance()->getRankRoleInfoAt(index);
    if (!entry) return;
    m_pSpriteBG->setVisible(index % 2 == 0);
    m_pLabelName->setString(entry->getName().c_str());
    m_pLabelLoveNum->setString(std::to_string(entry->getStar()).c_str());
    m_pLabelBeautyNumTTF->setString(std::to_string(entry->getBeautyNum()).c_str());
    m_pLabelLevel->setString(std::to_string(entry->getLevel()).c_str());
    showRank(int(entry->getRank()));
}

void BeautyRankItem::showRank(int rank) {
    m_pSpriteRank->setVisible(true);
    if (!m_pRankHolder) {
        m_pRankHolder = CCSprite::create();
        m_pRankHolder->setPosition(m_pSpriteRank->getPosition() + CCPoint(-20, 0));
        m_pSpriteRank->getParent()->addChild(m_pRankHolder);
    }
    m_pRankHolder->setVisible(false);
    if (rank >= 1 && rank <= 3) {
        if (CCSpriteFrame* frame = frameNamed("beauty_rank_top" + std::to_string(rank) + ".png"))
            m_pSpriteRank->setDisplayFrame(frame);
        return;
    }
    m_pRankHolder->setVisible(true);
    m_pRankHolder->removeAllChildrenWithCleanup(true);
    CCLabelAtlasExt* digits = CCLabelAtlasExt::create(std::to_string(rank).c_str(), kRankDigits, '0', kGlyphCount);
    if (digits) {
        digits->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_pRankHolder->addChild(digits);
    }
    const float width = digits ? digits->getContentSize().width : 0;
    if (CCSpriteFrame* frame = frameNamed(kRankSuffix)) {
        CCSprite* suffix = CCSprite::createWithSpriteFrame(frame);
        suffix->setPosition(CCPoint(suffixOffset(rank, width), 0));
        m_pRankHolder->addChild(suffix);
    }
    m_pSpriteRank->setVisible(false);
}
