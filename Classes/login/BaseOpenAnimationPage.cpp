#include "BaseOpenAnimationPage.h"

#include <cstdio>

#include "CCDirector.h"
#include "NotificationIds.h"
#include "INotificationSubscription.h"
#include "OpenAnimationConfigTable.h"
#include "WaittingPage.h"
#include "actions/CCCallFuncN.h"
#include "actions/CCDelayTime.h"
#include "actions/CCMoveTo.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCRotateTo.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "cocoa/CCString.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "textures/CCTextureCache.h"
#include "tools/CCNodeFadeIn.h"
#include "tools/CCNodeFadeOut.h"
#include "tools/FadeDisplayTextTTF.h"

using namespace engine;

namespace {

const char* const kSkipImage = "mainresource/openanimation/open_animation_skip_btn.png.mine";
const char* const kHeroPageImage = "ui_select_hero.png";
const int kWaterFrames = 3;
const float kWaterInterval = 0.2f;
const float kBlinkInterval = 0.2f;
const int kBlinkSteps = 2;

}  // namespace

const char* const BaseOpenAnimationPage::kImageFolder = "mainresource/openanimation/";

BaseOpenAnimationPage::~BaseOpenAnimationPage() {
    CC_SAFE_RELEASE(m_pForeignSkipMenu);
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
}

bool BaseOpenAnimationPage::init() {
    if (!CCLayer::init()) return false;
    setTouchMode(kCCTouchesOneByOne);
    return true;
}

void BaseOpenAnimationPage::onEnter() {
    CCLayer::onEnter();
    if (INotificationSubscription* subscription = stageSubscription()) subscription->start();
}

// Leaving the tree ends the ticks: the scheduler holds its targets, so a page still scheduled
// would outlive its removal and tick on.
void BaseOpenAnimationPage::onExit() {
    CCLayer::onExit();
    if (INotificationSubscription* subscription = stageSubscription()) subscription->stop();
    unschedule(schedule_selector(BaseOpenAnimationPage::onBlinkTick));
    unschedule(schedule_selector(BaseOpenAnimationPage::onWaterTick));
    // The button's target is this page, which the node tree may release now.
    if (m_pForeignSkipMenu) m_pForeignSkipMenu->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE_NULL(m_pForeignSkipMenu);
}

bool BaseOpenAnimationPage::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void BaseOpenAnimationPage::ccTouchEnded(CCTouch*, CCEvent*) {}

CCSprite* BaseOpenAnimationPage::addImage(const char* image, const CCPoint& position, CCNode* parent,
                                          bool showWhenLoaded, int zOrder) {
    CCSprite* sprite = CCSprite::create();
    sprite->setPosition(position);
    (parent ? parent : this)->addChild(sprite, zOrder);
    m_imageLoader.loadImage(std::string(kImageFolder) + image, sprite, showWhenLoaded, nullptr, nullptr);
    return sprite;
}

CCSprite* BaseOpenAnimationPage::addLight(const CCPoint& position) {
    CCSprite* light = addImage("light.png", position);
    light->setAnchorPoint(CCPoint(0.5f, 1.1f));
    light->setScale(1.2f);
    runSwingAction(light);
    return light;
}

FadeDisplayTextTTF* BaseOpenAnimationPage::createBubbleLabel(const CCPoint& position) {
    FadeDisplayTextTTF* label = FadeDisplayTextTTF::create();
    label->setPosition(position);
    label->setAnchorPoint(CCPoint(0.5f, 0.5f));
    label->setFontSize(20);
    label->setColor(ccColor3B{0, 0, 0});
    label->setDimensions(CCSize(199, 120));
    label->setHorizontalAlignment(kCCTextAlignmentLeft);
    label->setVerticalAlignment(kCCVerticalTextAlignmentCenter);
    return label;
}

std::string BaseOpenAnimationPage::stepText(int step) {
    const OpenAnimationCfg* line = OpenAnimationConfigTable::getInstance()->getOpenAnimationCfg(step);
    return line ? line->talk : std::string();
}

void BaseOpenAnimationPage::runDelayedCall(CCNode* node, float delay, SEL_CallFunc selector) {
    node->runAction(CCSequence::createWithTwoActions(CCDelayTime::create(delay), CCCallFunc::create(this, selector)));
}

void BaseOpenAnimationPage::runSwingAction(CCNode* node) {
    node->runAction(CCRepeatForever::create(
        CCSequence::createWithTwoActions(CCRotateTo::create(1.5f, 10), CCRotateTo::create(1.5f, -10))));
}

void BaseOpenAnimationPage::runDriftAction(CCNode* node, float duration) {
    const CCPoint start = node->getPosition();
    node->runAction(CCRepeatForever::create(CCSequence::createWithTwoActions(
        CCMoveTo::create(duration, CCPoint(-200, start.y)), CCMoveTo::create(0, start))));
}

void BaseOpenAnimationPage::runPulseAction(CCNode* node, float duration, float scaleA, float scaleB) {
    node->runAction(CCRepeatForever::create(
        CCSequence::createWithTwoActions(CCScaleTo::create(duration, scaleA), CCScaleTo::create(duration, scaleB))));
}

void BaseOpenAnimationPage::fadeOutNode(CCNode* node, float duration, bool removeAfter) {
    CCNodeFadeOut* fade = CCNodeFadeOut::create(duration);
    if (!removeAfter) {
        node->runAction(fade);
        return;
    }
    node->runAction(CCSequence::createWithTwoActions(
        fade, CCCallFuncN::create(this, callfuncN_selector(BaseOpenAnimationPage::removeFadedNode))));
}

void BaseOpenAnimationPage::fadeInNode(CCNode* node, float duration) {
    node->runAction(CCNodeFadeIn::create(duration));
}

void BaseOpenAnimationPage::removeFadedNode(CCNode* node) { node->removeFromParentAndCleanup(true); }

void BaseOpenAnimationPage::startWaterAnimation(const std::string& leftPattern, const std::string& rightPattern) {
    if (!leftPattern.empty()) {
        m_pLeftWater = CCSprite::create();
        m_pLeftWater->setPosition(CCPoint(316, 360));
        addChild(m_pLeftWater);
        fillWater(m_pLeftWater, leftPattern);
    }
    if (!rightPattern.empty()) {
        m_pRightWater = CCSprite::create();
        m_pRightWater->setPosition(CCPoint(106, 350));
        addChild(m_pRightWater);
        fillWater(m_pRightWater, rightPattern);
    }
    schedule(schedule_selector(BaseOpenAnimationPage::onWaterTick), kWaterInterval);
    m_nWaterFrame = 1;
}

void BaseOpenAnimationPage::fillWater(CCSprite* container, const std::string& pattern) {
    for (int i = 1; i <= kWaterFrames; ++i) {
        char image[128];
        std::snprintf(image, sizeof image, pattern.c_str(), i);
        CCSprite* frame = addImage(image, CCPointZero, container);
        frame->setTag(i);
    }
}

void BaseOpenAnimationPage::onWaterTick(float) {
    if (m_nWaterFrame > kWaterFrames) m_nWaterFrame = 1;
    for (CCSprite* container : {m_pLeftWater, m_pRightWater}) {
        if (!container) continue;
        for (int i = 1; i <= kWaterFrames; ++i)
            if (CCNode* frame = container->getChildByTag(i)) frame->setVisible(i == m_nWaterFrame);
    }
    ++m_nWaterFrame;
}

void BaseOpenAnimationPage::addSkipButton(CCNode* parent) {
    CCMenuItemImage* skip =
        CCMenuItemImage::create(kSkipImage, kSkipImage, nullptr, this, menu_selector(BaseOpenAnimationPage::onSkip));
    if (!skip) return;
    CCMenu* menu = CCMenu::create(skip, nullptr);
    menu->setPosition(CCPoint(550, 900));
    (parent ? parent : this)->addChild(menu);
    if (parent && parent != this) {
        CC_SAFE_RELEASE(m_pForeignSkipMenu);
        m_pForeignSkipMenu = menu;
        m_pForeignSkipMenu->retain();
    }
}

void BaseOpenAnimationPage::onSkip(CCObject*) {
    WaittingPage* wait = WaittingPage::getInstance();
    if (!wait) return;
    wait->addImageFile(CCString::create(kHeroPageImage));
    wait->startLoading<kOpenRoleCreation>();
}

void BaseOpenAnimationPage::addEye(const char* image, const CCPoint& position, CCNode* avatar) {
    m_pEye = CCSprite::create();
    m_pEye->setPosition(position);
    m_pEye->setVisible(false);
    avatar->addChild(m_pEye);
    m_imageLoader.loadImage(std::string(kImageFolder) + image, m_pEye, false, this,
                            static_cast<CCAsynImageLoader::SEL_ImageLoaded>(&BaseOpenAnimationPage::onEyeLoaded));
}

void BaseOpenAnimationPage::onEyeLoaded(const char*, CCObject*) {
    m_bEyeLoaded = true;
    m_pEye->setVisible(false);
    m_nBlinkCountdown = kBlinkSteps;
    startBlinkTick();
}

void BaseOpenAnimationPage::startBlinkTick() {
    schedule(schedule_selector(BaseOpenAnimationPage::onBlinkTick), kBlinkInterval);
}

// The eye shows for one tick and hides for the next, then rests 2 s before the next blink.
void BaseOpenAnimationPage::onBlinkTick(float) {
    if (!m_bEyeLoaded) return;
    if (m_nBlinkCountdown == 0) {
        startBlinkTick();
        m_nBlinkCountdown = kBlinkSteps;
        return;
    }
    m_pEye->setVisible(!m_pEye->isVisible());
    if (--m_nBlinkCountdown == 0) {
        unschedule(schedule_selector(BaseOpenAnimationPage::onBlinkTick));
        runDelayedCall(m_pEye, 2.0f, callfunc_selector(BaseOpenAnimationPage::blinkAgain));
    }
}

void BaseOpenAnimationPage::blinkAgain() { onBlinkTick(0); }
