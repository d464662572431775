#include "BattleUnit.h"

#include "BattleHeroInfo.h"
#include "CCBReader/CCBAnimationManager.h"
#include "CardAttributeUnit.h"
#include "CardIconFrame.h"
#include "CoreTableRecords.h"
#include "actions/CCDelayTime.h"
#include "actions/CCFadeOut.h"
#include "actions/CCHide.h"
#include "actions/CCMoveBy.h"
#include "actions/CCSequence.h"
#include "actions/CCCallFunc.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelAtlas.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCLabelAtlasExt.h"
#include "tools/CCProgress.h"

#include <cstdio>
#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* kValueStrip = "mainresource/battle/skill_value_attack.png.mine";
const char* kDefenceValueStrip = "mainresource/battle/skill_value_defense.png.mine";
const unsigned kFirstGlyph = '%';
const unsigned kGlyphCount = 21;  // '%' to '9'
const int kLabelZOrder = 10;
const int kDamageLabelTag = 101;
const int kSkillLabelTag = 102;
const int kStarCount = 5;
const int kRemovalBuff = 4;
const float kHpDuration = 0.8f;
const float kShakeStep = 0.15f;
const float kShakeDistance = 30.0f;
const float kDamageShown = 0.75f;
const float kSkillShown = 1.2f;
const float kFadeOut = 0.1f;
const char* const kSkillTimelines[] = {"skill_positive", "skill_crit", "skill_negative", "skill_remove_negative"};

void setFrame(CCSprite* sprite, const std::string& frameName) {
    if (!sprite) return;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str()))
        sprite->setDisplayFrame(frame);
}

void showNode(CCNode* node, bool visible) {
    if (node) node->setVisible(visible);
}

uint32_t effectValue(const SkillCfg& row, bool isAttack) { return uint32_t(isAttack ? row.value_1 : row.value_2); }

void dropLabel(CCLabelAtlas*& label) {
    if (!label) return;
    if (label->getParent()) label->removeFromParentAndCleanup(true);
    label->release();
    label = nullptr;
}

}  // namespace

BattleUnit* BattleUnit::create() { return ccFinishCreate(new BattleUnit(), true); }

BattleUnit::~BattleUnit() {
    CC_SAFE_RELEASE(m_pAnimationManager);
    CC_SAFE_RELEASE(m_pDamageLabel);
    CC_SAFE_RELEASE(m_pSkillLabel);
}

void BattleUnit::onEnter() {
    CCNode::onEnter();
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(this);
}

void BattleUnit::onExit() {
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(nullptr);
    CCNode::onExit();
}

BattleUnit::BattleUnit()
    : LayoutOwner(
          "BattleUnit",
          {PageMember::optional("m_pAvatar", &m_pAvatar), PageMember::optional("m_pAvatarBg", &m_pAvatarBg),
           PageMember::optional("m_pStarsNode", &m_pStarsNode), PageMember::optional("m_pName", &m_pName),
           PageMember::optional("m_pHP", &m_pHP), PageMember::optional("m_pInactiveMark", &m_pInactiveMark),
           PageMember::optional("m_pDeadMark", &m_pDeadMark), PageMember::optional("m_pFightAttr", &m_pFightAttr)},
          {}) {}

void BattleUnit::pickUpAnimationManager() {
    CC_SAFE_RELEASE_NULL(m_pAnimationManager);
    m_pAnimationManager = dynamic_cast<CCBAnimationManager*>(getUserObject());
    CC_SAFE_RETAIN(m_pAnimationManager);
    if (m_pAnimationManager && isRunning()) m_pAnimationManager->setDelegate(this);
}

void BattleUnit::completedAnimationSequenceNamed(const char* name) {
    const std::string sequence = name ? name : "";
    if (m_pCallbackTarget && m_callback) (m_pCallbackTarget->*m_callback)(CCString::create(sequence));
    if (sequence == "inactive" || sequence == "dead") return;
    if (m_state == kDead)
        setDead();
    else if (m_state == kInactive)
        setInactive();
}

void BattleUnit::runTimeline(const char* name) { m_pAnimationManager->runAnimationsForSequenceNamed(name); }

void BattleUnit::clearCallback() {
    m_pCallbackTarget = nullptr;
    m_callback = nullptr;
}

CCNode* BattleUnit::getAvatar() const { return m_pAvatar; }

void BattleUnit::makeLabels(bool isAttack) {
    dropLabel(m_pDamageLabel);
    dropLabel(m_pSkillLabel);
    m_pDamageLabel = CCLabelAtlasExt::create("0", kValueStrip, kFirstGlyph, kGlyphCount);
    m_pSkillLabel = CCLabelAtlasExt::create("0", isAttack ? kValueStrip : kDefenceValueStrip, kFirstGlyph, kGlyphCount);
    const CCSize size = getContentSize();
    if (m_pDamageLabel) {
        m_pDamageLabel->retain();
        m_pDamageLabel->setVisible(false);
        m_pDamageLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_pDamageLabel->setPosition(CCPoint(size.width / 2, size.height / 6));
        addChild(m_pDamageLabel, kLabelZOrder, kDamageLabelTag);
    }
    if (!m_pSkillLabel) return;
    m_pSkillLabel->retain();
    m_pSkillLabel->setVisible(false);
    m_pSkillLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pSkillLabel->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChild(m_pSkillLabel, kLabelZOrder, kSkillLabelTag);
    m_pSkillWord = CCSprite::createWithSpriteFrameName(isAttack ? "battle_skill_word_attack.png"
                                                                : "battle_skill_word_defense.png");
    if (!m_pSkillWord) return;
    m_pSkillWord->setAnchorPoint(CCPoint(1, 0.5f));
    m_pSkillWord->setPosition(CCPoint(0, m_pSkillLabel->getContentSize().height / 2));
    m_pSkillLabel->addChild(m_pSkillWord);
}

void BattleUnit::setHero(const BattleHeroInfo* hero, bool isOwn, bool isAttack, CCAsynImageLoader* imageLoader,
                         int64_t current, int64_t max) {
    m_hero = hero;
    m_isOwn = isOwn;
    m_isAttack = isAttack;
    const HeroCfg* row = hero ? hero->heroCfg : nullptr;
    if (m_pAvatar) {
        m_pAvatar->setVisible(row && imageLoader);
        if (row && imageLoader) imageLoader->loadImage(row->other1_path, m_pAvatar, true, nullptr, nullptr);
    }
    showNode(m_pAvatarBg, row != nullptr);
    if (row) {
        setFrame(m_pAvatarBg, CardAttributeUnit::getMiddleCardBgByStar(row->star));
        fitCardFrame(m_pAvatarBg, getContentSize());
    }
    setFrame(m_pFightAttr, isAttack ? "icon_attr_attack.png" : "icon_attr_defense.png");
    showNode(m_pStarsNode, row != nullptr);
    if (row && m_pStarsNode) {
        for (int i = 1; i <= kStarCount; ++i) showNode(m_pStarsNode->getChildByTag(i), row->star >= i);
    }
    showNode(m_pName, row != nullptr);
    if (row && m_pName) m_pName->setString(row->name.c_str());
    makeLabels(isAttack);
    if (hero) {
        m_maxValue = max >= 1 ? uint32_t(max) : (isAttack ? hero->attack : hero->defend);
        m_currentValue = current < 0 || current > int64_t(m_maxValue) ? m_maxValue : uint32_t(current);
    }
    if (!m_pHP) return;
    m_pHP->setVisible(!m_hpHidden && hero);
    m_pHP->setAnimated(false);
    m_pHP->setDuration(kHpDuration);
    m_pHP->setProgress(int(m_currentValue), int(m_maxValue), "", false);
}

void BattleUnit::setSummary(uint32_t value, bool isOwn, bool isAttack) {
    m_hero = nullptr;
    m_isOwn = isOwn;
    m_isAttack = isAttack;
    m_maxValue = m_currentValue = value;
    if (m_pAvatar) {
        m_pAvatar->setVisible(value != 0);
        setFrame(m_pAvatar, "hero_avatar_left_all.png");
    }
    showNode(m_pStarsNode, false);
    showNode(m_pName, false);
    makeLabels(isAttack);
    if (!m_pHP) return;
    m_pHP->setVisible(!m_hpHidden && value != 0 && !isAttack);
    m_pHP->setAnimated(false);
    m_pHP->setDuration(kHpDuration);
    if (value != 0) m_pHP->setProgress(int(value), int(value), "", false);
}

void BattleUnit::moveHome() {
    const CCPoint zero(0, 0);
    if (!m_homePosition.equals(zero) && !m_homePosition.equals(getPosition())) setPosition(m_homePosition);
}

void BattleUnit::setInactive() {
    if (!m_pAnimationManager) return;
    m_state = kInactive;
    clearCallback();
    runTimeline("inactive");
    showNode(m_pInactiveMark, true);
    moveHome();
}

void BattleUnit::showDead() {
    if (!m_pAnimationManager) return;
    m_state = kDead;
    clearCallback();
    runTimeline("dead");
    hideHp();
    showNode(m_pDeadMark, true);
}

void BattleUnit::setDead() {
    if (!m_pAnimationManager) return;
    showDead();
    moveHome();
}

void BattleUnit::showNormal() {
    if (!m_pAnimationManager) return;
    m_state = kNormal;
    clearCallback();
    runTimeline("normal");
    showNode(m_pDeadMark, false);
}

BattleSkillEffect BattleUnit::makeSkillEffect(uint32_t type) const {
    BattleSkillEffect effect;
    if (!m_hero) return effect;
    if (type == 0 || type == 2) {
        const int targetType = type == 0 ? 1 : 2;
        // The positive kind is told even without a skill of it.
        if (type == 0) {
            effect.sign = '+';
            effect.type = 0;
        }
        for (const SkillCfg* row : m_hero->skills) {
            if (!row || row->target_type != targetType) continue;
            effect = {effectValue(*row, m_isAttack), type == 0 ? '+' : '-', row, type};
            break;
        }
        return effect;
    }
    if (type != 1 && type != 3) return effect;
    for (const EquipBuffCfg* row : m_hero->equipBuffs) {
        if (!row || (row->type_1 == kRemovalBuff) != (type == 3)) continue;
        const uint32_t value = type == 1 ? effectValue(*row, m_isAttack) : uint32_t(row->value_1);
        effect = {value, type == 1 ? '+' : '-', row, type};
        break;
    }
    return effect;
}

void BattleUnit::showFloating(CCNode* label, float wait) {
    label->stopAllActions();
    label->setVisible(true);
    if (CCLabelAtlas* atlas = dynamic_cast<CCLabelAtlas*>(label)) atlas->setOpacity(255);
    label->runAction(
        CCSequence::create(CCDelayTime::create(wait), CCFadeOut::create(kFadeOut), CCHide::create(), nullptr));
}

void BattleUnit::playSkill(const BattleSkillEffect& effect, CCObject* target, SEL_CallFuncO selector) {
    const char* timeline = "normal";
    if (effect.type < 4) {
        timeline = kSkillTimelines[effect.type];
    } else {
        showNode(m_pInactiveMark, false);
        showNode(m_pDeadMark, false);
    }
    if (!m_pAnimationManager) return;
    m_pCallbackTarget = target;
    m_callback = selector;
    runTimeline(timeline);
    if (!m_pSkillLabel) return;
    char text[32];
    std::snprintf(text, sizeof text, "%c%u%%", effect.sign, effect.value / 10);
    m_pSkillLabel->setString(text);
    showFloating(m_pSkillLabel, kSkillShown);
}

void BattleUnit::playAttack(CCObject* target, SEL_CallFuncO selector, CCFiniteTimeAction* moveOut,
                            CCFiniteTimeAction* moveBack) {
    clearCallback();
    if (m_pAnimationManager) runTimeline("attack");
    const float lift = m_isOwn ? kShakeDistance : -kShakeDistance;
    if (!moveOut) moveOut = CCMoveBy::create(kShakeStep, CCPoint(0, lift));
    if (!moveBack) moveBack = CCMoveBy::create(kShakeStep, CCPoint(0, -lift));
    m_pAttackTarget = target;
    m_attackSelector = selector;
    CCFiniteTimeAction* hit = CCCallFunc::create(this, callfunc_selector(BattleUnit::onAttackArrived));
    runAction(CCSequence::create(moveOut, hit, moveBack, nullptr));
}

void BattleUnit::onAttackArrived() {
    CCObject* target = m_pAttackTarget;
    const SEL_CallFuncO selector = m_attackSelector;
    m_pAttackTarget = nullptr;
    m_attackSelector = nullptr;
    if (target && selector) (target->*selector)(CCString::create("attack"));
}

void BattleUnit::beAttacked(uint32_t damage, CCObject* target, SEL_CallFuncO selector, CCFiniteTimeAction* shake) {
    if (!m_pAnimationManager) return;
    m_pCallbackTarget = target;
    m_callback = selector;
    runTimeline("be_attacked");
    if (!shake) {
        const float drop = m_isOwn ? -kShakeDistance : kShakeDistance;
        shake = CCSequence::create(CCMoveBy::create(kShakeStep, CCPoint(0, drop)),
                                   CCMoveBy::create(kShakeStep, CCPoint(0, -drop)), nullptr);
    }
    runAction(shake);
    const uint32_t shown = m_currentValue != 0 && m_currentValue < damage ? m_currentValue : damage;
    m_currentValue = m_currentValue > shown ? m_currentValue - shown : 0;
    if (m_pHP && m_maxValue != 0) {
        if (!m_hpHidden) m_pHP->setVisible(true);
        m_pHP->setAnimated(true);
        m_pHP->setProgress(int(m_currentValue), int(m_maxValue), "", false);
    }
    if (!m_pDamageLabel) return;
    m_pDamageLabel->setString(("-" + std::to_string(shown)).c_str());
    showFloating(m_pDamageLabel, kDamageShown);
}

void BattleUnit::setCurrentValue(uint32_t value) {
    if (!m_pHP) return;
    m_currentValue = value;
    m_pHP->setProgress(int(value), int(m_maxValue), "", false);
}

void BattleUnit::hideHp() { showNode(m_pHP, false); }

void BattleUnit::setHpHidden(bool hidden) {
    m_hpHidden = hidden;
    if (hidden && m_pHP && m_pHP->isVisible()) m_pHP->setVisible(false);
}

void BattleUnit::setFightAttrVisible(bool visible) { showNode(m_pFightAttr, visible); }

void BattleUnit::hideAvatar() { showNode(m_pAvatar, false); }
