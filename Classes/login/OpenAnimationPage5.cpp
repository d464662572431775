#include "OpenAnimationPage5.h"

#include "Notification.h"
#include "NotificationHandlers.h"
#include "NotificationIds.h"
#include "cocoa/CCInteger.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/FadeDisplayTextTTF.h"

using namespace engine;

namespace {

const int kLineStep = 3;

}  // namespace

bool OpenAnimationPage5::init() {
    if (!BaseOpenAnimationPage::init()) return false;
    addImage("background_5.png", CCPointZero)->setAnchorPoint(CCPoint(0, 0));
    m_pCloud1 = addImage("cloud_1.png", CCPoint(750, 650));
    m_pCloud2 = addImage("cloud_1.png", CCPoint(900, 700));
    addLight(CCPoint(150, 600));
    addImage("drop.png", CCPoint(250, 400));
    CCSprite* avatar = addImage("avatar_2.png", CCPoint(300, 200));
    addEye("close_eye_2.png", CCPoint(350, 165), avatar);
    m_pBubble = addImage("bubble.png", CCPoint(520, 380));
    m_pBubble->setRotationY(-180);
    m_pBubbleLabel = createBubbleLabel(m_pBubble->getPosition());
    addChild(m_pBubbleLabel);
    addSkipButton(nullptr);
    return true;
}

void OpenAnimationPage5::onEnter() {
    BaseOpenAnimationPage::onEnter();
    runDriftAction(m_pCloud1, 30);
    runDriftAction(m_pCloud2, 40);
}

NotificationHandlers<OpenAnimationPage5> OpenAnimationPage5::notifications() {
    return {on<kOpeningPage4Leaving>(&OpenAnimationPage5::onOpeningPage4Leaving)};
}

void OpenAnimationPage5::onOpeningPage4Leaving() { schedule(schedule_selector(OpenAnimationPage5::onRise)); }

void OpenAnimationPage5::onRise(float) {
    const float y = getPositionY() + m_nSpeed;
    setPositionY(y);
    if (y < 0) return;
    setPosition(CCPointZero);
    unschedule(schedule_selector(OpenAnimationPage5::onRise));
    m_pBubbleLabel->startDisplay(stepText(kLineStep), 0.3f, nullptr, nullptr, true);
    runDelayedCall(this, 3, callfunc_selector(OpenAnimationPage5::onLineShown));
}

void OpenAnimationPage5::onLineShown() {
    m_pBubble->setVisible(false);
    m_pBubbleLabel->setVisible(false);
    setTouchEnabled(true);
    finishPage();
}

void OpenAnimationPage5::finishPage() {
    setTouchEnabled(false);
    Notification::post<kOpeningNextPage>(nullptr, CCInteger::create(7));
    fadeOutNode(this, 2.5f, true);
}
