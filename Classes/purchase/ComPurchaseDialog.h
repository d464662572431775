#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCDialog.h"

namespace engine {
class CCDictionary;
class CCInteger;
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// The dialog every screen opens when the player lacks something: 1 energy, 2 physical strength,
// 3 peace time, 4 gold, 5 money. It shows the recovery countdowns, offers the item that makes up
// for the shortage (buy or use it) and leads to the recharge dialog for gold.
class ComPurchaseDialog : public LayoutOwner<ComPurchaseDialog, CCDialog> {
public:
    // Made by the layout factory with the layout of the type, filled for the type as its layout is
    // read; null for a type without a layout. The caller shows the dialog.
    static ComPurchaseDialog* create(int type);
    explicit ComPurchaseDialog(int type);
    ~ComPurchaseDialog() override = default;

    virtual void openShortageDialog(int type);

    void onEnter() override;
    void onExit() override;
    void onLoaded() override;

    int getType() const { return m_nType; }
    // The offered item of a type; -1 for gold and money.
    static int itemOfType(int type);
    // Seconds until full: next + interval x (missing - 1) while below the cap, else 0.
    static int fullDuration(int next, int interval, int value, int cap);

    void onPurchaseClick(engine::CCObject* sender);
    void onUseClick(engine::CCObject* sender);

private:
    void updateTimers(int next, int full);
    void updateHeldCount();
    void updateItem();
    void showPriceIcon(const char* frameName);
    // The replies and the recovery countdowns.
    void onItemBought(engine::CCInteger* result, engine::CCInteger* item);
    void onItemUsed(engine::CCInteger* result, engine::CCInteger* item);
    void onDurations(engine::CCDictionary* durations);

    int m_nType;
    engine::CCLabelTTF* m_pContent = nullptr;
    // The item's layout only.
    engine::CCNode* m_pTimerNode1 = nullptr;
    engine::CCNode* m_pTimerNode2 = nullptr;
    engine::CCNode* m_pAvatarNode = nullptr;
    engine::CCLabelTTF* m_pItemName = nullptr;
    engine::CCLabelTTF* m_pItemDesc = nullptr;
    engine::CCSprite* m_pPriceIcon = nullptr;
    engine::CCLabelTTF* m_pPrice = nullptr;
    engine::CCLabelTTF* m_pLabelItemAmount = nullptr;
    engine::CCLabelTTF* m_pUseCount = nullptr;
    NotificationSubscription<ComPurchaseDialog> m_notifications;
};
