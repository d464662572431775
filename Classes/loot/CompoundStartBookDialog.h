#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

class CCTimerLabelTTF;
class ItemInfo;
namespace engine {
class CCInteger;
class CCDictionary;
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// Shown when the server has accepted the start of a book compound: the compound's length, the
// player's own war-free shield time left and a shield item to use at once (when one is held) or
// to buy (item 110).
class CompoundStartBookDialog : public LayoutOwner<CompoundStartBookDialog, CCDialog> {
public:
    CompoundStartBookDialog();
    static constexpr int kBoughtItem = 110;
    static constexpr int kCompoundSeconds = 3600;

    // Shows the dialog on the running scene and fills it; null offers item 110.
    void showWithItem(const ItemInfo* item);

    void onEnter() override;
    void onExit() override;

    void onClickUseBtn(engine::CCObject* sender);
    void onClickCloseBtn(engine::CCObject* sender);
    void onClickBuyItem(engine::CCObject* sender);

    const ItemInfo* getShownItem() const { return m_pItem; }

private:
    // Hears kRemainingDurations.
    void onRemainingDurations(engine::CCDictionary* first);
    // Hears kItemPurchased.
    void onItemPurchased(engine::CCInteger* result);
    void showHeld(const ItemInfo* item);

    engine::CCLabelTTF* m_pLabelDesc1 = nullptr;
    engine::CCLabelTTF* m_pLabelDesc2 = nullptr;
    engine::CCLabelTTF* m_pLabelItemName = nullptr;
    engine::CCLabelTTF* m_pLabelPrice = nullptr;
    engine::CCLabelTTF* m_pLabelItemNum = nullptr;
    engine::CCSprite* m_pSpriteAvatar = nullptr;
    engine::CCMenuItem* m_pUseBtn = nullptr;
    engine::CCMenuItem* m_pBuyBtn = nullptr;
    CCTimerLabelTTF* m_pLabelCompoundTime = nullptr;
    CCTimerLabelTTF* m_pLabelFreewarTime = nullptr;
    const ItemInfo* m_pItem = nullptr;
    CCAsynImageLoader m_imageLoader;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<CompoundStartBookDialog> notifications();
    NotificationSubscription<CompoundStartBookDialog> m_notifications{*this, notifications(),
                                                                      SubscriptionStart::kStopped};
};
