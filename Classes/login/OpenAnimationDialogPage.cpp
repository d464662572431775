#include "OpenAnimationDialogPage.h"

#include <cstdio>

#include "CCDirector.h"
#include "OpenAnimationConfigTable.h"
#include "actions/CCMoveTo.h"
#include "actions/CCSequence.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/FadeDisplayTextTTF.h"

using namespace engine;

namespace {

const int kDialogueGroup = 6;
const int kFirstVisibleHero = 3;
const int kBubbleZOrder = 10;
const int kLabelZOrder = 11;

struct HeroPlace {
    CCPoint hero;
    CCPoint bubble;
    float bubbleRotationY;
};

// By hero number - 1: where the hero stands, and the bubble when it speaks (-180: mirrored).
const HeroPlace kPlaces[OpenAnimationDialogPage::kHeroCount] = {
    {{246, 795}, {496, 895}, -180}, {{124, 337}, {294, 487}, -180}, {{88, 635}, {238, 835}, -180},
    {{537, 447}, {337, 557}, 0},    {{512, 730}, {262, 680}, 0},    {{301, 547}, {121, 497}, 0},
    {{343, 266}, {163, 376}, 0},    {{100, 150}, {273, 166}, -180},
};

// The hero numbers in speaking order: the n-th speaker says line n of the group.
const int kSpeakingOrder[OpenAnimationDialogPage::kHeroCount] = {3, 1, 5, 4, 7, 2, 6, 8};

}  // namespace

OpenAnimationDialogPage::~OpenAnimationDialogPage() {
    CC_SAFE_RELEASE(m_pBubble);
    CC_SAFE_RELEASE(m_pBubbleLabel);
}

bool OpenAnimationDialogPage::init() {
    if (!BaseOpenAnimationPage::init()) return false;
    addImage("background_all.png", CCPointZero)->setAnchorPoint(CCPoint(0, 0));
    m_pCloud1 = addImage("cloud_1.png", CCPoint(750, 650));
    m_pCloud2 = addImage("cloud_2.png", CCPoint(900, 700));
    addLight(CCPoint(110, 580));
    startWaterAnimation("left_water_%d.png", "right_water_%d.png");
    for (int number = 1; number <= kHeroCount; ++number) {
        char image[32];
        std::snprintf(image, sizeof image, "hero_%d.png", number);
        const bool first = number == kFirstVisibleHero;
        CCSprite* hero = addImage(image, kPlaces[number - 1].hero, nullptr, first, number);
        hero->setVisible(first);
        m_pHeroes[number - 1] = hero;
    }
    m_pBubble = CCSprite::create();
    m_pBubble->retain();
    m_pBubble->setPosition(CCPoint(420, 500));
    m_pBubble->setRotationY(-180);
    m_pBubble->setScale(0.8f);
    m_imageLoader.loadImage(std::string(kImageFolder) + "bubble.png", m_pBubble, true, nullptr, nullptr);
    m_pBubbleLabel = createBubbleLabel(m_pBubble->getPosition());
    m_pBubbleLabel->retain();
    addSkipButton(nullptr);
    return true;
}

void OpenAnimationDialogPage::onEnter() {
    BaseOpenAnimationPage::onEnter();
    runDriftAction(m_pCloud1, 40);
    runDriftAction(m_pCloud2, 30);
    m_lines = OpenAnimationConfigTable::getInstance()->getOpenAnimationCfgsByGroup(kDialogueGroup);
    runDelayedCall(this, 2, callfunc_selector(OpenAnimationDialogPage::heroStep));
}

void OpenAnimationDialogPage::heroStep() {
    if (m_nStep >= kHeroCount) {
        endDialogue();
        return;
    }
    if (!m_pBubble->getParent()) addChild(m_pBubble, kBubbleZOrder);
    if (!m_pBubbleLabel->getParent()) addChild(m_pBubbleLabel, kLabelZOrder);
    const int number = kSpeakingOrder[m_nStep];
    m_pHeroes[number - 1]->setVisible(true);
    const bool hasLine = static_cast<size_t>(m_nStep) < m_lines.size();
    m_pBubbleLabel->setString(hasLine ? m_lines[m_nStep]->talk.c_str() : "");
    m_pBubble->setRotationY(kPlaces[number - 1].bubbleRotationY);
    m_pBubble->setPosition(kPlaces[number - 1].bubble);
    m_pBubbleLabel->setPosition(m_pBubble->getPosition());
    runDelayedCall(this, m_nStep == kHeroCount - 1 ? 3 : 2, callfunc_selector(OpenAnimationDialogPage::heroStep));
    ++m_nStep;
}

void OpenAnimationDialogPage::endDialogue() {
    m_pBubble->setVisible(false);
    m_pBubbleLabel->setVisible(false);
    CCSprite* last = m_pHeroes[kHeroCount - 1];
    const float width = CCDirector::sharedDirector()->getWinSize().width;
    last->runAction(CCSequence::createWithTwoActions(
        CCMoveTo::create(0.3f, CCPoint(width + 100, last->getPositionY())),
        CCCallFunc::create(this, callfunc_selector(OpenAnimationDialogPage::onLastHeroGone))));
}

void OpenAnimationDialogPage::onLastHeroGone() {
    setTouchEnabled(true);
    finishPage();
}

// The end of the sequence hands over to hero selection as the skip button does.
void OpenAnimationDialogPage::finishPage() {
    setTouchEnabled(false);
    onSkip(nullptr);
}
