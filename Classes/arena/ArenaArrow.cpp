#include "ArenaArrow.h"

#include "actions/CCFadeIn.h"
#include "actions/CCFadeOut.h"
#include "actions/CCMoveTo.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "base_nodes/CCNode.h"

using namespace engine;

namespace {

const float kHalfBeat = 0.5f;
const float kRise = 10.0f;

}  // namespace

void runArenaArrowAnimation(CCNode* arrow, CCNode* light) {
    const CCPoint home = arrow->getPosition();
    arrow->runAction(CCRepeatForever::create(CCSequence::create(
        CCMoveTo::create(kHalfBeat, CCPoint(home.x, home.y + kRise)), CCMoveTo::create(kHalfBeat, home), nullptr)));
    const CCSize size = arrow->getContentSize();
    light->retain();
    light->removeFromParentAndCleanup(false);
    light->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
    arrow->addChild(light);
    light->release();
    light->runAction(CCRepeatForever::create(
        CCSequence::create(CCFadeOut::create(kHalfBeat), CCFadeIn::create(kHalfBeat), nullptr)));
}
