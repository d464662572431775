#include "OpenAnimationMask.h"

#include "CCDirector.h"
#include "actions/CCMoveTo.h"
#include "actions/CCSequence.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/FadeDisplayTextTTF.h"

using namespace engine;

namespace {

const char* const kFrameImage = "mainresource/openanimation/mask_frame.png";
const float kTextFontSize = 26;

OpenAnimationMask* g_sharedMask = nullptr;

}  // namespace

OpenAnimationMask* OpenAnimationMask::getInstance() {
    if (!g_sharedMask) {
        g_sharedMask = create();
        if (g_sharedMask) g_sharedMask->retain();
    }
    return g_sharedMask;
}

void OpenAnimationMask::clearInstance() { CC_SAFE_RELEASE_NULL(g_sharedMask); }

OpenAnimationMask* OpenAnimationMask::create() {
    OpenAnimationMask* mask = new OpenAnimationMask();
    if (!mask->init()) {
        mask->release();
        return nullptr;
    }
    mask->autorelease();
    return mask;
}

bool OpenAnimationMask::init() {
    if (!CCLayer::init()) return false;
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    const ccColor4B black = {0, 0, 0, 255};
    m_pTopBar = CCLayerColor::create(black, window.width, window.height);
    m_pBottomBar = CCLayerColor::create(black, window.width, window.height);
    addChild(m_pTopBar);
    addChild(m_pBottomBar);

    m_pTopFrame = CCSprite::create();
    m_pTopFrame->setAnchorPoint(CCPoint(0, 1));
    m_pTopBar->addChild(m_pTopFrame);
    m_pBottomFrame = CCSprite::create();
    m_pBottomFrame->setRotation(180);
    m_pBottomFrame->setPosition(CCPoint(0, -100));
    m_pBottomBar->addChild(m_pBottomFrame);
    m_imageLoader.loadImage(kFrameImage, m_pTopFrame, true, nullptr, nullptr);
    m_imageLoader.loadImage(kFrameImage, m_pBottomFrame, true, nullptr, nullptr);

    m_pLabel = FadeDisplayTextTTF::create();
    m_pLabel->setPosition(CCPoint(50, 650));
    m_pLabel->setAnchorPoint(CCPoint(0, 0.5f));
    m_pLabel->setFontSize(kTextFontSize);
    m_pLabel->setColor(ccColor3B{255, 255, 255});
    m_pLabel->setDimensions(CCSize(600, 100));
    m_pLabel->setHorizontalAlignment(kCCTextAlignmentLeft);
    m_pLabel->setVerticalAlignment(kCCVerticalTextAlignmentCenter);
    addChild(m_pLabel);
    return true;
}

void OpenAnimationMask::setWindow(const CCPoint& origin, int height) {
    m_windowOrigin = origin;
    m_nWindowHeight = height;
    updateLayout();
}

// The top bar fills the screen above the window, the bottom bar the screen below it.
void OpenAnimationMask::updateLayout() {
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    const float top = m_windowOrigin.y + m_nWindowHeight;
    m_pTopBar->setPosition(CCPoint(m_windowOrigin.x, top));
    m_pTopBar->setContentSize(CCSize(window.width, window.height - top));
    m_pTopFrame->setPosition(CCPoint(0, 5));
    m_pTopFrame->setVisible(true);
    m_pBottomBar->setPosition(CCPoint(0, 0));
    m_pBottomBar->setContentSize(CCSize(window.width, m_windowOrigin.y));
    m_pBottomFrame->setPosition(CCPoint(window.width * 0.5f, m_pBottomBar->getContentSize().height + 5));
    m_pBottomFrame->setVisible(true);
}

void OpenAnimationMask::showText(const std::string& text, float interval, CCObject* target, SEL_CallFunc selector) {
    m_pLabel->startDisplay(text, interval, target, selector, false);
}

void OpenAnimationMask::setTextPosition(const CCPoint& point) { m_pLabel->setPosition(point); }

void OpenAnimationMask::clearText() { m_pLabel->setString(""); }

void OpenAnimationMask::openBars(float duration, CCObject* target, SEL_CallFunc selector) {
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    m_pTopBar->runAction(CCMoveTo::create(duration, CCPoint(0, window.height)));
    m_pBottomBar->runAction(
        CCSequence::createWithTwoActions(CCMoveTo::create(duration, CCPoint(0, -m_pBottomBar->getContentSize().height)),
                                         CCCallFunc::create(target, selector)));
}
