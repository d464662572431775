#include "OpenAnimationPage4.h"

#include "CCDirector.h"
#include "NotificationHandlers.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "actions/CCMoveBy.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "cocoa/CCInteger.h"
#include "sprite_nodes/CCSprite.h"

using namespace engine;

bool OpenAnimationPage4::init() {
    if (!BaseOpenAnimationPage::init()) return false;
    addImage("background_1.png", CCPointZero)->setAnchorPoint(CCPoint(0, 0));
    m_pCloud1 = addImage("cloud_1.png", CCPoint(750, 650));
    m_pCloud2 = addImage("cloud_1.png", CCPoint(900, 700));
    addLight(CCPoint(70, 330));
    m_pHost = addImage("host_1.png", CCPoint(200, 700));
    addSkipButton(nullptr);
    return true;
}

void OpenAnimationPage4::onEnter() {
    BaseOpenAnimationPage::onEnter();
    runDriftAction(m_pCloud1, 30);
    runDriftAction(m_pCloud2, 40);
    runFloatAction();
}

void OpenAnimationPage4::runFloatAction() {
    m_pHost->runAction(CCRepeatForever::create(CCSequence::createWithTwoActions(
        CCMoveBy::create(0.5f, CCPoint(10, 10)), CCMoveBy::create(0.5f, CCPoint(-10, -10)))));
}

NotificationHandlers<OpenAnimationPage4> OpenAnimationPage4::notifications() {
    return {on<kOpeningDialogueEnded>(&OpenAnimationPage4::onOpeningDialogueEnded)};
}

void OpenAnimationPage4::onOpeningDialogueEnded() { schedule(schedule_selector(OpenAnimationPage4::onDescend)); }

void OpenAnimationPage4::onDescend(float) {
    const float y = getPositionY() - m_nSpeed;
    setPositionY(y);
    if (y > 0) return;
    setPosition(CCPointZero);
    unschedule(schedule_selector(OpenAnimationPage4::onDescend));
    runDelayedCall(this, 2, callfunc_selector(OpenAnimationPage4::onRested));
    Notification::post<kOpeningNextPage>(nullptr, CCInteger::create(5));
}

void OpenAnimationPage4::onRested() {
    setTouchEnabled(true);
    finishPage();
}

void OpenAnimationPage4::finishPage() {
    setTouchEnabled(false);
    Notification::post<kOpeningPage4Leaving>();
    schedule(schedule_selector(OpenAnimationPage4::onRise));
}

void OpenAnimationPage4::onRise(float) {
    const float y = getPositionY() + m_nSpeed;
    setPositionY(y);
    if (y < CCDirector::sharedDirector()->getWinSize().height) return;
    unschedule(schedule_selector(OpenAnimationPage4::onRise));
    removeFromParentAndCleanup(true);
}
