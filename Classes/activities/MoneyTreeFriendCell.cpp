#include "MoneyTreeFriendCell.h"

#include "BuddyDataManager.h"
#include "NotificationHandlers.h"
#include "BuddyInfo.h"
#include "CardAttributeUnit.h"
#include "ChildSprite.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "NotificationIds.h"
#include "RoleInfo.h"
#include "RoleMoneyTreeDataManager.h"
#include "RoleMoneyTreeInfo.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"

#include <string>

using namespace engine;

namespace {

const int kNoSignCount = 2;

uint32_t playerId() { return uint32_t(DataManager::getInstance()->getRoleInfo().id); }

}  // namespace

MoneyTreeFriendCell::MoneyTreeFriendCell()
    : LayoutOwner("MoneyTreeFriendCell",
                  {{"m_pAvatarBtn", &m_pAvatarBtn}, {"m_pLabelName", &m_pLabelName}, {"m_pSpriteSign", &m_pSpriteSign}},
                  {}) {}

void MoneyTreeFriendCell::onEnter() {
    CCNode::onEnter();
    m_notifications.start();
}

void MoneyTreeFriendCell::onExit() {
    CCNode::onExit();
    m_notifications.stop();
}

bool MoneyTreeFriendCell::showsSign(const RoleMoneyTreeInfo& tree, uint32_t player) {
    return tree.getCurDayWaterCount() != kNoSignCount && tree.canWater(player);
}

void MoneyTreeFriendCell::refreshSign() {
    RoleMoneyTreeInfo* tree = RoleMoneyTreeDataManager::getInstance()->findMoneyTreeInfoByRoleId(m_nRoleId);
    if (tree) m_pSpriteSign->setVisible(showsSign(*tree, playerId()));
}

void MoneyTreeFriendCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    BuddyDataManager::Entry buddy = BuddyDataManager::getInstance()->getBuddyAt(index);
    setBuddy(buddy.get());
    if (buddy) refreshSign();
}

void MoneyTreeFriendCell::setBuddy(const BuddyInfo* buddy) {
    if (!buddy) return;
    m_nRoleId = uint32_t(buddy->getId());
    m_pLabelName->setString(buddy->getName().c_str());
    showAvatar(buddy->getFirstHeroInfoId());
}

NotificationHandlers<MoneyTreeFriendCell> MoneyTreeFriendCell::notifications() {
    return {on<kMoneyTreesReported>(&MoneyTreeFriendCell::onMoneyTreesReported)};
}

void MoneyTreeFriendCell::onMoneyTreesReported() { refreshSign(); }

void MoneyTreeFriendCell::showAvatar(int heroId) {
    CCSprite* holder = childSpriteOf(m_pAvatarBtn, kHolderTag, true);
    const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(unsigned(heroId));
    if (!m_pImageLoader || !hero) return;
    CCSprite* frame = childSpriteOf(holder, kHolderFrameTag, false);
    const std::string frameName = CardAttributeUnit::getSmallCardBgByStar(hero->star);
    if (CCSpriteFrame* found = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str()))
        frame->setDisplayFrame(found);
    const CCSize frameSize = frame->getContentSize();
    frame->setPosition(CCPoint(frameSize.width * 0.5f, frameSize.height * 0.5f));
    m_pImageLoader->loadImage(hero->icon_path, holder, true, nullptr, nullptr);
}
