#pragma once

#include <cstdint>

#include "LayoutOwner.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

class BuddyRoleInfo;
class BuddySlotInfo;
class EquipmentInfo;
class KnightInfo;
class ZintTableView;
namespace engine {
class CCArray;
class CCLabelTTF;
class CCProgressTimer;
class CCSprite;
namespace extension {
class CCScale9Sprite;
}
}  // namespace engine

// Another player's line-up: the player's name, a strip of head cells (one per slot and a lock at
// the end) and, for the selected slot, the knight's card and its four equipment places. It opens
// empty and fills itself with the line-up that the server sends for a friend (1221) or a ranked
// player (1317).
class FriendLineupDialog : public LayoutOwner<FriendLineupDialog, CCDialog>,
                           public engine::extension::CCTableViewDelegate {
public:
    FriendLineupDialog();
    static const char* layoutFile() { return "ui_ccb/friend_information.ccbi"; }
    static const int kHeroListTag = 2;
    static const int kPictureTag = 10;
    static const int kPictureBackgroundTag = 11;

    // Opened over the running page, then the friend's line-up asked for.
    static FriendLineupDialog* openForFriend(uint32_t roleId);
    // Opened over the running page, then the ranked player's line-up asked for.
    static FriendLineupDialog* openForRankedPlayer(uint32_t roleId);
    // The experience bar's percentage: exp of the level's need, rounded up; a level that needs
    // nothing is full once there is any exp.
    static int expPercentage(int exp, int levelUpExp);
    ~FriendLineupDialog() override;

    bool initView();
    void onEnter() override;
    void onExit() override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}

    void showRole(BuddyRoleInfo* role);
    BuddyRoleInfo* getRole() const { return m_pRole; }
    engine::CCArray* getHeroCells() const { return m_pHeroCells; }
    ZintTableView* getHeroList() const { return m_pHeroList; }

private:
    // Hears kFriendRoleArrived, kArenaRoleLineUp.
    void onFriendRoleArrived(BuddyRoleInfo* role);
    void createHeroList();
    // One head cell of the list: a slot's knight, an empty slot, or the lock cell at the end.
    void createHeroCell(int tag, const engine::CCSize& listSize, KnightInfo* knight, bool locked);
    void selectHeroCell(unsigned index);
    void showSlot(const BuddySlotInfo* slot);
    void showKnight(KnightInfo* knight);
    void showExperience(KnightInfo* knight);
    void showCardPicture(KnightInfo* knight);
    void showEquipment(engine::CCSprite* place, EquipmentInfo* equipment);
    void clearEquipment(engine::CCSprite* place);
    void onClickCloseBtn(engine::CCObject* sender);
    void onClickLeftBtn(engine::CCObject* sender);
    void onClickRightBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelHeroName = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCLabelTTF* m_pLabelAttack = nullptr;
    engine::CCLabelTTF* m_pLabelDefence = nullptr;
    engine::CCLabelTTF* m_pLabelExp = nullptr;
    engine::CCSprite* m_pSpriteProcess = nullptr;
    engine::CCNode* m_pHeroListNode = nullptr;
    engine::CCNode* m_pCellNode = nullptr;
    engine::extension::CCScale9Sprite* m_pAvatarHead = nullptr;
    engine::CCSprite* m_pSpriteCountry = nullptr;
    engine::CCSprite* m_pSpriteStar = nullptr;
    engine::CCNode* m_pStarNodeList = nullptr;
    engine::CCSprite* m_pSpriteLighting = nullptr;
    engine::CCSprite* m_pSpriteWeapon = nullptr;
    engine::CCSprite* m_pSpriteArmor = nullptr;
    engine::CCSprite* m_pSpriteHorse = nullptr;
    engine::CCSprite* m_pSpriteBook = nullptr;

    BuddyRoleInfo* m_pRole = nullptr;
    engine::CCArray* m_pHeroCells = nullptr;
    ZintTableView* m_pHeroList = nullptr;
    engine::CCProgressTimer* m_pExpBar = nullptr;
    CCAsynImageLoader m_imageLoader;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<FriendLineupDialog> notifications();
    NotificationSubscription<FriendLineupDialog> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
