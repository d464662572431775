#pragma once

#include <cstdint>
#include <vector>

#include "BasePage.h"
#include "BattleHeroInfo.h"
#include "CCBReader/CCBAnimationManagerDelegate.h"

class BattleSkillsUnit;
class BattleUnit;
class CCAsynImageLoader;
class CCLabelAtlasExt;
class FightingData;
struct BattleSkillEffect;
struct SkillCfg;

namespace engine {
class CCLabelTTF;
class CCMenu;
class CCScene;
class CCSprite;
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// The scene "battlescene": plays the battle of the battle data model, which the server already
// decided, exchange by exchange between the two sides' current heroes, then shows the outcome and
// leaves to the page below (1125) or to the award scene (1130).
class BattleAnimationPage : public BasePage, public engine::extension::CCBAnimationManagerDelegate {
public:
    static constexpr int kBenchSize = 6;
    static constexpr int kSkipLevel = 19;
    static constexpr int kSkipShownLevel = 9;

    static const char* layoutFile() { return "ui_ccb/battle_animation.ccbi"; }
    static BattleAnimationPage* create() { return BasePage::create<BattleAnimationPage>(); }
    static engine::CCScene* scene();
    ~BattleAnimationPage() override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void leaveBattle();
    void showOutcome();

    bool ownAttacks() const { return m_ownAttacks; }
    bool isFinished() const { return m_finished; }
    uint32_t getOwnTotal() const { return m_ownTotal; }
    uint32_t getOpponentTotal() const { return m_opponentTotal; }
    FightingData* getFightingData(bool own) const { return own ? m_pOwnData : m_pOpponentData; }
    BattleUnit* getActivatedUnit(bool own) const { return own ? m_pOwnActivitedHero : m_pOpponentActivitedHero; }
    BattleUnit* getBenchUnit(bool own, int index) const;
    BattleSkillsUnit* getSkillUnit(bool own) const { return own ? m_pOwnBattleSkill : m_pOpponentBattleSkill; }
    CCLabelAtlasExt* getTotalLabel(bool own) const { return own ? m_pOwnTotalLabel : m_pOpponentTotalLabel; }
    engine::CCNode* getDescription(bool own) const { return own ? m_pOwnDescNode : m_pOpponentDescNode; }
    engine::CCMenu* getSkipMenu() const { return m_pClickToSkip; }
    engine::CCSprite* getClickToContinue() const { return m_pClickToContinue; }

private:
    friend class ListPageSupport;
    BattleAnimationPage();

    // The units and the skill banners are read with their loaders, and the layout's timelines kept.
    engine::CCNode* readLayout(const char* layout) override;
    // The units' timelines, the background and the skip button, then the battle.
    bool onLoaded() override;

    // Set-up.
    void setUpUnits();
    void setUpBattle();
    void setUpSides();
    void setUpBench(bool own, uint32_t rest);
    void makeTotals();
    void updateDescriptions();
    void describe(bool own);
    uint32_t heroValue(const BattleHeroInfo& hero, bool own) const;
    bool sideAttacks(bool own) const { return own == m_ownAttacks; }
    const std::vector<BattleHeroInfo>& heroesOf(bool own) const;
    void swapActivatedUnits(bool roles);
    void placeBossUnit();
    void hideBossSide();

    // Keyframes and the fight's start.
    void onBattleUnitEnter(engine::CCNode* sender);
    void onElementsEnter(engine::CCNode* sender);
    void onWinEffectShown(engine::CCNode* sender);
    void beginFight();
    void showWayOut();
    void onSkip(engine::CCObject* sender);

    // The playback, step by step.
    bool endCheck();
    void nextHeroes();
    // The temporary unit of the side set up at the bench place of the hero coming in.
    void flyIn(bool own, uint32_t index);
    void heroesInPlace();
    void beginSkillPhase();
    void skillStep();
    void onSkillShown(engine::CCObject* sender);
    bool playSideSkill(bool own, bool withCallback);
    void spreadEffect(const SkillCfg& source, bool casterOwn, const BattleSkillEffect& effect);
    void attack();
    void onHit(engine::CCObject* sender);
    void rollValues();
    void onDefenderHit(engine::CCObject* sender);
    void markFallen(bool own, uint32_t index);
    void afterExchange();
    bool flyBack(bool own, bool callNext);
    void after(float seconds, engine::SEL_CallFunc step);
    engine::CCPoint inParentOf(engine::CCNode* target, engine::CCNode* node) const;
    void markOutcomeBench(bool own, uint32_t pool);

    BattleUnit* m_pOwnActivitedHero = nullptr;
    BattleUnit* m_pOpponentActivitedHero = nullptr;
    BattleUnit* m_pOwnBattleHeros[kBenchSize] = {};
    BattleUnit* m_pOpponentBattleHeros[kBenchSize] = {};
    BattleUnit* m_pOwnTempHero = nullptr;
    BattleUnit* m_pOpponentTempHero = nullptr;
    BattleSkillsUnit* m_pOwnBattleSkill = nullptr;
    BattleSkillsUnit* m_pOpponentBattleSkill = nullptr;
    engine::CCNode* m_pOwnDescNode = nullptr;
    engine::CCNode* m_pOpponentDescNode = nullptr;
    engine::CCSprite* m_pOwnBattleType = nullptr;
    engine::CCSprite* m_pOpponentBattleType = nullptr;
    engine::CCSprite* m_pClickToContinue = nullptr;
    engine::CCMenu* m_pClickToSkip = nullptr;
    engine::CCNode* m_pLightEffect = nullptr;
    engine::CCSprite* m_pBackGround = nullptr;
    engine::CCLabelTTF* m_pOwnName = nullptr;
    engine::CCLabelTTF* m_pOpponentName = nullptr;
    engine::CCLabelTTF* m_pOwnHeroNum = nullptr;
    engine::CCLabelTTF* m_pOpponentHeroNum = nullptr;

    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
    engine::extension::CCBAnimationManager* m_pLightAnimationManager = nullptr;
    CCLabelAtlasExt* m_pOwnTotalLabel = nullptr;
    CCLabelAtlasExt* m_pOpponentTotalLabel = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    const std::vector<BattleHeroInfo>* m_ownHeroes = nullptr;
    const std::vector<BattleHeroInfo>* m_opponentHeroes = nullptr;
    bool m_isWin = false;
    bool m_ownAttacks = false;
    bool m_ownSkillPhase = false;
    bool m_opponentSkillPhase = false;
    FightingData* m_pOwnData = nullptr;
    FightingData* m_pOpponentData = nullptr;
    uint32_t m_ownTotal = 0;
    uint32_t m_opponentTotal = 0;
    uint32_t m_ownIndex = 0;
    uint32_t m_opponentIndex = 0;
    uint32_t m_skillStep = 0;
    uint32_t m_ownBase = 0;
    uint32_t m_opponentBase = 0;
    uint32_t m_ownBeauty = 0;
    uint32_t m_opponentBeauty = 0;
    bool m_finished = false;
    int m_bossMode = 0;
    bool m_ownEntered = false;
    bool m_opponentEntered = false;
    bool m_left = false;
};
