#pragma once

#include "LayoutFactory.h"
#include "NotificationSubscription.h"
#include "tools/CCDialog.h"

namespace engine {
class CCDictionary;
class CCInteger;
}  // namespace engine

// The dialog every screen opens when the player lacks something: 1 energy, 2 physical strength,
// 3 peace time, 4 gold, 5 money. It shows the recovery countdowns, offers the item that makes up
// for the shortage (buy or use it) and leads to the recharge dialog for gold.
class ComPurchaseDialog : public CCDialog {
public:
    // Made by the layout factory with the layout of the type, filled for the type as its layout is
    // read; null for a type without a layout. The caller shows the dialog.
    static ComPurchaseDialog* create(int type);
    ~ComPurchaseDialog() override = default;

    virtual void openShortageDialog(int type);

    void onEnter() override;
    void onExit() override;
    void onLoaded() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;

    int getType() const { return m_nType; }
    // The offered item of a type; -1 for gold and money.
    static int itemOfType(int type);
    // Seconds until full: next + interval x (missing - 1) while below the cap, else 0.
    static int fullDuration(int next, int interval, int value, int cap);

    void onPurchaseClick(engine::CCObject* sender);
    void onUseClick(engine::CCObject* sender);

private:
    friend class LayoutFactory;
    explicit ComPurchaseDialog(int type);
    engine::CCNode* member(const char* name);
    void updateTimers(int next, int full);
    void updateHeldCount();
    void updateItem();
    // The replies and the recovery countdowns.
    void onItemBought(engine::CCInteger* result, engine::CCInteger* item);
    void onItemUsed(engine::CCInteger* result, engine::CCInteger* item);
    void onDurations(engine::CCDictionary* durations);

    int m_nType;
    NotificationSubscription<ComPurchaseDialog> m_notifications;
};
