#pragma once

#include "LayoutOwner.h"
#include "ObserverProtocol.h"
#include "tools/CCDialog.h"

namespace engine {
class CCInteger;
class CCBool;
}  // namespace engine

class CCTimerLabelTTF;

// The rules of the double-experience event (the layout's own text) and the time it still runs,
// which the dialog asks the server for each time it opens.
class DoubleExpRuleDialog : public LayoutOwner<DoubleExpRuleDialog, CCDialog>, public ObserverProtocol {
public:
    DoubleExpRuleDialog();
    static const char* layoutFile() { return "ui_ccb/double_exp_rule.ccbi"; }

    void onEnter() override;
    void onExit() override;
    void onNotification(NotificationMsg* message) override;

    void onClickCloseBtn(engine::CCObject* sender);
    CCTimerLabelTTF* getTimer() const { return m_pLabelTimer; }

private:
    // Hears kExtraServerStatus.
    void onExtraServerStatus(engine::CCBool*, engine::CCInteger* seconds);
    CCTimerLabelTTF* m_pLabelTimer = nullptr;
};
