#include "RechargeGiftFlag.h"

#include "ActivityDataManager.h"
#include "actions/CCDelayTime.h"
#include "actions/CCRepeat.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCRotateBy.h"
#include "actions/CCSequence.h"
#include "sprite_nodes/CCSprite.h"

using namespace engine;

namespace {

const int kFirstRecharge = 1001;
const int kTaken = 3;

}  // namespace

void showRechargeGiftFlag(CCSprite* flag) {
    if (!flag) return;
    if (ActivityDataManager::getInstance()->getActivityState(kFirstRecharge) == kTaken) {
        flag->setVisible(false);
        return;
    }
    flag->setVisible(true);
    CCActionInterval* wiggle = CCSequence::create(CCRotateBy::create(0.05f, 40), CCRotateBy::create(0.1f, -80),
                                                  CCRotateBy::create(0.05f, 40), nullptr);
    flag->runAction(
        CCRepeatForever::create(CCSequence::create(CCDelayTime::create(4.0f), CCRepeat::create(wiggle, 3), nullptr)));
}
