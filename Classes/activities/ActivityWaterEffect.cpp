#include "ActivityWaterEffect.h"

#include "CCBReader/CCBAnimationManager.h"
#include "cocoa/CCString.h"
#include "tools/CCCustomUtils.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char kSheet[] = "ui_watereffect.plist";

}  // namespace

ActivityWaterEffect* ActivityWaterEffect::create() {
    ActivityWaterEffect* effect = new ActivityWaterEffect();
    if (!effect->init()) {
        effect->release();
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

ActivityWaterEffect::~ActivityWaterEffect() {
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(nullptr);
    CC_SAFE_RELEASE(m_pAnimationManager);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

void ActivityWaterEffect::attachAnimationManager() {
    CCBAnimationManager* manager = dynamic_cast<CCBAnimationManager*>(getUserObject());
    if (!manager) return;
    manager->retain();
    CC_SAFE_RELEASE(m_pAnimationManager);
    m_pAnimationManager = manager;
    m_pAnimationManager->setDelegate(this);
}

void ActivityWaterEffect::onEnter() {
    CCNode::onEnter();
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(this);
}

void ActivityWaterEffect::onExit() {
    CCNode::onExit();
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(nullptr);
}

void ActivityWaterEffect::playAnimation(const char* sequence, CCObject* target, SEL_Finished handler) {
    m_pTarget = target;
    m_pfnFinished = handler;
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed(sequence);
}

void ActivityWaterEffect::completedAnimationSequenceNamed(const char* name) {
    if (m_pTarget && m_pfnFinished) (m_pTarget->*m_pfnFinished)(CCString::create(name));
}
