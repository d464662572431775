#include "OpenAnimationPage2.h"

#include "CCDirector.h"
#include "NotificationHandlers.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "OpenAnimationConfigTable.h"
#include "OpenAnimationMask.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "cocoa/CCInteger.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/FadeDisplayTextTTF.h"

using namespace engine;

namespace {

const float kBandY = 150;
const int kDialogueGroup = 1;

}  // namespace

OpenAnimationPage2::~OpenAnimationPage2() {
    CC_SAFE_RELEASE(m_pBubble);
    CC_SAFE_RELEASE(m_pBubbleLabel);
}

bool OpenAnimationPage2::init() {
    if (!BaseOpenAnimationPage::init()) return false;
    addImage("background_3.png", CCPointZero)->setAnchorPoint(CCPoint(0, 0));
    startWaterAnimation("left_water_big_%d.png", "right_water_big_%d.png");
    m_pLeftWater->setPosition(CCPoint(560, 510));
    m_pRightWater->setPosition(CCPoint(140, 480));
    m_pAvatar = addImage("avatar_1.png", CCPoint(300, 300));
    m_pAvatar->setScale(1.8f);
    addEye("close_eye_1.png", CCPoint(100, 170), m_pAvatar);
    addLight(CCPoint(165, 910));

    m_pBubble = CCSprite::create();
    m_pBubble->retain();
    m_pBubble->setPosition(CCPoint(450, 600));
    m_pBubble->setRotationY(-180);
    m_imageLoader.loadImage(std::string(kImageFolder) + "bubble.png", m_pBubble, true, nullptr, nullptr);
    m_pBubbleLabel = createBubbleLabel(m_pBubble->getPosition());
    m_pBubbleLabel->retain();

    addSkipButton(OpenAnimationMask::getInstance());
    addSkipButton(nullptr);
    return true;
}

void OpenAnimationPage2::onEnter() {
    BaseOpenAnimationPage::onEnter();
    startPulse();
    startBlinkTick();
}

// The avatar breathes around the scale it has now.
void OpenAnimationPage2::startPulse() {
    const float scale = m_pAvatar->getScale();
    m_pAvatar->runAction(CCRepeatForever::create(
        CCSequence::createWithTwoActions(CCScaleTo::create(2, scale - 0.05f), CCScaleTo::create(2, scale + 0.05f))));
}

NotificationHandlers<OpenAnimationPage2> OpenAnimationPage2::notifications() {
    return {on<kOpeningRiseStarted>(&OpenAnimationPage2::onOpeningRiseStarted)};
}

void OpenAnimationPage2::onOpeningRiseStarted() { schedule(schedule_selector(OpenAnimationPage2::onRise)); }

void OpenAnimationPage2::onRise(float) {
    const float y = getPositionY() + m_fSpeed;
    if (y < kBandY) {
        setPositionY(y);
        return;
    }
    setPositionY(kBandY);
    unschedule(schedule_selector(OpenAnimationPage2::onRise));
    OpenAnimationMask* mask = OpenAnimationMask::getInstance();
    mask->setTextPosition(CCPoint(130, 650));
    mask->showText(stepText(20), 0.3f, this, callfunc_selector(OpenAnimationPage2::onTextShown));
}

void OpenAnimationPage2::onTextShown() {
    setTouchEnabled(true);
    finishPage();
}

void OpenAnimationPage2::finishPage() {
    setTouchEnabled(false);
    OpenAnimationMask* mask = OpenAnimationMask::getInstance();
    mask->openBars(2, this, callfunc_selector(OpenAnimationPage2::onBarsOpened));
    mask->clearText();
    setPosition(CCPointZero);
    startPulse();
}

void OpenAnimationPage2::onBarsOpened() {
    OpenAnimationMask::getInstance()->removeFromParentAndCleanup(true);
    OpenAnimationMask::clearInstance();
    if (!m_pBubble->getParent()) addChild(m_pBubble);
    if (!m_pBubbleLabel->getParent()) addChild(m_pBubbleLabel);
    m_fSpeed = 150;
    startPulse();
    m_lines = OpenAnimationConfigTable::getInstance()->getOpenAnimationCfgsByGroup(kDialogueGroup);
    m_nLine = 0;
    dialogueStep();
    Notification::post<kOpeningNextPage>(nullptr, CCInteger::create(4));
}

void OpenAnimationPage2::dialogueStep() {
    if (m_nLine < m_lines.size()) {
        m_pBubbleLabel->startDisplay(m_lines[m_nLine]->talk, 0.3f, nullptr, nullptr, true);
        ++m_nLine;
        runDelayedCall(m_pBubbleLabel, 3, callfunc_selector(OpenAnimationPage2::dialogueStep));
        return;
    }
    m_fSpeed = -50;
    Notification::post<kOpeningDialogueEnded>();
    schedule(schedule_selector(OpenAnimationPage2::onSink));
    m_pBubble->setVisible(false);
    m_pBubbleLabel->setVisible(false);
}

void OpenAnimationPage2::onSink(float) {
    const float y = getPositionY() + m_fSpeed;
    setPositionY(y);
    if (y >= -CCDirector::sharedDirector()->getWinSize().height) return;
    unschedule(schedule_selector(OpenAnimationPage2::onSink));
    removeFromParentAndCleanup(true);
}
