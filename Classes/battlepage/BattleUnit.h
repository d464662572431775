#pragma once

#include <cstdint>

#include "LayoutOwner.h"
#include "CCBReader/CCBAnimationManagerDelegate.h"
#include "base_nodes/CCNode.h"

class CCAsynImageLoader;
class CCProgress;
struct BattleHeroInfo;
struct SkillCfg;

namespace engine {
class CCFiniteTimeAction;
class CCLabelAtlas;
class CCLabelTTF;
class CCSprite;
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// What a unit shows of a skill or buff: the table value (a percentage times ten), its sign, the
// row it came from (a skill or an equipment buff; null: none) and its kind (0 positive skill, 1 critical buff, 2
// negative skill, 3 removal of negative effects, 4 none).
struct BattleSkillEffect {
    uint32_t value = 0;
    char sign = ' ';
    const SkillCfg* source = nullptr;
    uint32_t type = 4;
};

// One hero card of the battle page: avatar, frame, stars, name, health bar, attack or defence
// icon, the floating damage and skill numbers, and the state timelines of its own layout.
class BattleUnit : public LayoutOwner<BattleUnit, engine::CCNode>,
                   public engine::extension::CCBAnimationManagerDelegate {
public:
    enum State { kNormal = 0, kInactive = 1, kDead = 2 };

    static BattleUnit* create();
    ~BattleUnit() override;

    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    // Takes the animation manager the reader left as the node's user object.
    void pickUpAnimationManager();
    void storeHomePosition() { m_homePosition = getPosition(); }
    // current and max as signed numbers: a negative current (or one above the scale) is a full bar;
    // max below 1 takes the hero's value as the scale.
    void setHero(const BattleHeroInfo* hero, bool isOwn, bool isAttack, CCAsynImageLoader* imageLoader, int64_t current,
                 int64_t max);
    // The bench place that stands for the heroes from the sixth on.
    void setSummary(uint32_t value, bool isOwn, bool isAttack);
    void setInactive();
    void setDead();
    void showDead();
    void showNormal();
    BattleSkillEffect makeSkillEffect(uint32_t type) const;
    void playSkill(const BattleSkillEffect& effect, engine::CCObject* target, engine::SEL_CallFuncO selector);
    void playAttack(engine::CCObject* target, engine::SEL_CallFuncO selector, engine::CCFiniteTimeAction* moveOut,
                    engine::CCFiniteTimeAction* moveBack);
    void beAttacked(uint32_t damage, engine::CCObject* target, engine::SEL_CallFuncO selector,
                    engine::CCFiniteTimeAction* shake);
    void setCurrentValue(uint32_t value);
    void hideHp();
    void setHpHidden(bool hidden);
    void setFightAttrVisible(bool visible);
    void hideAvatar();

    const BattleHeroInfo* getHero() const { return m_hero; }
    int getState() const { return m_state; }
    uint32_t getCurrentValue() const { return m_currentValue; }
    uint32_t getMaxValue() const { return m_maxValue; }
    int getShownIndex() const { return m_shownIndex; }
    void setShownIndex(int index) { m_shownIndex = index; }
    engine::CCLabelAtlas* getDamageLabel() const { return m_pDamageLabel; }
    engine::CCLabelAtlas* getSkillLabel() const { return m_pSkillLabel; }
    CCProgress* getHpBar() const { return m_pHP; }
    engine::CCNode* getAvatar() const;
    engine::CCNode* getInactiveMark() const { return m_pInactiveMark; }
    engine::CCNode* getDeadMark() const { return m_pDeadMark; }
    bool hasAnimationManager() const { return m_pAnimationManager != nullptr; }

private:
    BattleUnit();

    void runTimeline(const char* name);
    void clearCallback();
    void makeLabels(bool isAttack);
    void showHeroCard(bool shown);
    void moveHome();
    void showFloating(engine::CCNode* label, float wait);
    // The attack's move has reached the defender: tells the attack's target once.
    void onAttackArrived();

    engine::CCSprite* m_pAvatar = nullptr;
    engine::CCSprite* m_pAvatarBg = nullptr;
    engine::CCNode* m_pStarsNode = nullptr;
    engine::CCLabelTTF* m_pName = nullptr;
    CCProgress* m_pHP = nullptr;
    engine::CCNode* m_pInactiveMark = nullptr;
    engine::CCNode* m_pDeadMark = nullptr;
    engine::CCSprite* m_pFightAttr = nullptr;

    const BattleHeroInfo* m_hero = nullptr;
    engine::CCLabelAtlas* m_pDamageLabel = nullptr;
    engine::CCLabelAtlas* m_pSkillLabel = nullptr;
    engine::CCSprite* m_pSkillWord = nullptr;
    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
    engine::CCObject* m_pCallbackTarget = nullptr;
    engine::SEL_CallFuncO m_callback = nullptr;
    engine::CCObject* m_pAttackTarget = nullptr;
    engine::SEL_CallFuncO m_attackSelector = nullptr;
    bool m_isOwn = false;
    bool m_isAttack = false;
    uint32_t m_maxValue = 0;
    uint32_t m_currentValue = 0;
    int m_state = kNormal;
    int m_shownIndex = 0;
    engine::CCPoint m_homePosition;
    bool m_hpHidden = false;
};
