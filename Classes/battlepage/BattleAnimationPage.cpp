#include "BattleAnimationPage.h"

#include "AudioManager.h"
#include "BattleDataModel.h"
#include "BattleManager.h"
#include "BattleSkillsUnit.h"
#include "BattleSkillsUnitLoader.h"
#include "BattleUnit.h"
#include "BattleUnitLoader.h"
#include "CCBReader/CCBAnimationManager.h"
#include "CallbackTable.h"
#include "CardAttributeUnit.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "FightingData.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "TaskModel.h"
#include "WaittingPage.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCFadeIn.h"
#include "actions/CCFadeOut.h"
#include "actions/CCHide.h"
#include "actions/CCMoveTo.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCRotateTo.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "actions/CCSpawn.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCLabelAtlasExt.h"
#include "tools/CCNumberTTF.h"
#include "tools/CCProgress.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char kOwner[] = "BattleAnimationPage";

const char* kBattleSheet = "ui_battle.plist";
const char* kBossBarFile = "ui_ccb/battle_blood_progress.ccbi";
const char* kAttackDigits = "mainresource/battle/win_0_9.png.mine";
const char* kDefenceDigits = "mainresource/battle/lose_0_9.png.mine";
const int kSkipItemTag = 1;
const int kBattleMusic = 5;
const int kWinSound = 7;
const int kLoseSound = 8;
const int kAttackSound = 22;
const int kHitSound = 23;
const int kEnemyDeadSound = 24;
const int kSelfDeadSound = 25;
const int kFirstSkillSound = 26;
const unsigned kAttackWord = 12006;
const unsigned kDefenceWord = 12007;
const unsigned kSkipLevelText = 99942;
enum DescriptionChild { kRoleWord = 1, kValue = 2, kFixedText = 3, kHeroName = 4 };
const ccColor3B kAttackColour = {255, 61, 61};
const ccColor3B kDefenceColour = {14, 187, 251};
const float kFlight = 4.0f / 15.0f;
const float kSettle = 0.7f;
const float kRollDelay = 0.25f;
const float kRollDuration = 1.0f;
const float kExchangePause = 1.0f;
const float kBackPause = 0.1f;
const float kBossScale = 1.5f;
// The boss's card, larger than a hero's, stands a little lower than a hero's so that its top keeps
// below the band where the server's notices scroll.
const float kBossDrop = 20.0f;
const float kBossBarDrop = 36.0f;
// Between a panel's word and its value: the text's own trailing space is not drawn.
const float kWordGap = 8.0f;
const int kSkillTypes = 4;

CCPoint worldPoint(CCNode* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

float width(CCNode* node) { return node && node->isVisible() ? node->getContentSize().width : 0; }

void setColour(CCNode* node, const ccColor3B& colour) {
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(node)) label->setColor(colour);
}

}  // namespace

BattleAnimationPage::BattleAnimationPage()
    : BasePage(kOwner, layoutFile(),
               {{"m_pOwnActivitedHero", &m_pOwnActivitedHero},
                {"m_pOpponentActivitedHero", &m_pOpponentActivitedHero},
                {"m_pOwnTempHero", &m_pOwnTempHero},
                {"m_pOpponentTempHero", &m_pOpponentTempHero},
                {"m_pOwnBattleSkill", &m_pOwnBattleSkill},
                {"m_pOpponentBattleSkill", &m_pOpponentBattleSkill},
                {"m_pOwnBattleType", &m_pOwnBattleType},
                {"m_pOpponentBattleType", &m_pOpponentBattleType},
                PageMember::optional("m_pOwnBattleHeros_0", &m_pOwnBattleHeros[0]),
                PageMember::optional("m_pOwnBattleHeros_1", &m_pOwnBattleHeros[1]),
                PageMember::optional("m_pOwnBattleHeros_2", &m_pOwnBattleHeros[2]),
                PageMember::optional("m_pOwnBattleHeros_3", &m_pOwnBattleHeros[3]),
                PageMember::optional("m_pOwnBattleHeros_4", &m_pOwnBattleHeros[4]),
                PageMember::optional("m_pOwnBattleHeros_5", &m_pOwnBattleHeros[5]),
                PageMember::optional("m_pOpponentBattleHeros_0", &m_pOpponentBattleHeros[0]),
                PageMember::optional("m_pOpponentBattleHeros_1", &m_pOpponentBattleHeros[1]),
                PageMember::optional("m_pOpponentBattleHeros_2", &m_pOpponentBattleHeros[2]),
                PageMember::optional("m_pOpponentBattleHeros_3", &m_pOpponentBattleHeros[3]),
                PageMember::optional("m_pOpponentBattleHeros_4", &m_pOpponentBattleHeros[4]),
                PageMember::optional("m_pOpponentBattleHeros_5", &m_pOpponentBattleHeros[5]),
                PageMember::optional("m_pOwnDescNode", &m_pOwnDescNode),
                PageMember::optional("m_pOpponentDescNode", &m_pOpponentDescNode),
                PageMember::optional("m_pClickToContinue", &m_pClickToContinue),
                PageMember::optional("m_pClickToSkip", &m_pClickToSkip),
                PageMember::optional("m_pLightEffect", &m_pLightEffect),
                PageMember::optional("m_pBackGround", &m_pBackGround),
                PageMember::optional("m_pOwnName", &m_pOwnName),
                PageMember::optional("m_pOpponentName", &m_pOpponentName),
                PageMember::optional("m_pOwnHeroNum", &m_pOwnHeroNum),
                PageMember::optional("m_pOpponentHeroNum", &m_pOpponentHeroNum)},
               CallbackTable<BattleAnimationPage>({}, {},
                                                  {{"onWinEffectShown", &BattleAnimationPage::onWinEffectShown},
                                                   {"onElementsEnter", &BattleAnimationPage::onElementsEnter},
                                                   {"onBattleUnitEnter", &BattleAnimationPage::onBattleUnitEnter}})) {}

CCScene* BattleAnimationPage::scene() { return BasePage::scene<BattleAnimationPage>(kOwner); }

BattleAnimationPage::~BattleAnimationPage() {
    for (CCObject* held :
         std::initializer_list<CCObject*>{m_pAnimationManager, m_pLightAnimationManager, m_pOwnTotalLabel,
                                          m_pOpponentTotalLabel, m_pImageLoader, m_pOwnData, m_pOpponentData})
        CC_SAFE_RELEASE(held);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kBattleSheet);
}

CCNode* BattleAnimationPage::readLayout(const char* layout) {
    return createNodeFromCCBI(layout, this, &m_pAnimationManager, "BattleUnit", BattleUnitLoader::loader(),
                              "BattleSkillsUnit", BattleSkillsUnitLoader::loader());
}

bool BattleAnimationPage::onLoaded() {
    setTouchPriority(0);
    setTouchMode(kCCTouchesOneByOne);
    setUpUnits();
    setUpBattle();
    return true;
}

void BattleAnimationPage::setUpUnits() {
    m_pImageLoader = new CCAsynImageLoader();
    m_pOwnActivitedHero->pickUpAnimationManager();
    m_pOpponentActivitedHero->pickUpAnimationManager();
    m_pOwnTempHero->pickUpAnimationManager();
    m_pOpponentTempHero->pickUpAnimationManager();
    for (BattleUnit** bench : {m_pOwnBattleHeros, m_pOpponentBattleHeros}) {
        for (int i = 0; i < kBenchSize && bench[i]; ++i) bench[i]->pickUpAnimationManager();
    }
    m_pOwnBattleSkill->pickUpAnimationManager();
    m_pOpponentBattleSkill->pickUpAnimationManager();
    if (m_pLightEffect) {
        m_pLightAnimationManager = dynamic_cast<CCBAnimationManager*>(m_pLightEffect->getUserObject());
        CC_SAFE_RETAIN(m_pLightAnimationManager);
    }
    if (m_pBackGround) {
        const std::string file = BattleManager::getInstance()->getBackgroundImage() + ".mine";
        if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file.c_str())) {
            m_pBackGround->setTexture(texture);
            m_pBackGround->setTextureRect(
                CCRect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
        }
    }
    if (m_pClickToSkip) {
        if (CCMenuItem* skip = dynamic_cast<CCMenuItem*>(m_pClickToSkip->getChildByTag(kSkipItemTag)))
            skip->setTarget(this, menu_selector(BattleAnimationPage::onSkip));
        m_pClickToSkip->setVisible(false);
    }
}

BattleUnit* BattleAnimationPage::getBenchUnit(bool own, int index) const {
    if (index < 0 || index >= kBenchSize) return nullptr;
    return own ? m_pOwnBattleHeros[index] : m_pOpponentBattleHeros[index];
}

const std::vector<BattleHeroInfo>& BattleAnimationPage::heroesOf(bool own) const {
    return own ? *m_ownHeroes : *m_opponentHeroes;
}

uint32_t BattleAnimationPage::heroValue(const BattleHeroInfo& hero, bool own) const {
    return sideAttacks(own) ? hero.attack : hero.defend;
}

void BattleAnimationPage::setUpBattle() {
    BattleDataModel* model = BattleDataModel::getInstance();
    m_bossMode = model->getBossMode();
    m_ownHeroes = &model->getOwnHeroes();
    m_opponentHeroes = &model->getOpponentHeroes();
    m_isWin = model->isWin();
    setUpSides();
    makeTotals();
    m_pOwnActivitedHero->setHpHidden(true);
    m_pOpponentActivitedHero->setHpHidden(true);
    m_pOwnActivitedHero->setFightAttrVisible(false);
    m_pOpponentActivitedHero->setFightAttrVisible(false);
    if (m_bossMode != 0) {
        hideBossSide();
        m_pOpponentBattleSkill->setVisible(false);
        if (CCProgress* bar = dynamic_cast<CCProgress*>(createNodeFromCCBI(kBossBarFile, nullptr))) {
            const CCSize size = getContentSize();
            bar->setPosition(CCPoint(size.width / 2, size.height - kBossBarDrop));
            bar->setAnimated(false);
            bar->setProgress(int(model->getBossHp()), int(model->getBossMaxHp()), "", false);
            addChild(bar);
        }
        m_pOpponentActivitedHero->hideHp();
    }
    m_ownIndex = m_opponentIndex = m_skillStep = 0;
}

void BattleAnimationPage::setUpSides() {
    BattleDataModel* model = BattleDataModel::getInstance();
    const BattleSideInfo& own = model->getOwn();
    const BattleSideInfo& opponent = model->getOpponent();
    m_ownAttacks = m_isWin ? !(opponent.attack < own.defend) : own.attack < opponent.defend;
    m_ownTotal = m_ownAttacks ? own.attack : own.defend;
    m_opponentTotal = m_ownAttacks ? opponent.defend : opponent.attack;
    uint32_t rests[2] = {};
    for (bool side : {true, false}) {
        std::vector<FightingData::HeroData> heroes;
        uint32_t sum = 0;
        for (const BattleHeroInfo& hero : heroesOf(side)) {
            const uint32_t value = heroValue(hero, side);
            heroes.push_back({&hero, value, value});
            sum += value;
        }
        const uint32_t rest = (side ? m_ownTotal : m_opponentTotal) - sum;
        if (!heroes.empty()) {
            heroes.front().current += rest;
            heroes.front().max += rest;
        }
        rests[side ? 0 : 1] = rest;
        FightingData*& data = side ? m_pOwnData : m_pOpponentData;
        CC_SAFE_RELEASE(data);
        data = FightingData::create(heroes);
        data->retain();
    }
    m_ownBeauty = m_ownAttacks ? own.beautyAttack : own.beautyDefend;
    m_opponentBeauty = m_ownAttacks ? opponent.beautyDefend : opponent.beautyAttack;
    m_ownBase = rests[0] - m_ownBeauty;
    m_opponentBase = rests[1] - m_opponentBeauty;
    for (bool side : {true, false}) {
        const std::vector<BattleHeroInfo>& heroes = heroesOf(side);
        const BattleHeroInfo* first = heroes.empty() ? nullptr : &heroes.front();
        const int64_t value = first ? int64_t(rests[side ? 0 : 1]) + heroValue(*first, side) : 0;
        getActivatedUnit(side)->setHero(first, side, sideAttacks(side), m_pImageLoader, value, value);
        setUpBench(side, rests[side ? 0 : 1]);
    }
}

void BattleAnimationPage::setUpBench(bool own, uint32_t rest) {
    const std::vector<BattleHeroInfo>& heroes = heroesOf(own);
    for (int i = 0; i < kBenchSize; ++i) {
        BattleUnit* unit = getBenchUnit(own, i);
        if (!unit) continue;
        if (i == kBenchSize - 1 && heroes.size() > size_t(kBenchSize - 1)) {
            uint32_t sum = 0;
            for (size_t k = size_t(i); k < heroes.size(); ++k) sum += heroValue(heroes[k], own);
            unit->setSummary(sum, own, sideAttacks(own));
            unit->setVisible(true);
        } else {
            const BattleHeroInfo* hero = size_t(i) < heroes.size() ? &heroes[size_t(i)] : nullptr;
            const int64_t value = hero ? int64_t(heroValue(*hero, own)) + (i == 0 ? rest : 0) : 0;
            unit->setHero(hero, own, sideAttacks(own), m_pImageLoader, value, value);
            unit->setVisible(hero != nullptr);
        }
        unit->setHpHidden(true);
        unit->setFightAttrVisible(false);
    }
}

void BattleAnimationPage::makeTotals() {
    for (bool own : {true, false}) {
        CCLabelAtlasExt*& label = own ? m_pOwnTotalLabel : m_pOpponentTotalLabel;
        if (label) {
            label->removeFromParentAndCleanup(true);
            label->release();
        }
        label = CCLabelAtlasExt::create("0", sideAttacks(own) ? kAttackDigits : kDefenceDigits, '0', 10);
        CC_SAFE_RETAIN(label);
    }
    updateDescriptions();
    if (m_pOwnTotalLabel) m_pOwnTotalLabel->setNumber(int(m_ownTotal), false, 0);
    if (m_pOpponentTotalLabel) m_pOpponentTotalLabel->setNumber(int(m_opponentTotal), false, 0);
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCSpriteFrame* attackWord = frames->spriteFrameByName("battle_word_attack.png");
    CCSpriteFrame* defenceWord = frames->spriteFrameByName("battle_word_defense.png");
    if (attackWord && defenceWord) {
        m_pOwnBattleType->setDisplayFrame(m_ownAttacks ? attackWord : defenceWord);
        m_pOpponentBattleType->setDisplayFrame(m_ownAttacks ? defenceWord : attackWord);
    }
    for (bool own : {true, false}) {
        CCSprite* word = own ? m_pOwnBattleType : m_pOpponentBattleType;
        CCLabelAtlasExt* total = getTotalLabel(own);
        if (total) {
            const CCSize size = word->getContentSize();
            total->setAnchorPoint(CCPoint(own ? 0 : 1, 0.5f));
            total->setPosition(CCPoint(own ? 0 : size.width, -size.height * 2 / 3));
            word->addChild(total);
        }
        word->setVisible(false);
    }
}

void BattleAnimationPage::describe(bool own) {
    CCNode* panel = getDescription(own);
    if (!panel) return;
    const bool attacking = sideAttacks(own);
    const ccColor3B& colour = attacking ? kAttackColour : kDefenceColour;
    CCNode* children[5] = {nullptr};
    for (int tag = kRoleWord; tag <= kHeroName; ++tag) {
        children[tag] = panel->getChildByTag(tag);
        setColour(children[tag], colour);
    }
    if (CCLabelTTF* word = dynamic_cast<CCLabelTTF*>(children[kRoleWord]))
        word->setString(QorvLanguage::getInstance()->getText(attacking ? kAttackWord : kDefenceWord).c_str());
    FightingData* data = getFightingData(own);
    if (CCNumberTTF* value = dynamic_cast<CCNumberTTF*>(children[kValue]))
        value->setNumber(int(data->currentValue()), false, 0);
    const std::vector<BattleHeroInfo>& heroes = heroesOf(own);
    const HeroCfg* row = data->index < heroes.size() ? heroes[data->index].heroCfg : nullptr;
    if (CCLabelTTF* name = dynamic_cast<CCLabelTTF*>(children[kHeroName]))
        name->setString(row ? row->name.c_str() : "");
    // The player's panel reads to the right edge, the opponent's from the left edge.
    for (int first : {kRoleWord, kFixedText}) {
        CCNode* left = children[first];
        CCNode* right = children[first + 1];
        if (!left || !right) continue;
        if (own) {
            left->setAnchorPoint(CCPoint(1, 0.5f));
            right->setAnchorPoint(CCPoint(1, 0.5f));
            left->setPositionX(right->getPositionX() - width(right) - kWordGap);
        } else {
            left->setAnchorPoint(CCPoint(0, 0.5f));
            right->setAnchorPoint(CCPoint(0, 0.5f));
            right->setPositionX(left->getPositionX() + width(left) + kWordGap);
        }
    }
}

void BattleAnimationPage::updateDescriptions() {
    describe(true);
    describe(false);
    BattleDataModel* model = BattleDataModel::getInstance();
    if (m_pOwnName) m_pOwnName->setString(model->getOwn().name.c_str());
    if (m_pOpponentName) m_pOpponentName->setString(model->getOpponent().name.c_str());
    char count[48];
    if (m_pOwnHeroNum) {
        std::snprintf(count, sizeof count, "%u/%lu", m_ownIndex + 1, static_cast<unsigned long>(m_ownHeroes->size()));
        m_pOwnHeroNum->setString(count);
    }
    if (m_pOpponentHeroNum) {
        std::snprintf(count, sizeof count, "%u/%lu", m_opponentIndex + 1,
                      static_cast<unsigned long>(m_opponentHeroes->size()));
        m_pOpponentHeroNum->setString(count);
    }
    if (m_bossMode != 0 && m_pOpponentDescNode) m_pOpponentDescNode->setVisible(false);
}

void BattleAnimationPage::hideBossSide() {
    if (m_pOpponentBattleHeros[0] && m_pOpponentBattleHeros[0]->getParent())
        m_pOpponentBattleHeros[0]->getParent()->setVisible(false);
    if (m_pOpponentDescNode) m_pOpponentDescNode->setVisible(false);
    m_pOpponentBattleType->setVisible(false);
}

void BattleAnimationPage::placeBossUnit() {
    m_pOpponentActivitedHero->setScale(kBossScale);
    m_pOpponentActivitedHero->setPositionY(m_pOpponentActivitedHero->getPositionY() - kBossDrop);
}

void BattleAnimationPage::swapActivatedUnits(bool roles) {
    const CCPoint own = m_pOwnActivitedHero->getPosition();
    m_pOwnActivitedHero->setPosition(m_pOpponentActivitedHero->getPosition());
    m_pOpponentActivitedHero->setPosition(own);
    if (roles) std::swap(m_pOwnActivitedHero, m_pOpponentActivitedHero);
}

void BattleAnimationPage::onEnter() {
    BasePage::onEnter();
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(this);
    AudioManager::getInstance()->playMusic(kBattleMusic);
}

void BattleAnimationPage::onExit() {
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(nullptr);
    BasePage::onExit();
    Notification::post<kBattleLeft>();
}

bool BattleAnimationPage::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void BattleAnimationPage::ccTouchEnded(CCTouch*, CCEvent*) { leaveBattle(); }

void BattleAnimationPage::onBattleUnitEnter(CCNode*) {
    for (BattleUnit** bench : {m_pOwnBattleHeros, m_pOpponentBattleHeros}) {
        for (int i = 0; i < kBenchSize; ++i)
            if (bench[i]) bench[i]->storeHomePosition();
    }
    if (m_bossMode != 0) {
        placeBossUnit();
        return;
    }
    if (m_ownAttacks) return;
    swapActivatedUnits(true);
    for (bool own : {true, false}) {
        BattleUnit* unit = getActivatedUnit(own);
        unit->storeHomePosition();
        const std::vector<BattleHeroInfo>& heroes = heroesOf(own);
        FightingData* data = getFightingData(own);
        const bool any = !data->heroes.empty();
        unit->setHero(heroes.empty() ? nullptr : &heroes.front(), own, sideAttacks(own), m_pImageLoader,
                      any ? data->heroes.front().current : 0, any ? data->heroes.front().max : 0);
    }
}

void BattleAnimationPage::onElementsEnter(CCNode*) {
    if (m_bossMode == 0) return;
    if (m_pOpponentDescNode) m_pOpponentDescNode->setVisible(false);
    m_pOpponentBattleType->setVisible(false);
    m_pOpponentBattleSkill->setVisible(false);
}

void BattleAnimationPage::onWinEffectShown(CCNode*) {
    if (m_pLightAnimationManager) m_pLightAnimationManager->runAnimationsForSequenceNamed("rotating");
}

void BattleAnimationPage::completedAnimationSequenceNamed(const char* name) {
    const std::string sequence = name ? name : "";
    if (sequence == "start") {
        beginFight();
    } else if (sequence == "win" || sequence == "lose") {
        AudioManager::getInstance()->playMusic(sequence == "win" ? kWinSound : kLoseSound);
        showWayOut();
    } else if (sequence == "sept_boss") {
        showWayOut();
    }
}

void BattleAnimationPage::beginFight() {
    if (!m_ownHeroes || !m_opponentHeroes) {
        showOutcome();
        return;
    }
    m_ownIndex = m_opponentIndex = m_skillStep = 0;
    m_finished = false;
    if (m_pClickToSkip && DataManager::getInstance()->getRoleInfo().level > kSkipShownLevel)
        m_pClickToSkip->setVisible(true);
    nextHeroes();
}

void BattleAnimationPage::showWayOut() {
    if (m_pClickToContinue) {
        m_pClickToContinue->setVisible(true);
        m_pClickToContinue->runAction(
            CCRepeatForever::create(CCSequence::create(CCFadeIn::create(1), CCFadeOut::create(1), nullptr)));
    }
    setTouchEnabled(true);
}

void BattleAnimationPage::onSkip(CCObject*) {
    if (DataManager::getInstance()->getRoleInfo().level > kSkipLevel) {
        leaveBattle();
        return;
    }
    showMessageTips(QorvLanguage::getInstance()->getText(kSkipLevelText).c_str());
}

void BattleAnimationPage::leaveBattle() {
    // A second tap before the scene goes asks for nothing more.
    if (m_left) return;
    m_left = true;
    setTouchEnabled(false);
    BattleDataModel* model = BattleDataModel::getInstance();
    TaskModel::AwardData* award = model->hasAward() ? TaskModel::createAwardData(model->getAwardDictionary()) : nullptr;
    WaittingPage* wait = WaittingPage::getInstance();
    if (award && !award->picture.empty() && wait) {
        wait->addImageFile(CCString::create(award->picture));
        wait->addImageFile(CCString::create(CardAttributeUnit::getCardBgByStar(award->star)));
        wait->startLoading<kOpenAwardScene>(nullptr, award, CCBool::create(model->getTaskFlag()));
        return;
    }
    Notification::post<kLeaveBattleScene>();
}

void BattleAnimationPage::markOutcomeBench(bool own, uint32_t pool) {
    const std::vector<BattleHeroInfo>& heroes = heroesOf(own);
    for (int i = 0; i < kBenchSize && pool != 0; ++i) {
        BattleUnit* unit = getBenchUnit(own, i);
        if (!unit || size_t(i) >= heroes.size()) continue;
        // The last place stands for every hero from the sixth on, as in the exchanges.
        uint32_t value = 0;
        const size_t last = i == kBenchSize - 1 ? heroes.size() : size_t(i) + 1;
        for (size_t k = size_t(i); k < last; ++k) value += sideAttacks(own) ? heroes[k].attack : heroes[k].defend;
        if (sideAttacks(own)) {
            unit->setInactive();
            pool = pool > value ? pool - value : 0;
        } else if (pool < value) {
            unit->setCurrentValue(value - pool);
            pool = 0;
        } else {
            pool -= value;
            unit->setDead();
        }
    }
}

void BattleAnimationPage::showOutcome() {
    if (m_pClickToSkip) {
        m_pClickToSkip->stopAllActions();
        m_pClickToSkip->setVisible(false);
    }
    m_finished = true;
    m_pOwnBattleType->setVisible(true);
    m_pOpponentBattleType->setVisible(true);
    if (m_pOwnTotalLabel) m_pOwnTotalLabel->setNumber(int(m_ownTotal), false, 0);
    if (m_pOpponentTotalLabel) m_pOpponentTotalLabel->setNumber(int(m_opponentTotal), false, 0);
    const uint32_t least = std::min(m_ownTotal, m_opponentTotal);
    const uint32_t ownShare = m_ownBase + m_ownBeauty, opponentShare = m_opponentBase + m_opponentBeauty;
    markOutcomeBench(true, least > ownShare ? least - ownShare : 0);
    markOutcomeBench(false, least > opponentShare ? least - opponentShare : 0);
    m_pOwnActivitedHero->hideHp();
    m_pOpponentActivitedHero->hideHp();
    if (m_ownAttacks) {
        if (m_isWin)
            m_pOpponentActivitedHero->showDead();
        else
            m_pOwnActivitedHero->setInactive();
    } else {
        if (m_isWin)
            m_pOpponentActivitedHero->setInactive();
        else
            m_pOwnActivitedHero->showDead();
    }
    if (!m_pAnimationManager) {
        showWayOut();
        return;
    }
    CCLabelAtlasExt* centred = m_isWin ? m_pOwnTotalLabel : m_pOpponentTotalLabel;
    CCSprite* word = m_isWin ? m_pOwnBattleType : m_pOpponentBattleType;
    m_pAnimationManager->runAnimationsForSequenceNamed(m_isWin ? "win" : m_bossMode != 0 ? "sept_boss" : "lose");
    if (centred) {
        centred->setAnchorPoint(CCPoint(0.5f, 0.5f));
        centred->setPositionX(word->getContentSize().width / 2);
    }
    if (m_bossMode != 0) {
        hideBossSide();
        placeBossUnit();
    } else if (!m_ownAttacks) {
        swapActivatedUnits(false);
    }
}

// ---- The playback ----

void BattleAnimationPage::after(float seconds, SEL_CallFunc step) {
    runAction(CCSequence::create(CCDelayTime::create(seconds), CCCallFunc::create(this, step), nullptr));
}

CCPoint BattleAnimationPage::inParentOf(CCNode* target, CCNode* node) const {
    const CCPoint world = worldPoint(node);
    return target->getParent() ? target->getParent()->convertToNodeSpace(world) : world;
}

bool BattleAnimationPage::endCheck() {
    if (m_ownIndex < m_ownHeroes->size() && m_opponentIndex < m_opponentHeroes->size()) return false;
    showOutcome();
    return true;
}

void BattleAnimationPage::flyIn(bool own, uint32_t index) {
    BattleUnit* temp = own ? m_pOwnTempHero : m_pOpponentTempHero;
    BattleUnit* bench = getBenchUnit(own, int(std::min<uint32_t>(index, kBenchSize - 1)));
    (own ? m_ownEntered : m_opponentEntered) = true;
    temp->setHero(&heroesOf(own)[index], own, sideAttacks(own), m_pImageLoader, -1, -1);
    temp->stopAllActions();
    temp->setVisible(true);
    temp->setRotation(-180);
    if (bench) {
        temp->setPosition(inParentOf(temp, bench));
        temp->setScale(bench->getScale());
        bench->setInactive();
    }
}

void BattleAnimationPage::nextHeroes() {
    if (m_finished || endCheck()) return;
    const uint32_t previousOwn = m_ownIndex, previousOpponent = m_opponentIndex;
    m_ownIndex = m_pOwnData->index;
    m_opponentIndex = m_pOpponentData->index;
    bool called = false;
    for (bool own : {true, false}) {
        const uint32_t index = own ? m_ownIndex : m_opponentIndex;
        if (index == 0 || index == (own ? previousOwn : previousOpponent)) continue;
        flyIn(own, index);
        BattleUnit* temp = own ? m_pOwnTempHero : m_pOpponentTempHero;
        BattleUnit* activated = getActivatedUnit(own);
        CCFiniteTimeAction* flight =
            CCSpawn::create(CCMoveTo::create(kFlight, inParentOf(temp, activated)),
                            CCScaleTo::create(kFlight, activated->getScale()), CCRotateTo::create(kFlight, 0), nullptr);
        CCFiniteTimeAction* landed =
            called ? nullptr : CCCallFunc::create(this, callfunc_selector(BattleAnimationPage::heroesInPlace));
        temp->runAction(landed ? CCSequence::create(flight, CCHide::create(), landed, nullptr)
                               : CCSequence::create(flight, CCHide::create(), nullptr));
        called = true;
    }
    if (m_ownSkillPhase) m_pOwnBattleSkill->showEffect(kSkillTypes);
    if (m_opponentSkillPhase) m_pOpponentBattleSkill->showEffect(kSkillTypes);
    updateDescriptions();
    if (m_ownIndex == 0 && m_opponentIndex == 0) {
        for (bool own : {true, false}) {
            if (BattleUnit* first = getBenchUnit(own, 0)) first->setInactive();
        }
        m_ownEntered = m_opponentEntered = true;
        heroesInPlace();
    }
}

void BattleAnimationPage::heroesInPlace() {
    for (bool own : {true, false}) {
        FightingData* data = getFightingData(own);
        const std::vector<BattleHeroInfo>& heroes = heroesOf(own);
        const uint32_t index = own ? m_ownIndex : m_opponentIndex;
        const bool known = data->index < data->heroes.size();
        BattleUnit* unit = getActivatedUnit(own);
        unit->setHero(index < heroes.size() ? &heroes[index] : nullptr, own, sideAttacks(own), m_pImageLoader,
                      known ? data->heroes[data->index].current : 0, known ? data->heroes[data->index].max : 0);
        unit->showNormal();
        unit->setShownIndex(int(index));
    }
    after(kSettle, callfunc_selector(BattleAnimationPage::beginSkillPhase));
}

void BattleAnimationPage::beginSkillPhase() {
    m_ownSkillPhase = m_ownEntered;
    m_opponentSkillPhase = m_opponentEntered;
    m_ownEntered = m_opponentEntered = false;
    if (m_ownSkillPhase) m_pOwnBattleSkill->showEffect(kSkillTypes);
    if (m_opponentSkillPhase) m_pOpponentBattleSkill->showEffect(kSkillTypes);
    updateDescriptions();
    m_skillStep = 0;
    skillStep();
}

bool BattleAnimationPage::playSideSkill(bool own, bool withCallback) {
    BattleUnit* unit = getActivatedUnit(own);
    const BattleSkillEffect effect = unit->makeSkillEffect(m_skillStep);
    if (!(own ? m_ownSkillPhase : m_opponentSkillPhase) || !effect.source) return false;
    unit->playSkill(effect, withCallback ? this : nullptr,
                    withCallback ? callfuncO_selector(BattleAnimationPage::onSkillShown) : nullptr);
    getSkillUnit(own)->showEffect(m_skillStep);
    spreadEffect(*effect.source, own, effect);
    return true;
}

void BattleAnimationPage::skillStep() {
    if (endCheck()) return;
    if (m_skillStep >= uint32_t(kSkillTypes)) {
        attack();
        return;
    }
    bool played = playSideSkill(true, true);
    if (played) {
        playSideSkill(false, false);
    } else {
        played = playSideSkill(false, true);
    }
    if (!played) {
        ++m_skillStep;
        skillStep();
        return;
    }
    AudioManager::getInstance()->playMusic(kFirstSkillSound + int(m_skillStep));
}

void BattleAnimationPage::onSkillShown(CCObject*) {
    ++m_skillStep;
    skillStep();
}

void BattleAnimationPage::spreadEffect(const SkillCfg& source, bool casterOwn, const BattleSkillEffect& effect) {
    const bool side = source.target_type == 1 ? casterOwn : !casterOwn;
    const std::vector<BattleHeroInfo>& heroes = heroesOf(side);
    std::vector<size_t> targets;
    if (source.target_faction >= 1 && source.target_faction <= 5) {
        for (size_t i = 0; i < heroes.size(); ++i) {
            const HeroCfg* row = heroes[i].heroCfg;
            if (row && (source.target_faction == 5 || row->faction == source.target_faction)) targets.push_back(i);
        }
        if (source.target_size == 1 && targets.size() > 4) targets.resize(4);
    } else if (source.target_faction == 6) {
        std::map<int, std::vector<size_t>> groups;
        for (size_t i = 0; i < heroes.size(); ++i)
            if (heroes[i].heroCfg) groups[heroes[i].heroCfg->advance_code].push_back(i);
        for (const auto& group : groups)
            if (group.second.size() >= 2) targets.insert(targets.end(), group.second.begin(), group.second.end());
    }
    for (size_t position : targets) {
        if (BattleUnit* unit = position < size_t(kBenchSize) ? getBenchUnit(side, int(position)) : nullptr)
            unit->playSkill(effect, nullptr, nullptr);
    }
}

void BattleAnimationPage::attack() {
    BattleUnit* attacker = getActivatedUnit(m_ownAttacks);
    BattleUnit* defender = getActivatedUnit(!m_ownAttacks);
    const CCPoint home = attacker->getPosition(), target = defender->getPosition();
    const float scale = attacker->getScale(), rotation = attacker->getRotation();
    CCFiniteTimeAction* moveOut =
        CCSpawn::create(CCSequence::create(CCMoveTo::create(0.3f, target), CCRotateTo::create(0.06f, rotation + 40),
                                           CCRotateTo::create(0.06f, rotation), nullptr),
                        CCSequence::create(CCScaleTo::create(0.15f, scale + 1), CCScaleTo::create(0.15f, scale),
                                           CCDelayTime::create(0.12f), nullptr),
                        nullptr);
    attacker->playAttack(this, callfuncO_selector(BattleAnimationPage::onHit), moveOut, CCMoveTo::create(0.15f, home));
    AudioManager::getInstance()->playMusic(kAttackSound);
}

void BattleAnimationPage::onHit(CCObject*) {
    after(kRollDelay, callfunc_selector(BattleAnimationPage::rollValues));
    if (m_finished) return;
    const uint32_t value = getFightingData(m_ownAttacks)->currentValue();
    const bool defenderOwn = !m_ownAttacks;
    getActivatedUnit(defenderOwn)
        ->beAttacked(value, this, callfuncO_selector(BattleAnimationPage::onDefenderHit), nullptr);
    const uint32_t index = defenderOwn ? m_ownIndex : m_opponentIndex;
    if (BattleUnit* bench = getBenchUnit(defenderOwn, int(index))) bench->beAttacked(value, nullptr, nullptr, nullptr);
    AudioManager::getInstance()->playMusic(kHitSound);
}

void BattleAnimationPage::rollValues() {
    const uint32_t own = m_pOwnData->currentValue(), opponent = m_pOpponentData->currentValue();
    for (bool side : {true, false}) {
        CCNode* panel = getDescription(side);
        if (!panel) continue;
        const uint32_t mine = side ? own : opponent, theirs = side ? opponent : own;
        if (CCNumberTTF* value = dynamic_cast<CCNumberTTF*>(panel->getChildByTag(kValue)))
            value->setNumber(int(mine > theirs ? mine - theirs : 0), true, kRollDuration);
        FightingData* data = getFightingData(side);
        const std::vector<BattleHeroInfo>& heroes = heroesOf(side);
        const HeroCfg* row = data->index < heroes.size() ? heroes[data->index].heroCfg : nullptr;
        if (CCLabelTTF* name = dynamic_cast<CCLabelTTF*>(panel->getChildByTag(kHeroName)))
            name->setString(row ? row->name.c_str() : "");
    }
}

void BattleAnimationPage::markFallen(bool own, uint32_t index) {
    const size_t count = heroesOf(own).size();
    if (index > 4 && size_t(index) + 1 < count) return;
    if (BattleUnit* unit = getBenchUnit(own, int(std::min<uint32_t>(index, kBenchSize - 1)))) unit->setDead();
}

void BattleAnimationPage::onDefenderHit(CCObject*) {
    FightingData* ownData = m_pOwnData;
    FightingData* opponentData = m_pOpponentData;
    const uint32_t o = ownData->currentValue(), p = opponentData->currentValue();
    if (m_ownAttacks && o >= p) {
        markFallen(false, m_opponentIndex);
        if (o > p)
            AudioManager::getInstance()->playMusic(kEnemyDeadSound);
        else
            m_pOpponentActivitedHero->showDead();
    } else if (!m_ownAttacks && p >= o) {
        markFallen(true, m_ownIndex);
        if (p > o)
            AudioManager::getInstance()->playMusic(kSelfDeadSound);
        else
            m_pOwnActivitedHero->showDead();
    }
    for (FightingData* data : {ownData, opponentData}) {
        const uint32_t mine = data == ownData ? o : p, theirs = data == ownData ? p : o;
        if (data->index < data->heroes.size()) data->heroes[data->index].current = mine > theirs ? mine - theirs : 0;
        while (data->index + 1 < data->heroes.size() && data->heroes[data->index].current == 0) ++data->index;
    }
    after(kExchangePause, callfunc_selector(BattleAnimationPage::afterExchange));
}

bool BattleAnimationPage::flyBack(bool own, bool callNext) {
    FightingData* data = getFightingData(own);
    const uint32_t index = own ? m_ownIndex : m_opponentIndex;
    if (data->index == index) return false;
    BattleUnit* temp = own ? m_pOwnTempHero : m_pOpponentTempHero;
    BattleUnit* activated = getActivatedUnit(own);
    temp->setHero(&heroesOf(own)[index], own, sideAttacks(own), m_pImageLoader, -1, -1);
    temp->stopAllActions();
    temp->setVisible(true);
    temp->setPosition(inParentOf(temp, activated));
    temp->setRotation(-180);
    temp->setScale(activated->getScale());
    BattleUnit* bench = getBenchUnit(own, std::min(activated->getShownIndex(), kBenchSize - 1));
    const CCPoint target = bench ? inParentOf(temp, bench) : temp->getPosition();
    const float scale = bench ? bench->getScale() : temp->getScale();
    CCFiniteTimeAction* flight = CCSpawn::create(CCMoveTo::create(kFlight, target), CCScaleTo::create(kFlight, scale),
                                                 CCRotateTo::create(kFlight, 0), nullptr);
    temp->runAction(
        callNext
            ? CCSequence::create(flight, CCHide::create(), CCDelayTime::create(kBackPause),
                                 CCCallFunc::create(this, callfunc_selector(BattleAnimationPage::nextHeroes)), nullptr)
            : CCSequence::create(flight, CCHide::create(), nullptr));
    activated->hideAvatar();
    return true;
}

void BattleAnimationPage::afterExchange() {
    if (endCheck()) return;
    const bool ownFlew = flyBack(true, true);
    const bool opponentFlew = flyBack(false, !ownFlew);
    if (!ownFlew && !opponentFlew) showOutcome();
}
