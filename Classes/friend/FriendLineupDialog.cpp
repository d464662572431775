#include "FriendLineupDialog.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "BuddyRoleInfo.h"
#include "BuddySlotInfo.h"
#include "CardAttributeUnit.h"
#include "CoreTableRecords.h"
#include "EquipmentInfo.h"
#include "NodeCentre.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "KnightInfo.h"
#include "LineupHeadCell.h"
#include "LoadingPage.h"
#include "NotificationIds.h"
#include "FriendSenders.h"
#include "cocoa/CCArray.h"
#include "com/ZintTableView.h"
#include "label_nodes/CCLabelTTF.h"
#include "misc_nodes/CCProgressTimer.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrame.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCDialogStack.h"
#include "tools/CCTableViewExt.h"

#include <string>
#include <utility>

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kCellFrame = "home_head_cell.png";
const int kStarCount = 5;
const float kLightingScale = 0.96f;
const CCPoint kLightingOffset(-8, -10);

std::string range(int low, int high) { return std::to_string(low) + "-" + std::to_string(high); }

CCSprite* childSprite(CCNode* holder, int tag, int z, const CCPoint& position) {
    if (CCSprite* child = dynamic_cast<CCSprite*>(holder->getChildByTag(tag))) return child;
    CCSprite* child = CCSprite::create();
    child->setPosition(position);
    holder->addChild(child, z, tag);
    return child;
}

void setFrame(CCSprite* sprite, const std::string& name) {
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str()))
        sprite->setDisplayFrame(frame);
}

int basePriority() { return CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority; }

}  // namespace

FriendLineupDialog::FriendLineupDialog()
    : LayoutOwner("FriendLineupDialog",
                  {{"m_pLabelName", &m_pLabelName},
                   {"m_pLabelHeroName", &m_pLabelHeroName},
                   {"m_pLabelLevel", &m_pLabelLevel},
                   {"m_pLabelAttack", &m_pLabelAttack},
                   {"m_pLabelDefence", &m_pLabelDefence},
                   {"m_pLabelExp", &m_pLabelExp},
                   {"m_pSpriteProcess", &m_pSpriteProcess},
                   {"m_pHeroListNode", &m_pHeroListNode},
                   {"m_pCellNode", &m_pCellNode},
                   {"m_pAvatarHead", &m_pAvatarHead},
                   {"m_pSpriteCountry", &m_pSpriteCountry},
                   {"m_pSpriteStar", &m_pSpriteStar},
                   {"m_pStarNodeList", &m_pStarNodeList},
                   {"m_pSpriteLighting", &m_pSpriteLighting},
                   {"m_pSpriteWeapon", &m_pSpriteWeapon},
                   {"m_pSpriteArmor", &m_pSpriteArmor},
                   {"m_pSpriteHorse", &m_pSpriteHorse},
                   {"m_pSpriteBook", &m_pSpriteBook}},
                  {{"onClickCloseBtn", &FriendLineupDialog::onClickCloseBtn},
                   {"onClickLeftBtn", &FriendLineupDialog::onClickLeftBtn},
                   {"onClickRightBtn", &FriendLineupDialog::onClickRightBtn}}) {}

FriendLineupDialog* FriendLineupDialog::openForFriend(uint32_t roleId) {
    FriendLineupDialog* dialog = createWithCCBI(layoutFile());
    if (!dialog || !dialog->initView()) return nullptr;
    dialog->show();
    FriendSenders::sendGetFriendRole(roleId);
    return dialog;
}

FriendLineupDialog* FriendLineupDialog::openForRankedPlayer(uint32_t roleId) {
    FriendLineupDialog* dialog = createWithCCBI(layoutFile());
    if (!dialog || !dialog->initView()) return nullptr;
    dialog->show();
    FriendSenders::sendGetArenaRoleLineUp(roleId);
    return dialog;
}

int FriendLineupDialog::expPercentage(int exp, int levelUpExp) {
    if (levelUpExp <= 0) return exp > 0 ? 100 : 0;
    const long long scaled = static_cast<long long>(exp) * 100;
    const long long percent = (scaled + levelUpExp - 1) / levelUpExp;
    return int(percent < 0 ? 0 : percent > 100 ? 100 : percent);
}

FriendLineupDialog::~FriendLineupDialog() {
    CC_SAFE_RELEASE(m_pRole);
    CC_SAFE_RELEASE(m_pHeroCells);
}

bool FriendLineupDialog::initView() {
    for (CCLabelTTF* label :
         {m_pLabelName, m_pLabelHeroName, m_pLabelLevel, m_pLabelAttack, m_pLabelExp, m_pLabelDefence})
        label->setString("");
    m_pSpriteCountry->setVisible(false);
    m_pStarNodeList->setVisible(false);
    m_pSpriteLighting->setScale(kLightingScale);
    return true;
}

void FriendLineupDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
}

void FriendLineupDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

NotificationHandlers<FriendLineupDialog> FriendLineupDialog::notifications() {
    return {on<kFriendRoleArrived>(&FriendLineupDialog::onFriendRoleArrived),
            on<kArenaRoleLineUp>(&FriendLineupDialog::onFriendRoleArrived)};
}

void FriendLineupDialog::onFriendRoleArrived(BuddyRoleInfo* role) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    if (role) showRole(role);
}

void FriendLineupDialog::showRole(BuddyRoleInfo* role) {
    role->retain();
    CC_SAFE_RELEASE(m_pRole);
    m_pRole = role;
    m_pLabelName->setString(role->getName().c_str());
    createHeroList();
    if (role->getSlotCount() > 0) showSlot(role->getSlotAt(0));
    selectHeroCell(0);
}

void FriendLineupDialog::createHeroList() {
    m_pSpriteLighting->removeFromParentAndCleanup(true);
    m_pHeroListNode->removeAllChildrenWithCleanup(true);
    m_pHeroList = nullptr;
    CC_SAFE_RELEASE(m_pHeroCells);
    m_pHeroCells = CCArray::create();
    m_pHeroCells->retain();

    const CCSize listSize = m_pHeroListNode->getContentSize();
    const size_t count = m_pRole->getSlotCount();
    for (size_t i = 0; i < count; ++i)
        createHeroCell(int(i) + 1, listSize, m_pRole->getSlotAt(i)->getKnightInfo(), false);
    createHeroCell(int(count) + 1, listSize, nullptr, true);

    const CCSize cellSize = m_pCellNode->getContentSize();
    m_pHeroList =
        ZintTableView::create(kCCScrollViewDirectionHorizontal, listSize, CCSize(cellSize.width + 2, cellSize.height),
                              m_pHeroCells, kCCTableViewFillTopDown);
    m_pHeroList->setTouchPriority(basePriority());
    m_pHeroList->getTableView()->setDelegate(this);
    m_pHeroListNode->addChild(m_pHeroList, 1, kHeroListTag);
    LineupHeadCell::blinkEmptySlots(m_pHeroCells);
}

void FriendLineupDialog::createHeroCell(int tag, const CCSize& listSize, KnightInfo* knight, bool locked) {
    LineupHeadCell::append(m_pHeroCells, kCellFrame, tag, listSize, knight, locked, &m_imageLoader, nullptr, nullptr);
}

void FriendLineupDialog::selectHeroCell(unsigned index) {
    if (!m_pHeroCells || index >= m_pHeroCells->count()) return;
    CCNode* cell = static_cast<CCNode*>(m_pHeroCells->objectAtIndex(index));
    m_pSpriteLighting->removeFromParentAndCleanup(false);
    m_pSpriteLighting->stopAllActions();
    m_pSpriteLighting->setAnchorPoint(CCPoint(0, 0));
    LineupHeadCell::blinkForever(m_pSpriteLighting);
    m_pSpriteLighting->setPosition(kLightingOffset);
    cell->addChild(m_pSpriteLighting);
}

void FriendLineupDialog::tableCellTouched(CCTableView*, CCTableViewCell* cell) {
    const unsigned index = cell->getIdx();
    if (!m_pRole || index >= m_pRole->getSlotCount()) return;
    selectHeroCell(index);
    showSlot(m_pRole->getSlotAt(index));
}

void FriendLineupDialog::showSlot(const BuddySlotInfo* slot) {
    if (KnightInfo* knight = slot->getKnightInfo()) showKnight(knight);
    const std::pair<CCSprite*, EquipmentInfo*> places[] = {{m_pSpriteWeapon, slot->getWeaponInfo()},
                                                           {m_pSpriteArmor, slot->getArmorInfo()},
                                                           {m_pSpriteHorse, slot->getHorseInfo()},
                                                           {m_pSpriteBook, slot->getBookInfo()}};
    for (const auto& [place, equipment] : places) {
        if (equipment && equipment->cfg)
            showEquipment(place, equipment);
        else
            clearEquipment(place);
    }
}

void FriendLineupDialog::showKnight(KnightInfo* knight) {
    const HeroCfg* hero = dynamic_cast<const HeroCfg*>(knight->cfg);
    if (!hero) return;
    m_pLabelHeroName->setString(hero->name.c_str());
    m_pLabelAttack->setString(range(knight->getMinAttack(), knight->getMaxAttack()).c_str());
    m_pLabelDefence->setString(range(knight->getMinDefend(), knight->getMaxDefend()).c_str());
    m_pLabelLevel->setString(std::to_string(knight->level).c_str());
    showExperience(knight);
    showCardPicture(knight);

    m_pSpriteCountry->setVisible(true);
    setFrame(m_pSpriteCountry, CardAttributeUnit::getFactionBigSpriteName(hero));
    const int reincarnation = knight->getReincarnateIcon();
    m_pSpriteStar->setVisible(reincarnation >= 1);
    if (reincarnation >= 1) setFrame(m_pSpriteStar, CardAttributeUnit::getReincarnateLevelBigSpriteName(reincarnation));
    m_pStarNodeList->setVisible(true);
    for (int star = 1; star <= kStarCount; ++star)
        if (CCNode* mark = m_pStarNodeList->getChildByTag(star)) mark->setVisible(star <= hero->star);
}

// The bar is made once, in the place of the bar's sprite, with the exp text drawn over it.
void FriendLineupDialog::showExperience(KnightInfo* knight) {
    if (!m_pExpBar) {
        CCNode* parent = m_pSpriteProcess->getParent();
        const CCPoint place = m_pSpriteProcess->getPosition();
        m_pSpriteProcess->retain();
        m_pSpriteProcess->removeFromParentAndCleanup(false);
        m_pExpBar = CCProgressTimer::create(m_pSpriteProcess);
        m_pSpriteProcess->release();
        m_pExpBar->setPosition(place);
        m_pExpBar->setType(kCCProgressTimerTypeBar);
        m_pExpBar->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_pExpBar->setBarChangeRate(CCPoint(1, 0));
        m_pExpBar->setMidpoint(CCPoint(0, 0));
        parent->addChild(m_pExpBar);
        m_pLabelExp->retain();
        m_pLabelExp->removeFromParentAndCleanup(false);
        parent->addChild(m_pLabelExp);
        m_pLabelExp->release();
    }
    const int levelUpExp = knight->getLevelUpExp();
    m_pExpBar->setPercentage(float(expPercentage(knight->exp, levelUpExp)));
    m_pLabelExp->setString((std::to_string(knight->exp) + "/" + std::to_string(levelUpExp)).c_str());
}

void FriendLineupDialog::showCardPicture(KnightInfo* knight) {
    const CCPoint centre = centreOf(m_pAvatarHead);
    CCSprite* background = childSprite(m_pAvatarHead, kPictureBackgroundTag, -1, centre);
    CCSprite* picture = childSprite(m_pAvatarHead, kPictureTag, -1, centre);
    m_imageLoader.loadImage(CardAttributeUnit::getCardBgByStar(knight->cfg->star), background, true, nullptr, nullptr);
    m_imageLoader.loadImage(knight->cfg->pic_path, picture, true, nullptr, nullptr);
}

void FriendLineupDialog::clearEquipment(CCSprite* place) { place->removeChildByTag(kPictureTag, true); }

// The background is made once but takes each equipment's own star: a place kept from another slot
// would otherwise frame the new equipment in the old one's colour.
void FriendLineupDialog::showEquipment(CCSprite* place, EquipmentInfo* equipment) {
    CCSprite* icon = childSprite(place, kPictureTag, 1, centreOf(place));
    const std::string frameName = CardAttributeUnit::getSmallCardBgByStar(equipment->cfg->star);
    CCSprite* background = dynamic_cast<CCSprite*>(icon->getChildByTag(kPictureBackgroundTag));
    if (!background) {
        background = CCSprite::createWithSpriteFrameName(frameName.c_str());
        if (background) {
            background->setPosition(centreOf(background));
            icon->addChild(background, -1, kPictureBackgroundTag);
        }
    } else {
        setFrame(background, frameName);
        background->setPosition(centreOf(background));
    }
    m_imageLoader.loadImage(equipment->cfg->icon_path, icon, true, nullptr, nullptr);
}

void FriendLineupDialog::onClickCloseBtn(CCObject*) { close(); }

void FriendLineupDialog::onClickLeftBtn(CCObject*) {
    if (m_pHeroList) CCTableViewExt::scrollByCells(m_pHeroList->getTableView(), -1, true, 0.25f);
}

void FriendLineupDialog::onClickRightBtn(CCObject*) {
    if (m_pHeroList) CCTableViewExt::scrollByCells(m_pHeroList->getTableView(), 1, true, 0.25f);
}
