#include "BattleManager.h"

#include "BattleDataModel.h"
#include "BattleResultDialog.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "IGuideSteps.h"
#include "KnightInfo.h"
#include "MessageDispatcher.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "SeptBossBattleDataManager.h"
#include "SeptBossBattleInfo.h"
#include "SeptBossConfig.h"
#include "SeptTaskConfig.h"
#include "TaskModel.h"
#include "WaittingPage.h"
#include "WorldBossBattleInfo.h"
#include "WorldBossConfig.h"
#include "WorldBossManager.h"
#include "brel.pb.h"
#include "cocoa/CCString.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "ServerTime.h"

#include <cstdlib>

using namespace engine;

namespace {

const char* kBackground = "mainresource/battle/battle_background.png";
const char* kBattleSheetImage = "ui_battle.png";
const int kBattleTask = 2;
const unsigned kMaxChallengeText = 23007;
const int kPhysicalShortage = 2;
const unsigned kSeptWarAwardText = 43036;
const int kDialogBelowMenu = 49;
const int kDialogZOrder = 100;
const uint32_t kMissingBossBlood = 10000000;
const int kFirstGuideBattle = 48;
const int kSecondGuideBattle = 56;

const float kGuideListDelay = 0.1f;
const unsigned kGuideRivalText = 43117;
const unsigned kGuideLootRivalText = 24008;
const uint32_t kGuideLootPiece = 213;
const uint32_t kGuideRivalKnight = 78;

BattleDataModel* model() { return BattleDataModel::getInstance(); }

// The scripted rival of a guide list: one player with one knight.
struct GuideRival {
    unsigned nameText;
    uint32_t level, minAttack, maxAttack, winMoney, winExp, loseMoney;
};

template <typename Reply>
void fillGuideList(Reply& reply, const GuideRival& rival) {
    reply.set_ret(0);
    reply.set_begin_index(0);
    reply.set_end_index(0);
    out_base::PreviewRole* role = reply.add_role();
    role->set_id(0);
    role->set_name(QorvLanguage::getInstance()->getText(rival.nameText));
    role->set_level(rival.level);
    role->set_min_attack(rival.minAttack);
    role->set_max_attack(rival.maxAttack);
    role->set_win_money(rival.winMoney);
    role->set_win_money_bonus(0);
    role->set_win_exp(rival.winExp);
    role->set_win_exp_bonus(0);
    role->set_lose_money(rival.loseMoney);
    role->set_lose_exp(0);
    out_base::PreviewKnight* knight = reply.add_knight();
    knight->set_id(0);
    knight->set_knight_info_id(kGuideRivalKnight);
}

void deliver(uint32_t commandId, const google::protobuf::MessageLite& reply) {
    const std::string bytes = reply.SerializeAsString();
    if (MessageReceiver receiver = MessageDispatcher::getInstance()->receiverOf(commandId))
        receiver(bytes.data(), int(bytes.size()));
}

void scheduleOnce(SEL_SCHEDULE selector, CCObject* target) {
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(selector, target, kGuideListDelay, 0, 0, false);
}

void unschedule(SEL_SCHEDULE selector, CCObject* target) {
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(selector, target);
}

void begin(int ret) {
    model()->reset();
    model()->setRet(ret);
}

void setTexts(const BattleDataModel::TextPair& first, const BattleDataModel::TextPair& second) {
    model()->setExpText(first);
    model()->setMoneyText(second);
}

BattleDataModel::TextPair text(int base, int plus, int percent) {
    return TaskModel::getBonusValueText(base, plus, percent);
}

BattleDataModel::TextPair money(int base, int plus, int percent) {
    return TaskModel::getMoneyBonusValueText(base, plus, percent);
}

// A battle against another player (plunder or loot): the sides, the stakes won or lost and the
// result kind by the outcome. The reply's preview is not read: the preview stays the one the page
// stored before its request.
template <typename Reply>
void playerBattle(const Reply& reply, int winKind, int loseKind) {
    if (reply.has_is_winning()) model()->setIsWin(reply.is_winning());
    if (reply.has_own_role()) model()->setOwnRole(reply.own_role());
    if (reply.has_opponent_role()) model()->setOpponentRole(reply.opponent_role());
    model()->setOwnHeroes(reply.own_knight());
    model()->setOpponentHeroes(reply.opponent_knight());
    if (model()->isWin()) {
        setTexts(text(int(reply.win_exp()), 0, int(reply.win_exp_bonus())),
                 money(int(reply.win_money()), 0, int(reply.win_money_bonus())));
    } else {
        setTexts(text(int(reply.lose_exp()), 0, 0), money(-int(reply.lose_money()), 0, 0));
    }
    model()->setResultKind(model()->isWin() ? winKind : loseKind);
}

// The sides of a battle against a monster.
template <typename Reply>
void monsterSides(const Reply& reply) {
    model()->setOwnRole(reply.own());
    model()->setOpponentMonster(reply.opponent());
    model()->setOwnHeroes(reply.own_knight());
    model()->setOpponentHeroes(reply.opponent_knight());
}

template <typename Reply>
void roleSides(const Reply& reply, const out_base::BattleRole& own, const out_base::BattleRole& opponent) {
    model()->setOwnRole(own);
    model()->setOpponentRole(opponent);
    model()->setOwnHeroes(reply.own_knight());
    model()->setOpponentHeroes(reply.opponent_knight());
}

// Both blood-battle results carry the same fields.
template <typename Reply>
void buildBloodBattle(const Reply& reply, bool deadBattle) {
    begin(int(reply.ret()));
    model()->setAward(reply.card().id(), reply.card().type(), reply.item_id(), reply.item_size());
    model()->setIsWin(reply.is_win());
    monsterSides(reply);
    setTexts(text(int(reply.exp()), 0, int(reply.equip_exp())), money(int(reply.money()), 0, int(reply.equip_money())));
    switch (reply.type()) {
        case 1:
            model()->setResultKind(207);
            break;
        case 2:
            model()->setResultKind(209);
            break;
        case 3:
            model()->setResultKind(208);
            break;
        default:
            model()->setResultKind(206);
            break;
    }
    model()->setExtra(CCString::createWithFormat("%u", reply.current_level_star()), "cur_level_star");
    model()->setExtra(CCString::createWithFormat("%u", reply.star_num()), "star");
    model()->setExtra(CCString::createWithFormat("%u", reply.level()), "level");
    model()->setIsDeadBattle(deadBattle);
    BattleManager::getInstance()->startBattle();
}

void addGuideSides(int guideId) {
    DataManager* data = DataManager::getInstance();
    const RoleInfo& role = data->getRoleInfo();
    std::srand(unsigned(ServerTime::deviceNow()));
    const int spread = role.max_attack - role.min_attack;
    out_base::BattleRole own;
    own.set_id(0);
    own.set_name(role.name);
    own.set_defend(0);
    own.set_attack(uint32_t(spread > 0 ? role.min_attack + std::rand() % spread : role.min_attack));
    google::protobuf::RepeatedPtrField<out_base::BattleKnight> ownHeroes;
    for (unsigned i = 0; KnightInfo* knight = data->getEquippedKnightAt(i); ++i) {
        out_base::BattleKnight* hero = ownHeroes.Add();
        hero->set_id(knight->id);
        hero->set_knight_info_id(uint32_t(knight->info_id));
        hero->set_attack(uint32_t(knight->getMinAttack()));
        hero->set_defend(uint32_t(knight->getMinDefend()));
    }
    out_base::BattleRole opponent;
    opponent.set_id(0);
    opponent.set_name(
        QorvLanguage::getInstance()->getText(guideId == kFirstGuideBattle ? kGuideRivalText : kGuideLootRivalText));
    opponent.set_attack(0);
    opponent.set_defend(guideId == kFirstGuideBattle ? 370 : 390);
    google::protobuf::RepeatedPtrField<out_base::BattleKnight> opponentHeroes;
    out_base::BattleKnight* guard = opponentHeroes.Add();
    guard->set_id(0);
    guard->set_knight_info_id(kGuideRivalKnight);
    guard->set_attack(0);
    guard->set_defend(100);
    model()->setOwnRole(own);
    model()->setOpponentRole(opponent);
    model()->setOwnHeroes(ownHeroes);
    model()->setOpponentHeroes(opponentHeroes);
}

}  // namespace

BattleManager* BattleManager::getInstance() {
    static BattleManager* manager = new BattleManager();
    return manager;
}

void BattleManager::buildTaskBattle(const brel::S2C_ExecuteTask& reply, bool taskFlag) {
    if (reply.complete_type() != kBattleTask) return;
    begin(int(reply.ret()));
    model()->setAward(reply.card().id(), reply.card().type(), reply.item_id(), reply.item_id() != 0);
    model()->setIsWin(reply.progress() != 0);
    monsterSides(reply);
    setTexts(text(int(reply.exp()), int(reply.additional_exp()), int(reply.equip_exp())),
             money(int(reply.money()), int(reply.additional_money()), int(reply.equip_money())));
    model()->setResultKind(reply.progress() != 0 ? 0 : 101);
    model()->setTaskFlag(taskFlag);
    startBattle();
}

// A copy fight of either mode: won when the fight is complete. The player picked the opponent
// on the copy's map, so the two sides' leading heroes face each other before it.
template <typename Reply>
void BattleManager::buildCopyBattle(const Reply& reply) {
    begin(int(reply.ret()));
    model()->setAward(reply.card().id(), reply.card().type(), reply.item_id(), reply.item_id() != 0);
    model()->setIsWin(reply.is_complete());
    monsterSides(reply);
    setTexts(text(int(reply.exp()), int(reply.additional_exp()), int(reply.equip_exp())),
             money(int(reply.money()), int(reply.additional_money()), int(reply.equip_money())));
    model()->setResultKind(reply.is_complete() ? 202 : 103);
    startBattle(true);
}

void BattleManager::buildDungeonBattle(const brel::S2C_ExecuteDungeon& reply) { buildCopyBattle(reply); }

void BattleManager::buildEliteDungeonBattle(const brel::S2C_ExecuteDungeonEx& reply) { buildCopyBattle(reply); }

void BattleManager::buildLootBattle(const brel::S2C_Loot& reply) {
    const std::string awardName = model()->getAwardName();
    begin(int(reply.ret()));
    if (reply.has_item_id()) model()->setAward(0, 0, reply.item_id(), reply.item_id() != 0);
    playerBattle(reply, 203, 104);
    model()->setAwardName(awardName);
    startBattle();
}

void BattleManager::buildChallengeBattle(const brel::S2C_Challenge& reply) {
    begin(int(reply.ret()));
    model()->setAward(reply.card().id(), reply.card().type(), reply.item_id(), reply.item_id() != 0);
    // Unlike a loot, a challenge always names its outcome and both sides: a missing one is empty.
    model()->setIsWin(reply.is_winning());
    model()->setOwnRole(reply.own_role());
    model()->setOpponentRole(reply.opponent_role());
    playerBattle(reply, 201, 102);
    startBattle();
}

void BattleManager::buildArenaBattle(const brel::S2C_Arena& reply) {
    begin(int(reply.ret()));
    if (reply.has_is_own_winning()) model()->setIsWin(reply.is_own_winning());
    if (reply.has_own_role()) model()->setOwnRole(reply.own_role());
    if (reply.has_opponent_role()) model()->setOpponentRole(reply.opponent_role());
    model()->setOwnHeroes(reply.own_knight());
    model()->setOpponentHeroes(reply.opponent_knight());
    const bool won = model()->isWin();
    setTexts(text(int(won ? reply.win_exp() : reply.lose_exp()), 0, 0),
             money(int(won ? reply.win_money() : reply.lose_money()), 0, 0));
    model()->setResultKind(won ? 204 : 105);
    startBattle();
}

void BattleManager::buildSeptTaskBattle(const brel::S2C_ExecuteSeptTask& reply) {
    const SeptTaskCfg* row = SeptTaskConfig::getInstance()->getSeptTaskCfg(int(reply.id()));
    if (!row || row->complete_type != kBattleTask) return;
    begin(int(reply.ret()));
    model()->setAward(reply.card().id(), reply.card().type(), reply.item_id(), reply.item_id() != 0);
    model()->setIsWin(reply.progress() != 0);
    monsterSides(reply);
    setTexts(text(int(reply.contribute() + reply.additional_contribute()), 0, 0),
             money(int(reply.money() + reply.additional_money()), 0, 0));
    model()->setResultKind(reply.progress() != 0 ? 0 : 101);
    startBattle();
}

void BattleManager::buildSeptWarBattle(const brel::S2C_SeptBattleChallenge& reply) {
    begin(int(reply.ret()));
    model()->setIsWin(reply.is_winning());
    roleSides(reply, reply.own_role(), reply.opponent_role());
    setTexts(text(int(reply.contribute()), 0, 0), text(int(reply.exploit()), 0, 0));
    model()->setResultKind(reply.is_winning() ? 205 : 106);
    model()->setAwardName(QorvLanguage::getInstance()->getText(kSeptWarAwardText + reply.seq()));
    if (reply.is_empty_point()) {
        onWaittingFinished();
        return;
    }
    startBattle();
}

void BattleManager::buildGuardGodnessBattle(const brel::S2C_GGBattleResult& reply) {
    begin(int(reply.ret()));
    model()->setAward(reply.card().id(), reply.card().type(), reply.item_id(), reply.item_size());
    model()->setIsWin(reply.is_win());
    monsterSides(reply);
    setTexts(text(int(reply.exp()), 0, 0), money(int(reply.money()), 0, 0));
    model()->setResultKind(reply.is_win() ? 210 : 107);
    startBattle();
}

void BattleManager::buildDeadBattle(const brel::S2C_DeadBattleResult& reply) { buildBloodBattle(reply, true); }

void BattleManager::buildDeadBattleEx(const brel::S2C_DeadBattleResultEx& reply) { buildBloodBattle(reply, false); }

void BattleManager::buildSeptBossBattle(const brel::S2C_KillSeptBossBattle& reply) {
    begin(int(reply.ret()));
    model()->setAward(reply.card().id(), reply.card().type(), reply.item_id(), reply.item_size());
    model()->setIsWin(reply.is_win());
    monsterSides(reply);
    setTexts(text(int(reply.contribute()), 0, 0), money(int(reply.money()), 0, 0));
    model()->setResultKind(reply.is_win() ? 212 : 211);
    model()->setBossMode(1);
    model()->setDamage(reply.damage());
    const SeptBossBattleInfo* boss = SeptBossBattleDataManager::getInstance()->getSeptBossBattleInfo();
    model()->setBossHp(boss->getBossHp());
    const SeptBossCfg* row = SeptBossConfig::getInstance()->getSeptBossCfg(int(boss->getInfoId()));
    model()->setBossMaxHp(row ? uint32_t(row->blood) : kMissingBossBlood);
    startBattle();
}

void BattleManager::buildWorldBossBattle(const brel::S2C_KillWorldBossBattle& reply) {
    begin(int(reply.ret()));
    model()->setAward(reply.card().id(), reply.card().type(), reply.item_id(), reply.item_size());
    model()->setIsWin(reply.is_win());
    monsterSides(reply);
    setTexts(text(int(reply.soul()), 0, 0), money(int(reply.money()), 0, 0));
    model()->setResultKind(reply.is_win() ? 214 : 213);
    model()->setBossMode(2);
    model()->setDamage(reply.damage());
    model()->setIsDouble(reply.is_double() != 0);
    model()->setBossHp(WorldBossManager::getInstance()->getWorldBossBattleInfo()->getBossHp());
    const WorldBossCfg* row = WorldBossConfig::getInstance()->getWorldBossCfg(int(reply.info_id()));
    model()->setBossMaxHp(row ? uint32_t(row->blood) : kMissingBossBlood);
    startBattle();
}

void BattleManager::buildSeptPointBattle(const brel::S2C_KillSeptPoint& reply) {
    begin(int(reply.ret()));
    model()->setIsWin(reply.is_win());
    roleSides(reply, reply.own(), reply.opponent());
    model()->setMoneyText({std::to_string(reply.score()), ""});
    model()->setResultKind(reply.is_win() ? 216 : 215);
    startBattle();
}

void BattleManager::buildGuideBattle(const brel::S2C_Guide& reply) {
    const IGuideSteps* guide = GameServices::guide();
    const int guideId = guide ? guide->getCurrentGuideId() : -1;
    if (reply.ret() != 0 || (guideId != kFirstGuideBattle && guideId != kSecondGuideBattle)) return;
    begin(int(reply.ret()));
    if (reply.has_card()) {
        model()->setAward(reply.card().id(), reply.card().type(), 0, 0);
    } else {
        model()->setAward(0, 0, reply.item_id(), reply.item_id() != 0);
    }
    model()->setIsWin(true);
    addGuideSides(guideId);
    setTexts(text(int(reply.exp()), 0, 0), money(int(reply.money()), 0, 0));
    model()->setResultKind(guideId == kFirstGuideBattle ? 201 : 203);
    startBattle();
}

void BattleManager::startBattle(bool versusFirst) {
    const int ret = model()->getRet();
    if (ret == kMaxChallengeCount) {
        showMessageTips(QorvLanguage::getInstance()->getText(kMaxChallengeText).c_str());
        return;
    }
    if (ret == kPhysicalNotEnough) {
        GameServices::ui().showPurchaseDialog(kPhysicalShortage);
        return;
    }
    if (ret != 0) {
        showErrorTips(ret);
        return;
    }
    m_backgroundImage = kBackground;
    WaittingPage* wait = WaittingPage::getInstance();
    if (!wait) return;
    wait->setDelegate(this);
    wait->addImageFile(CCString::create(kBattleSheetImage));
    wait->addImageFile(CCString::create(m_backgroundImage));
    if (model()->hasAward()) {
        const TaskModel::AwardData* award = TaskModel::createAwardData(model()->getAwardDictionary());
        if (award && !award->picture.empty()) wait->addImageFile(CCString::create(award->picture));
    }
    if (versusFirst)
        wait->startLoading<kPushBattleReadyScene>();
    else
        wait->startLoading<kPushBattleScene>();
}

void BattleManager::onWaittingFinished() {
    const int kind = model()->getResultKind();
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    if (kind != 0 && scene) {
        if (BattleResultDialog* dialog = BattleResultDialog::create())
            scene->addChild(dialog, kind == 103 || kind == 202 ? kDialogBelowMenu : kDialogZOrder, -1);
    }
    if (WaittingPage* wait = WaittingPage::getInstance()) wait->clearDelegate();
}

void BattleManager::scheduleGuideChallengeList() {
    scheduleOnce(schedule_selector(BattleManager::playGuideChallengeList), this);
}

void BattleManager::scheduleGuideLootList() { scheduleOnce(schedule_selector(BattleManager::playGuideLootList), this); }

void BattleManager::playGuideChallengeList(float) {
    unschedule(schedule_selector(BattleManager::playGuideChallengeList), this);
    brel::S2C_GetChallengeRole reply;
    fillGuideList(reply, {kGuideRivalText, 3, 98, 152, 100, 13, 50});
    deliver(brel::ID_S2C_GetChallengeRole, reply);
}

void BattleManager::playGuideLootList(float) {
    unschedule(schedule_selector(BattleManager::playGuideLootList), this);
    brel::S2C_GetLootRole reply;
    reply.set_item_info_id(kGuideLootPiece);
    fillGuideList(reply, {kGuideLootRivalText, 5, 180, 560, 0, 10, 50});
    deliver(brel::ID_S2C_GetLootRole, reply);
}
