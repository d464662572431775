#include "DoubleExpRuleDialog.h"

#include "ActivityCountdown.h"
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
    if (!message || message->id != kExtraServerStatus) return;
    CCInteger* seconds = dynamic_cast<CCInteger*>(message->second);
    ActivityCountdown::start(m_pLabelTimer, seconds ? seconds->getValue() : 0);
}

void DoubleExpRuleDialog::onClickCloseBtn(CCObject*) { close(); }
