#include "DoubleExpRuleDialog.h"

#include "ActivityCountdown.h"
#include "NotificationHandlers.h"
#include "cocoa/CCBool.h"
#include "CallbackTable.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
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
    NotificationManager::getInstance()->addObserver(this, {kExtraServerStatus});
    RoleSenders::sendGetExtraServerStatus();
}

void DoubleExpRuleDialog::onExit() {
    CCDialog::onExit();
    NotificationManager::getInstance()->removeObserver(this);
}

// The open flag of the status is not shown; only the time left.
void DoubleExpRuleDialog::onNotification(NotificationMsg* message) {
    if (!message) return;
    static const NotificationHandlers<DoubleExpRuleDialog> handlers{
        on<kExtraServerStatus>(&DoubleExpRuleDialog::onExtraServerStatus)};
    handlers.deliver(*this, *message);
}

void DoubleExpRuleDialog::onExtraServerStatus(engine::CCBool*, engine::CCInteger* seconds) {
    ActivityCountdown::start(m_pLabelTimer, seconds ? seconds->getValue() : 0);
}

void DoubleExpRuleDialog::onClickCloseBtn(CCObject*) { close(); }
