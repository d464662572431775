#include "CompoundBookAnimation.h"

#include "AudioManager.h"
#include "CardAttributeUnit.h"
#include "MusicType.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "TaskModel.h"
#include "WaittingPage.h"
#include "CCBReader/CCBAnimationManager.h"
#include "actions/CCDelayTime.h"
#include "actions/CCFadeIn.h"
#include "actions/CCFadeOut.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCSceneBase.h"

#include <cstdlib>
#include <cstring>

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kSceneName = "CompoundBookAnimation";
const char* const kLayout = "ui_ccb/compound_animation.ccbi";
const char* const kSheet = "ui_compound_item.plist";
const char* const kStartTimeline = "start";
const int kPageTag = 1;
const int kPageZOrder = 10;
const float kPulse = 1.0f;

}  // namespace

CCScene* CompoundBookAnimation::scene() {
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    if (CompoundBookAnimation* page = create()) scene->addChild(page, kPageZOrder, kPageTag);
    return scene;
}

CompoundBookAnimation::CompoundBookAnimation()
    : BasePage(kSceneName, kLayout,
               {PageMember::optional("m_pBackLightDisk", &m_pBackLightDisk),
                PageMember::optional("m_pRandomStarsNode", &m_pRandomStarsNode)}) {}

CompoundBookAnimation::~CompoundBookAnimation() {
    CC_SAFE_RELEASE(m_pAnimationManager);
    CC_SAFE_RELEASE(m_pAward);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

float CompoundBookAnimation::twinkleDelay(int draw) { return float((draw + 1) % 1000) / 1000.0f; }

float CompoundBookAnimation::twinkleFade(int draw) { return float((draw + 1) % 1000 + 1000) / 1000.0f; }

CCNode* CompoundBookAnimation::readLayout(const char* layout) {
    return createNodeFromCCBI(layout, this, &m_pAnimationManager);
}

bool CompoundBookAnimation::onLoaded() {
    CCDictionary* award = dynamic_cast<CCDictionary*>(SceneManager::getInstance()->getSceneParam1());
    if (!m_pAnimationManager || !award) {
        CCLogError("CompoundBookAnimation: %s has no timeline or the scene has no award", kLayout);
        return false;
    }
    m_pAward = award;
    m_pAward->retain();
    return true;
}

void CompoundBookAnimation::onEnter() {
    BasePage::onEnter();
    m_pAnimationManager->setDelegate(this);
    if (m_pBackLightDisk)
        m_pBackLightDisk->runAction(
            CCRepeatForever::create(CCSequence::create(CCFadeOut::create(kPulse), CCFadeIn::create(kPulse), nullptr)));
    CCObject* child = nullptr;
    CCARRAY_FOREACH(m_pRandomStarsNode ? m_pRandomStarsNode->getChildren() : nullptr, child) {
        CCSprite* star = dynamic_cast<CCSprite*>(child);
        if (!star) continue;
        const float delay = twinkleDelay(std::rand());
        const float fade = twinkleFade(std::rand());
        star->runAction(CCRepeatForever::create(
            CCSequence::create(CCDelayTime::create(delay), CCFadeOut::create(fade), CCFadeIn::create(fade), nullptr)));
    }
    AudioManager::getInstance()->playMusic(kMusicCompound);
}

void CompoundBookAnimation::onExit() {
    m_pAnimationManager->setDelegate(nullptr);
    BasePage::onExit();
    AudioManager::getInstance()->resumeMusic();
}

void CompoundBookAnimation::completedAnimationSequenceNamed(const char* name) {
    if (!name || std::strcmp(name, kStartTimeline) != 0) return;
    TaskModel::AwardData* award = TaskModel::createAwardData(m_pAward);
    if (!award || award->picture.empty()) return;
    WaittingPage* wait = WaittingPage::getInstance();
    wait->addImageFile(CCString::create(award->picture));
    wait->addImageFile(CCString::create(CardAttributeUnit::getCardBgByStar(award->star)));
    wait->startLoading<kOpenAwardScene>(nullptr, award);
}
