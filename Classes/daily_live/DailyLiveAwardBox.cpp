#include "DailyLiveAwardBox.h"

#include "actions/CCDelayTime.h"
#include "actions/CCRepeat.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

#include <string>

using namespace engine;

namespace {

const char kOpenFrame[] = "daily_live_box.png", kShutFrame[] = "daily_live_box_gray.png";

// Three beats, then a rest of three seconds, forever.
CCAction* pulse() {
    CCFiniteTimeAction* beat =
        CCSequence::create(CCScaleTo::create(0.15f, 1.1f), CCScaleTo::create(0.15f, 1.0f), nullptr);
    return CCRepeatForever::create(CCSequence::create(CCRepeat::create(beat, 3), CCDelayTime::create(3.0f), nullptr));
}

}  // namespace

DailyLiveAwardBox* DailyLiveAwardBox::create() {
    DailyLiveAwardBox* box = new DailyLiveAwardBox();
    if (!box->init()) {
        box->release();
        return nullptr;
    }
    box->autorelease();
    return box;
}

DailyLiveAwardBox::DailyLiveAwardBox()
    : LayoutOwner("DailyLiveAwardBox",
                  {PageMember::optional("m_pPoints", &m_pPoints), PageMember::optional("m_pBox", &m_pBox),
                   PageMember::optional("m_pMark", &m_pMark)},
                  {}) {}

void DailyLiveAwardBox::setReceivable(bool receivable) {
    if (!m_pBox) return;
    m_pBox->stopAllActions();
    m_pBox->setScale(1.0f);
    if (CCSpriteFrame* frame =
            CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(receivable ? kOpenFrame : kShutFrame))
        m_pBox->setNormalSpriteFrame(frame);
    if (!receivable) return;
    CCAction* action = pulse();
    action->setTag(kPulseTag);
    m_pBox->runAction(action);
}

void DailyLiveAwardBox::setAward(unsigned awardId, unsigned points) {
    if (m_pPoints) m_pPoints->setString(std::to_string(points).c_str());
    if (m_pBox) m_pBox->setTag(int(awardId));
}
