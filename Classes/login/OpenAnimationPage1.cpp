#include "OpenAnimationPage1.h"

#include "CCDirector.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "OpenAnimationMask.h"
#include "sprite_nodes/CCSprite.h"

using namespace engine;

bool OpenAnimationPage1::init() {
    if (!BaseOpenAnimationPage::init()) return false;
    CCSprite* background = addImage("background_all.png", CCPoint(0, -190));
    background->setAnchorPoint(CCPoint(0, 0));
    m_pCloud1 = addImage("cloud_1.png", CCPoint(900, 650), background);
    m_pCloud2 = addImage("cloud_1.png", CCPoint(750, 700), background);
    addLight(CCPoint(75, 330));
    addSkipButton(OpenAnimationMask::getInstance());
    return true;
}

void OpenAnimationPage1::onEnter() {
    BaseOpenAnimationPage::onEnter();
    runDriftAction(m_pCloud1, 30);
    runDriftAction(m_pCloud2, 40);
    OpenAnimationMask* mask = OpenAnimationMask::getInstance();
    mask->showText(stepText(19), 0.3f, this, callfunc_selector(OpenAnimationPage1::onTextShown));
    mask->setTextPosition(CCPoint(200, 650));
}

void OpenAnimationPage1::ccTouchEnded(CCTouch*, CCEvent*) { setTouchEnabled(false); }

void OpenAnimationPage1::onTextShown() {
    setTouchEnabled(true);
    finishPage();
}

void OpenAnimationPage1::finishPage() {
    OpenAnimationMask::getInstance()->clearText();
    schedule(schedule_selector(OpenAnimationPage1::onRise));
    Notification::post<kOpeningRiseStarted>();
}

void OpenAnimationPage1::onRise(float) {
    const float y = getPositionY() + m_nSpeed;
    setPositionY(y);
    if (y <= CCDirector::sharedDirector()->getWinSize().height) return;
    unschedule(schedule_selector(OpenAnimationPage1::onRise));
    removeFromParentAndCleanup(true);
}
