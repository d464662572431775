#pragma once

#include <cstdint>

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCTableViewItem.h"

class BuddyInfo;
class CCAsynImageLoader;
class RoleMoneyTreeInfo;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One friend beside the money tree: the friend's head, name and the sign that the player may
// water the friend's tree now.
class MoneyTreeFriendCell : public LayoutOwner<MoneyTreeFriendCell, CCTableViewItem> {
public:
    MoneyTreeFriendCell();
    static const int kHolderTag = 100, kHolderFrameTag = 200;

    void onEnter() override;
    void onExit() override;
    void updateItem(CCTableViewExt* table, unsigned int index) override;

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void setBuddy(const BuddyInfo* buddy);
    uint32_t getRoleId() const { return m_nRoleId; }
    engine::CCSprite* getSign() const { return m_pSpriteSign; }

    // The player may water it now, and its count is not 2.
    static bool showsSign(const RoleMoneyTreeInfo& tree, uint32_t playerId);

private:
    // Hears kMoneyTreesReported.
    void onMoneyTreesReported();
    void showAvatar(int heroId);
    void refreshSign();

    engine::CCMenuItem* m_pAvatarBtn = nullptr;
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCSprite* m_pSpriteSign = nullptr;
    uint32_t m_nRoleId = 0;
    CCAsynImageLoader* m_pImageLoader = nullptr;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<MoneyTreeFriendCell> notifications();
    NotificationSubscription<MoneyTreeFriendCell> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
