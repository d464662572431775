#include "ArenaRoleItem.h"

#include "ArenaDataManager.h"
#include "CallbackTable.h"
#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "ArenaSenders.h"
#include "ItemSenders.h"
#include "ShopRebateModule.h"
#include "UseItemDialog.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"

#include <string>

using namespace engine;

namespace {

const unsigned kRankText = 17004;
const unsigned kBetterRankText = 17023;
const unsigned kNoUsesLeftText = 99940;
const int kChallengeItem = 3009;
const int kRequestTimeout = 15;

std::string number(int value) { return std::to_string(value); }

}  // namespace

ArenaRoleItem::ArenaRoleItem()
    : LayoutOwner("ArenaRoleItem",
                  {{"m_pLabelName", &m_pLabelName},
                   {"m_pLabelLevel", &m_pLabelLevel},
                   {"m_pLabelRank", &m_pLabelRank},
                   {"m_pLabelWinExp", &m_pLabelWinExp},
                   {"m_pLabelWinMoney", &m_pLabelWinMoney},
                   {"m_pSpriteHead", &m_pSpriteHead},
                   {"m_pWinInfo", &m_pWinInfo}},
                  {{"onClickChallengeBtn", &ArenaRoleItem::onClickChallengeBtn}}) {}

void ArenaRoleItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    refresh();
}

void ArenaRoleItem::refresh() {
    ArenaDataManager* arena = ArenaDataManager::getInstance();
    const unsigned index = unsigned(getRowIndex());
    const std::vector<PreviewKnightInfo>* knights = arena->getOpponentKnightList();
    if (index < knights->size()) showAvatar(int((*knights)[index].getKnightInfoId()));
    const std::vector<ArenaRoleInfo>* opponents = arena->getOpponentList();
    if (index >= opponents->size()) return;
    const ArenaRoleInfo& opponent = (*opponents)[index];
    m_pLabelName->setString(opponent.getName().c_str());
    m_pLabelLevel->setString(number(opponent.getLevel()).c_str());
    const std::string rank = number(opponent.getRank());
    m_pLabelRank->setString(QorvLanguage::getInstance()->getTextWithStrings(kRankText, {rank.c_str()}).c_str());
    m_pLabelWinMoney->setString(number(opponent.getWinMoney()).c_str());
    m_pLabelWinExp->setString(number(opponent.getWinExp()).c_str());
    m_pWinInfo->setVisible(unsigned(opponent.getId()) != DataManager::getInstance()->getRoleInfo().id);
}

void ArenaRoleItem::showAvatar(int heroId) {
    const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(unsigned(heroId));
    if (!hero || !m_pImageLoader) return;
    m_pImageLoader->loadImage(hero->icon_path, m_pSpriteHead, true, nullptr, nullptr);
    CCSprite* frame = dynamic_cast<CCSprite*>(m_pSpriteHead->getChildByTag(kStarFrameTag));
    if (!frame) {
        frame = CCSprite::create();
        m_pSpriteHead->addChild(frame, -1, kStarFrameTag);
    }
    const std::string name = CardAttributeUnit::getSmallCardBgByStar(hero->star);
    if (CCSpriteFrame* star = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str()))
        frame->setDisplayFrame(star);
    const CCSize size = frame->getContentSize();
    frame->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
}

// Without challenges left the row offers the challenge item instead.
void ArenaRoleItem::onClickChallengeBtn(CCObject*) {
    ArenaDataManager* arena = ArenaDataManager::getInstance();
    if (arena->getArenaInfo()->getRemainingCount() == 0) {
        if (UseItemDialog* dialog = UseItemDialog::createWithCCBI(UseItemDialog::layoutFile()))
            dialog->showWithItem(kChallengeItem, this, menu_selector(ArenaRoleItem::useChallengeItem));
        return;
    }
    const std::vector<ArenaRoleInfo>* opponents = arena->getOpponentList();
    const unsigned index = unsigned(getRowIndex());
    if (index >= opponents->size()) return;
    const ArenaRoleInfo& opponent = (*opponents)[index];
    if (unsigned(arena->getArenaInfo()->getRank()) < unsigned(opponent.getRank()))
        return showMessageTips(QorvLanguage::getInstance()->getText(kBetterRankText).c_str());
    ArenaSenders::sendArena(unsigned(opponent.getId()));
}

void ArenaRoleItem::useChallengeItem(CCObject*) {
    DataManager::Item item = DataManager::getInstance()->findItemByInfoId(kChallengeItem);
    if (!item) return;
    if (!ShopRebateModule::getInstance()->canUseItem(item.get())) {
        showMessageTips(QorvLanguage::getInstance()->getText(kNoUsesLeftText).c_str());
        return;
    }
    ItemSenders::sendUseItem(item->id);
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}
