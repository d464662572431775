#include "OpenAnimationPage6.h"

#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "OpenAnimationConfigTable.h"
#include "OpenAnimationMask.h"
#include "cocoa/CCInteger.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/FadeDisplayTextTTF.h"

using namespace engine;

namespace {

const int kNarrationStep = 21;
const int kDialogueGroup = 4;
const int kRightSpeaker = 1;
const int kMaskZOrder = 100;

}  // namespace

OpenAnimationPage6::~OpenAnimationPage6() {
    CC_SAFE_RELEASE(m_pBubble);
    CC_SAFE_RELEASE(m_pBubbleLabel);
}

bool OpenAnimationPage6::init() {
    if (!BaseOpenAnimationPage::init()) return false;
    addImage("background_2.png", CCPointZero)->setAnchorPoint(CCPoint(0, 0));
    m_pCloud1 = addImage("cloud_1.png", CCPoint(900, 800));
    m_pCloud2 = addImage("cloud_1.png", CCPoint(750, 700));
    m_pAvatar = addImage("avatar_3.png", CCPoint(350, 200));
    addEye("close_eye_3.png", CCPoint(483, 324), m_pAvatar);
    m_pBubble = CCSprite::create();
    m_pBubble->retain();
    m_pBubble->setPosition(CCPoint(420, 500));
    m_pBubble->setRotationY(0);
    m_imageLoader.loadImage(std::string(kImageFolder) + "bubble.png", m_pBubble, true, nullptr, nullptr);
    m_pBubbleLabel = createBubbleLabel(m_pBubble->getPosition());
    m_pBubbleLabel->retain();
    startWaterAnimation("left_water_%d.png", "");
    m_pLeftWater->setPosition(CCPoint(228, 377));
    m_pLeftWater->setRotation(-2);
    addSkipButton(nullptr);
    return true;
}

void OpenAnimationPage6::onEnter() {
    BaseOpenAnimationPage::onEnter();
    m_pMask = OpenAnimationMask::create();
    if (m_pMask) {
        m_pMask->setTextPosition(CCPoint(180, 600));
        addChild(m_pMask, kMaskZOrder);
        m_pMask->showText(stepText(kNarrationStep), 0.3f, this,
                          callfunc_selector(OpenAnimationPage6::onNarrationShown));
    }
    runDriftAction(m_pCloud1, 30);
    runDriftAction(m_pCloud2, 40);
    m_lines = OpenAnimationConfigTable::getInstance()->getOpenAnimationCfgsByGroup(kDialogueGroup);
}

void OpenAnimationPage6::onNarrationShown() {
    fadeOutNode(m_pMask, 2.5f, true);
    m_pMask = nullptr;
    runDelayedCall(this, 3, callfunc_selector(OpenAnimationPage6::dialogueStep));
}

void OpenAnimationPage6::dialogueStep() {
    if (m_nLine >= m_lines.size()) {
        setTouchEnabled(true);
        m_pBubble->setVisible(false);
        m_pBubbleLabel->setVisible(false);
        finishPage();
        return;
    }
    m_pBubble->setVisible(true);
    m_pBubbleLabel->setVisible(true);
    if (!m_pBubble->getParent()) addChild(m_pBubble);
    if (!m_pBubbleLabel->getParent()) addChild(m_pBubbleLabel);
    const OpenAnimationCfg* line = m_lines[m_nLine];
    if (line->role == kRightSpeaker) {
        m_pBubble->setPosition(CCPoint(420, 500));
        m_pBubble->setRotationY(0);
    } else {
        m_pBubble->setPosition(CCPoint(280, 270));
    }
    m_pBubbleLabel->setPosition(m_pBubble->getPosition());
    m_pBubbleLabel->startDisplay(line->talk, 0.3f, nullptr, nullptr, true);
    runDelayedCall(m_pBubbleLabel, 3, callfunc_selector(OpenAnimationPage6::dialogueStep));
    ++m_nLine;
}

void OpenAnimationPage6::finishPage() {
    setTouchEnabled(false);
    Notification::post<kOpeningNextPage>(nullptr, CCInteger::create(8));
    fadeOutNode(this, 0.5f, true);
}
