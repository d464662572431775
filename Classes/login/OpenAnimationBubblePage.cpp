#include "OpenAnimationBubblePage.h"

#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "OpenAnimationConfigTable.h"
#include "cocoa/CCInteger.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/FadeDisplayTextTTF.h"

using namespace engine;

namespace {

const int kDialogueGroup = 3;
const int kRightSpeaker = 1;

}  // namespace

OpenAnimationBubblePage::~OpenAnimationBubblePage() {
    CC_SAFE_RELEASE(m_pBubble);
    CC_SAFE_RELEASE(m_pBubbleLabel);
}

bool OpenAnimationBubblePage::init() {
    if (!BaseOpenAnimationPage::init()) return false;
    addImage("background_1.png", CCPointZero)->setAnchorPoint(CCPoint(0, 0));
    addLight(CCPoint(75, 340));
    m_pBubble = CCSprite::create();
    m_pBubble->retain();
    m_pBubble->setPosition(CCPoint(300, 500));
    m_imageLoader.loadImage(std::string(kImageFolder) + "bubble.png", m_pBubble, true, nullptr, nullptr);
    m_pBubbleLabel = createBubbleLabel(m_pBubble->getPosition());
    m_pBubbleLabel->retain();
    m_pCloud1 = addImage("cloud_1.png", CCPoint(400, 650));
    m_pCloud2 = addImage("cloud_1.png", CCPoint(600, 700));
    addSkipButton(nullptr);
    return true;
}

void OpenAnimationBubblePage::onEnter() {
    BaseOpenAnimationPage::onEnter();
    runDriftAction(m_pCloud1, 30);
    runDriftAction(m_pCloud2, 40);
    m_lines = OpenAnimationConfigTable::getInstance()->getOpenAnimationCfgsByGroup(kDialogueGroup);
    runDelayedCall(this, 2.5f, callfunc_selector(OpenAnimationBubblePage::dialogueStep));
}

void OpenAnimationBubblePage::dialogueStep() {
    if (m_nLine >= m_lines.size()) {
        m_pBubble->setVisible(false);
        m_pBubbleLabel->setVisible(false);
        setTouchEnabled(true);
        finishPage();
        return;
    }
    if (!m_pBubble->getParent()) addChild(m_pBubble);
    if (!m_pBubbleLabel->getParent()) addChild(m_pBubbleLabel);
    m_pBubbleLabel->setString("");
    const OpenAnimationCfg* line = m_lines[m_nLine];
    m_pBubbleLabel->startDisplay(line->talk, 0.3f, nullptr, nullptr, true);
    const bool right = line->role == kRightSpeaker;
    m_pBubble->setPosition(right ? CCPoint(400, 500) : CCPoint(200, 500));
    m_pBubble->setRotationY(right ? -180 : 0);
    m_pBubbleLabel->setPosition(m_pBubble->getPosition());
    ++m_nLine;
    runDelayedCall(m_pBubbleLabel, 3, callfunc_selector(OpenAnimationBubblePage::dialogueStep));
}

void OpenAnimationBubblePage::finishPage() {
    setTouchEnabled(false);
    Notification::post<kOpeningNextPage>(nullptr, CCInteger::create(6));
    fadeOutNode(this, 2.5f, true);
}
