#include "TipsNum.h"

#include "actions/CCActionEase.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseIn.h"
#include "actions/CCJumpBy.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "label_nodes/CCLabelTTF.h"

#include <cstdlib>
#include <string>

using namespace engine;

namespace {

const float kHopTime = 1.0f;
const float kHopHeight = 20.0f;
const int kHops = 3;
const float kEaseRate = 2.0f;

}  // namespace

TipsNum* TipsNum::create() {
    TipsNum* badge = new TipsNum;
    if (!badge->init()) {
        badge->release();
        return nullptr;
    }
    badge->autorelease();
    return badge;
}

TipsNum::TipsNum() : LayoutOwner("TipsNum", {PageMember::optional("num", &m_numTTF)}, {}) {}

void TipsNum::setNumber(int n) {
    if (!m_numTTF) return;
    m_numTTF->setString(std::to_string(n).c_str());
    if (n < 1) {
        stopAllActions();
        setVisible(false);
        return;
    }
    setVisible(true);
    if (!getActionByTag(kHopActionTag)) startHopping();
}

void TipsNum::startHopping() {
    const float pause = float(3 + std::rand() % 3);
    CCActionInterval* hop = CCEaseIn::create(CCJumpBy::create(kHopTime, CCPoint(0, 0), kHopHeight, kHops), kEaseRate);
    CCAction* loop = CCRepeatForever::create(CCSequence::create(CCDelayTime::create(pause), hop, nullptr));
    loop->setTag(kHopActionTag);
    runAction(loop);
}
