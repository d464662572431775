#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCDialog.h"

namespace engine {
class CCInteger;
class CCBool;
}  // namespace engine

class CCTimerLabelTTF;

// The rules of the double-experience event (the layout's own text) and the time it still runs,
// which the dialog asks the server for each time it opens.
class DoubleExpRuleDialog : public LayoutOwner<DoubleExpRuleDialog, CCDialog> {
public:
    DoubleExpRuleDialog();
    static const char* layoutFile() { return "ui_ccb/double_exp_rule.ccbi"; }

    void onEnter() override;
    void onExit() override;

    void onClickCloseBtn(engine::CCObject* sender);
    CCTimerLabelTTF* getTimer() const { return m_pLabelTimer; }

private:
    // Hears kExtraServerStatus.
    void onExtraServerStatus(engine::CCBool*, engine::CCInteger* seconds);
    CCTimerLabelTTF* m_pLabelTimer = nullptr;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<DoubleExpRuleDialog> notifications();
    NotificationSubscription<DoubleExpRuleDialog> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
