#include "SelectedHeroAnimation.h"

#include <cstdio>
#include <string>

#include "CCBReader/CCBAnimationManager.h"
#include "CCDirector.h"
#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "SceneManager.h"
#include "actions/CCFadeOut.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "touch_dispatcher/CCTouchDispatcher.h"
#include "tools/CCBMemberBinding.h"

using namespace engine;
using namespace engine::extension;

namespace {

// The class named in the log line of a mistyped member.
const char kOwner[] = "SelectedHeroAnamation";

const char* const kLayoutFile = "ui_ccb/select_hero_anim.ccbi";
const char* const kLoginSheet = "ui_login.plist";
const char* const kStartSequence = "start";
const char* const kStarsSequence = "stars";
const int kLayoutZOrder = 10;
const int kStarCount = 5;
const int kAttackRangeTag = 3;
const int kDefendRangeTag = 4;

int scaled(float coefficient, int value) { return static_cast<int>((coefficient + 1000.0f) * value / 1000.0f); }

}  // namespace

SelectedHeroAnamation* SelectedHeroAnamation::create() {
    SelectedHeroAnamation* layer = new SelectedHeroAnamation();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

SelectedHeroAnamation::~SelectedHeroAnamation() {
    CC_SAFE_RELEASE(m_pAvatar);
    CC_SAFE_RELEASE(m_pAvatarBg);
    CC_SAFE_RELEASE(m_pStarNode);
    CC_SAFE_RELEASE(m_pTouchAnyWhere);
    CC_SAFE_RELEASE(m_pHeroName);
    CC_SAFE_RELEASE(m_pHeroDesc);
    CC_SAFE_RELEASE(m_pValueNode);
    CC_SAFE_RELEASE(m_pAnimationManager);
}

bool SelectedHeroAnamation::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    if (name == "m_pAvatar") return bindCCBMember(m_pAvatar, node, kOwner, memberName);
    if (name == "m_pAvatarBg") return bindCCBMember(m_pAvatarBg, node, kOwner, memberName);
    if (name == "m_pStarNode") return bindCCBMember(m_pStarNode, node, kOwner, memberName);
    if (name == "m_pTouchAnyWhere") return bindCCBMember(m_pTouchAnyWhere, node, kOwner, memberName);
    if (name == "m_pHeroName") return bindCCBMember(m_pHeroName, node, kOwner, memberName);
    if (name == "m_pHeroDesc") return bindCCBMember(m_pHeroDesc, node, kOwner, memberName);
    if (name == "m_pValueNode") return bindCCBMember(m_pValueNode, node, kOwner, memberName);
    return false;
}

bool SelectedHeroAnamation::init() {
    if (!CCLayer::init()) return false;
    CCNode* layout = createNodeFromCCBI(kLayoutFile, this, &m_pAnimationManager);
    if (!layout || !m_pStarNode || !m_pAvatar || !m_pAvatarBg) return false;

    SceneManager* scenes = SceneManager::getInstance();
    CCInteger* heroId = dynamic_cast<CCInteger*>(scenes->getSceneParam1());
    if (!heroId) return false;
    if (CCBool* keep = dynamic_cast<CCBool*>(scenes->getSceneParam2())) m_bKeepLoginSheet = keep->getValue();
    m_pHeroCfg = ConfigDataManager::getInstance()->getHeroCfg(static_cast<unsigned>(heroId->getValue()));
    if (!m_pHeroCfg) return false;

    showHero();
    showRanges();
    setTouchMode(kCCTouchesOneByOne);
    addChild(layout, kLayoutZOrder);
    return true;
}

void SelectedHeroAnamation::showHero() {
    char background[64];
    std::snprintf(background, sizeof background, "%s.mine",
                  CardAttributeUnit::getCardBgByStar(m_pHeroCfg->star).c_str());
    m_pAvatarBg->initWithFile(background);
    m_pAvatar->initWithFile(m_pHeroCfg->pic_path.c_str());
    for (int i = 1; i <= kStarCount; ++i) {
        if (CCNode* star = m_pStarNode->getChildByTag(i)) star->setVisible(i <= m_pHeroCfg->star);
    }
    if (m_pHeroName) m_pHeroName->setString(m_pHeroCfg->name.c_str());
    if (m_pHeroDesc) m_pHeroDesc->setString(m_pHeroCfg->comment.c_str());
}

std::string SelectedHeroAnamation::rangeText(float coefficient, int low, int high) {
    char text[32];
    std::snprintf(text, sizeof text, "%d-%d", scaled(coefficient, low), scaled(coefficient, high));
    return text;
}

void SelectedHeroAnamation::showRanges() {
    if (!m_pValueNode) return;
    const HeroCfg& hero = *m_pHeroCfg;
    const struct {
        int tag;
        int low, high;
    } ranges[] = {{kAttackRangeTag, hero.init_min_attack, hero.init_max_attack},
                  {kDefendRangeTag, hero.init_min_defend, hero.init_max_defend}};
    for (const auto& range : ranges) {
        if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(m_pValueNode->getChildByTag(range.tag)))
            label->setString(rangeText(hero.coefficient, range.low, range.high).c_str());
    }
}

void SelectedHeroAnamation::onEnter() {
    CCLayer::onEnter();
    m_pAnimationManager->setDelegate(this);
    m_pAnimationManager->runAnimationsForSequenceNamed(kStartSequence);
}

void SelectedHeroAnamation::completedAnimationSequenceNamed(const char* name) {
    if (!name || std::string(name) != kStarsSequence) return;
    if (m_pTouchAnyWhere) {
        m_pTouchAnyWhere->setVisible(true);
        CCFadeOut* fade = CCFadeOut::create(1.0f);
        m_pTouchAnyWhere->runAction(CCRepeatForever::create(CCSequence::createWithTwoActions(fade, fade->reverse())));
    }
    setTouchEnabled(true);
}

bool SelectedHeroAnamation::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void SelectedHeroAnamation::ccTouchEnded(CCTouch*, CCEvent*) {
    setTouchEnabled(false);
    NotificationManager::getInstance()->postNotification(kOpenHomePage);
}

void SelectedHeroAnamation::onExit() {
    CCLayer::onExit();
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    m_pAnimationManager->setDelegate(nullptr);
    stopAllActions();
    if (!m_bKeepLoginSheet) CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kLoginSheet);
}
