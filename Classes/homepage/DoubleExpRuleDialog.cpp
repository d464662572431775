#include "DoubleExpRuleDialog.h"

#include "ActivityCountdown.h"
#include "NotificationHandlers.h"
#include "cocoa/CCBool.h"
#include "CallbackTable.h"
#include "NotificationIds.h"
#include "RoleSenders.h"
#include "cocoa/CCInteger.h"
#include "tools/CCTimerLabelTTF.h"

#include <string>

using namespace engine;

namespace {

const char kOwner[] = "DoubleExpRuleDialog";

}  // namespace

DoubleExpRuleDialog::DoubleExpRuleDialog()
    : LayoutOwner(kOwner, {{"m_pLabelTimer", &m_pLabelTimer}},
                  {{"onClickCloseBtn", &DoubleExpRuleDialog::onClickCloseBtn}}) {}

void DoubleExpRuleDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
    RoleSenders::sendGetExtraServerStatus();
}

void DoubleExpRuleDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

// The open flag of the status is not shown; only the time left.
NotificationHandlers<DoubleExpRuleDialog> DoubleExpRuleDialog::notifications() {
    return {on<kExtraServerStatus>(&DoubleExpRuleDialog::onExtraServerStatus)};
}

void DoubleExpRuleDialog::onExtraServerStatus(engine::CCBool*, engine::CCInteger* seconds) {
    ActivityCountdown::start(m_pLabelTimer, seconds ? seconds->getValue() : 0);
}

void DoubleExpRuleDialog::onClickCloseBtn(CCObject*) { close(); }
