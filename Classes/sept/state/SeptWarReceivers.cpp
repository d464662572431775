#include "SeptWarReceivers.h"

#include <string>

#include "GameHandler.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "ISeptBattles.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "PresentationHelpers.h"
#include "QorvLanguage.h"
#include "SeptMarkers.h"
#include "SeptServices.h"
#include "SeptSlotManager.h"
#include "SeptTechnologyDataManager.h"
#include "SeptWarSenders.h"
#include "SeptBattleDataManager.h"
#include "SeptBossBattleDataManager.h"
#include "SeptTexts.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

namespace {

const unsigned kActivatedText = 40050;
const unsigned kMoneyText = 32032;
const unsigned kBossCalledText = 40042;
const unsigned kBossDefeatedText = 40052;
const unsigned kBossEscapedText = 40053;
const unsigned kOpenedText = 920564;
const unsigned kJoinedText = 920565;
const unsigned kEndedText = 920570;
const unsigned kBuffsText = 920578;

const uint32_t kAttack = 1;
const uint32_t kDefence = 2;

ICommonUi& ui() { return GameServices::ui(); }

SeptBossBattleDataManager* boss() { return SeptBossBattleDataManager::getInstance(); }

SeptBattleDataManager* battle() { return SeptBattleDataManager::getInstance(); }

void tip(unsigned textId) { ui().showMessageTips(QorvLanguage::getInstance()->getText(textId)); }

// Looks at the city again and remembers it as the player's.
void takePoint(uint32_t index) {
    SeptWarSenders::sendGetSeptPointInfo(index);
    battle()->setPointIndex(int(index));
}

// A language text whose first "#1#" takes the value; a text without the marker shows nothing.
void placeholderTip(unsigned textId, const std::string& value) {
    std::string text = QorvLanguage::getInstance()->getText(textId);
    if (replaceSeptMarker(text, 1, value)) ui().showMessageTips(text);
}

void putString(engine::CCDictionary* dictionary, const std::string& key, const std::string& value) {
    dictionary->setObject(engine::CCString::create(value), key);
}

// The hiding receivers' common start: the loading page goes, the body is read and its result shown.
template <class Message>
bool hideAndSucceed(const char* body, int length, Message& message) {
    ui().hideLoadingPage();
    return GameHandler::parse(body, length, message) && GameHandler::succeeded(int(message.ret()));
}

template <class Message>
bool parseSucceeded(const char* body, int length, Message& message) {
    return GameHandler::parse(body, length, message) && GameHandler::succeeded(int(message.ret()));
}

void arrangeBoth() {
    SeptSlotManager::getInstance()->arrangeSlotList(kAttack);
    SeptSlotManager::getInstance()->arrangeSlotList(kDefence);
}

engine::CCDictionary* pointEntry(const out_base::SeptBattlePointInfo& info) {
    engine::CCDictionary* entry = engine::CCDictionary::create();
    Payloads::putInteger(entry, "seq", int(info.seq()));
    Payloads::putInteger(entry, "id", int(info.id()));
    putString(entry, "name", info.name());
    entry->setObject(engine::CCBool::create(info.state()), "state");
    Payloads::putInteger(entry, "exploit", int(info.exploit()));
    Payloads::putInteger(entry, "contribute", int(info.contribute()));
    return entry;
}

}  // namespace

namespace GameHandler {

void recvSeptBattlePreview(const char* body, int length) {
    brel::S2C_SeptBattlePreview message;
    if (!parseSucceeded(body, length, message)) return;
    engine::CCDictionary* preview = engine::CCDictionary::create();
    Payloads::putInteger(preview, "ret", int(message.ret()));
    Payloads::putInteger(preview, "id", int(message.id()));
    putString(preview, "name", message.name());
    Payloads::putInteger(preview, "win_con", int(message.win_con()));
    Payloads::putInteger(preview, "lost_con", int(message.lost_con()));
    Payloads::post<kSeptBattlePreview>(preview);
}

void recvSeptBattleApply(const char* body, int length) {
    brel::S2C_SeptBattleApply message;
    if (parseSucceeded(body, length, message)) Payloads::post<kSeptBattleApplied>();
}

void recvSeptBattlePoint(const char* body, int length) {
    brel::S2C_SeptBattlePoint message;
    if (!parseSucceeded(body, length, message)) return;
    engine::CCDictionary* point = engine::CCDictionary::create();
    Payloads::putInteger(point, "ret", int(message.ret()));
    if (message.has_id()) Payloads::putInteger(point, "id", int(message.id()));
    if (message.has_name()) putString(point, "name", message.name());
    engine::CCArray* entries = engine::CCArray::createWithCapacity(unsigned(message.info_size()));
    for (const auto& info : message.info()) entries->addObject(pointEntry(info));
    point->setObject(entries, "info");
    Payloads::post<kSeptBattlePoint>(point);
}

void recvSeptBattleChallenge(const char* body, int length) {
    brel::S2C_SeptBattleChallenge message;
    if (!parseSucceeded(body, length, message)) return;
    if (ISeptBattles* battles = SeptServices::battles()) battles->playSeptBattleChallenge(message);
    Payloads::post<kSeptBattleChallenge>();
}

void recvSeptBattleNotice(const char*, int) {}

void recvGetSeptTechnologyList(const char* body, int length) {
    brel::S2C_GetSeptTechnologyList message;
    if (!hideAndSucceed(body, length, message)) return;
    SeptTechnologyDataManager* technologies = SeptTechnologyDataManager::getInstance();
    technologies->clear();
    for (const auto& technology : message.techlist()) technologies->add(technology);
    technologies->setCallNum(int(message.call_num()));
    Payloads::post<kSeptTechnologies>(nullptr, nullptr, false, technologies);
}

void recvUpgradeSeptTechnology(const char* body, int length) {
    brel::S2C_UpgradeSeptTechnology message;
    if (!hideAndSucceed(body, length, message)) return;
    SeptTechnologyDataManager* technologies = SeptTechnologyDataManager::getInstance();
    technologies->addOrUpdate(message.tech());
    Payloads::post<kSeptTechnologies>(nullptr, nullptr, false, technologies);
}

void recvActivateSeptTechnology(const char* body, int length) {
    brel::S2C_ActivateSeptTechnology message;
    if (hideAndSucceed(body, length, message)) placeholderTip(kActivatedText, "0");
}

void recvReceiveSeptTechnologyMoney(const char* body, int length) {
    brel::S2C_ReceiveSeptTechnologyMoney message;
    if (hideAndSucceed(body, length, message)) placeholderTip(kMoneyText, std::to_string(message.money()));
}

void recvGetSeptSlotList(const char* body, int length) {
    brel::S2C_GetSeptSlotList message;
    if (!GameHandler::parse(body, length, message)) return;
    SeptSlotManager* slots = SeptSlotManager::getInstance();
    slots->clear();  // a refused list leaves both line-ups empty
    if (!succeeded(int(message.ret()))) return;
    for (const auto& slot : message.attack_lineup().sept_slot()) slots->addSlot(slot, kAttack);
    for (const auto& slot : message.defend_lineup().sept_slot()) slots->addSlot(slot, kDefence);
}

void recvGetSeptSlotCardList(const char* body, int length) {
    brel::S2C_GetSeptSlotCardList message;
    if (!hideAndSucceed(body, length, message)) return;
    SeptSlotManager* slots = SeptSlotManager::getInstance();
    for (const auto& knight : message.attack_equipped_knight()) slots->addKnight(knight, kAttack);
    for (const auto& piece : message.attack_equipped_equipment()) slots->addEquipment(piece, kAttack);
    for (const auto& knight : message.defend_equipped_knight()) slots->addKnight(knight, kDefence);
    for (const auto& piece : message.defend_equipped_equipment()) slots->addEquipment(piece, kDefence);
    arrangeBoth();
    Payloads::post<kSeptSlotCards>();
}

void recvEquipSeptSlot(const char* body, int length) {
    brel::S2C_EquipSeptSlot message;
    if (!hideAndSucceed(body, length, message)) return;
    SeptSlotManager::getInstance()->equipSlot(int(message.slot()), int(message.role_slot()), message.type());
    arrangeBoth();
    Payloads::post<kSeptSlotsChanged>();
    Payloads::post<kSeptSlotEquipped>();
}

void recvUnEquipSeptSlot(const char* body, int length) {
    brel::S2C_UnEquipSeptSlot message;
    if (!hideAndSucceed(body, length, message)) return;
    SeptSlotManager::getInstance()->unEquipSlot(int(message.slot()), message.type());
    arrangeBoth();
    Payloads::post<kSeptSlotsChanged>();
    Payloads::post<kSeptSlotUnequipped>();
}

void recvOpenSeptBossBattle(const char* body, int length) {
    brel::S2C_OpenSeptBossBattle message;
    if (!hideAndSucceed(body, length, message)) return;
    const std::string cost = septBossOpenCostText(message);
    if (!cost.empty()) ui().showConfirmDialog(cost);
    SeptTechnologyDataManager::getInstance()->setCallNum(int(message.call_num()));
    placeholderTip(kBossCalledText, message.name());
    SeptWarSenders::sendGetSeptBossBattleInfo();
    Payloads::post<kSeptBossOpened>();
}

void recvSeptBossBattleNotify(const char* body, int length) {
    ui().hideLoadingPage();
    brel::S2C_SeptBossBattleNotify message;
    if (!parse(body, length, message)) return;
    placeholderTip(kBossCalledText, message.name());
    SeptWarSenders::sendGetSeptBossBattleInfo();
}

void recvGetSeptBossBattleInfo(const char* body, int length) {
    brel::S2C_GetSeptBossBattleInfo message;
    if (!hideAndSucceed(body, length, message)) return;
    boss()->setBattleInfo(message);
    Payloads::post<kSeptBossInfo>();
}

void recvUpdateSeptBossBattleInfo(const char* body, int length) {
    ui().hideLoadingPage();
    brel::S2C_UpdateSeptBossBattleInfo message;
    if (!parse(body, length, message)) return;
    boss()->updateBattleInfo(message);
    Payloads::post<kSeptBossInfo>();
}

void recvKillSeptBossBattle(const char* body, int length) {
    brel::S2C_KillSeptBossBattle message;
    if (!hideAndSucceed(body, length, message)) return;
    boss()->getSeptBossBattleInfo()->setBattleCd(message.battle_cd());
    Payloads::post<kSeptBossCooldown>();
    if (ISeptBattles* battles = SeptServices::battles()) battles->playKillSeptBossBattle(message);
}

void recvClearSeptBossBattleCD(const char* body, int length) {
    brel::S2C_ClearSeptBossBattleCD message;
    if (!hideAndSucceed(body, length, message)) return;
    boss()->getSeptBossBattleInfo()->setBattleCd(0);
    Payloads::post<kSeptBossCooldown>();
}

void recvGetSeptBossBattleStatic(const char* body, int length) {
    brel::S2C_GetSeptBossBattleStatic message;
    if (!hideAndSucceed(body, length, message)) return;
    boss()->clearFinalRanking();
    for (const auto& entry : message.sort_info()) boss()->addFinalRanking(entry);
    boss()->sortFinalRanking();
    Payloads::post<kSeptBossRanking>();
}

void recvEndSeptBossBattleInfo(const char* body, int length) {
    ui().hideLoadingPage();
    brel::S2C_EndSeptBossBattleInfo message;
    if (!parse(body, length, message)) return;
    SeptBossBattleInfo* info = boss()->getSeptBossBattleInfo();
    info->setBattleFlag(0);
    ui().showMessageTips(
        QorvLanguage::getInstance()->getText(message.result() != 0 ? kBossDefeatedText : kBossEscapedText));
    info->setBattleCd(0);
    info->setRemainTime(0);
    boss()->setEndResult(message.result() == 1);
    info->setIsAward(message.is_award() != 0);
    Payloads::post<kSeptBossEnded>();
}

void recvGetSeptBossBattleLastAward(const char* body, int length) {
    brel::S2C_GetSeptBossBattleLastAward message;
    if (!hideAndSucceed(body, length, message)) return;
    ui().showConfirmDialog(septBossLastAwardText(message));
    boss()->getSeptBossBattleInfo()->setIsAward(false);
    Payloads::post<kSeptBossAwarded>();
}

void recvSeptPointBattleNotify(const char* body, int length) {
    brel::S2C_SeptPointBattleNotify message;
    if (!parse(body, length, message)) return;
    tip(kOpenedText);
    battle()->reset();
    SeptWarSenders::sendGetSeptPointBattleInfo();
    Payloads::post<kPointBattleOpened>();
}

void recvJoinSeptPointBattle(const char* body, int length) {
    brel::S2C_JoinSeptPointBattle message;
    if (!hideAndSucceed(body, length, message)) return;
    battle()->getSeptBattleInfo()->setIsJoin(true);
    tip(kJoinedText);
}

void recvGetSeptPointBattleInfo(const char* body, int length) {
    brel::S2C_GetSeptPointBattleInfo message;
    if (!hideAndSucceed(body, length, message)) return;
    battle()->initWithBattleInfo(message);
    Payloads::post<kPointBattleInfo>();
}

void recvUpdateSeptPointBattleInfo(const char* body, int length) {
    brel::S2C_UpdateSeptPointBattleInfo message;
    if (!parse(body, length, message)) return;
    battle()->updateWithBattleInfo(message);
    Payloads::post<kPointBattleInfo>();
    Payloads::post<kPointBattleRanking>();
}

void recvUpdateSeptPointBattleOwnInfo(const char* body, int length) {
    brel::S2C_UpdateSeptPointBattleOwnInfo message;
    if (!parse(body, length, message)) return;
    battle()->updateOwnInfo(message);
    Payloads::post<kPointBattleInfo>();
}

void recvUpdateSeptPointBattleScore(const char* body, int length) {
    brel::S2C_UpdateSeptPointBattleScore message;
    if (!parse(body, length, message)) return;
    battle()->updateScores(message);
    Payloads::post<kPointBattleScores>();
    Payloads::post<kPointBattleRanking>();
}

void recvGetSeptPointInfo(const char* body, int length) {
    brel::S2C_GetSeptPointInfo message;
    if (!hideAndSucceed(body, length, message)) return;
    battle()->clearPointPreviews();
    for (const auto& preview : message.preview_list()) battle()->addPointPreview(preview);
    Payloads::post<kPointBattlePreviews>();
}

void recvSetSeptPointBattleBuff(const char* body, int length) {
    brel::S2C_SetSeptPointBattleBuff message;
    if (!hideAndSucceed(body, length, message)) return;
    SeptBattleInfo* info = battle()->getSeptBattleInfo();
    info->setAttBuff(int(message.att_buff()));
    info->setDefBuff(int(message.def_buff()));
    tip(kBuffsText);
    Payloads::post<kPointBattleBuffs>();
}

// An empty city is taken at once; a fight is played, and a won city becomes the player's.
void recvKillSeptPoint(const char* body, int length) {
    brel::S2C_KillSeptPoint message;
    if (!hideAndSucceed(body, length, message)) return;
    if (message.has_battle_cd()) battle()->setBattleCd(int(message.battle_cd()));
    if (message.empty() != 0) {
        if (message.has_point_index()) takePoint(message.point_index());
        Payloads::post<kEmptyPointTaken>(engine::CCInteger::create(int(message.score())));
        return;
    }
    if (message.has_point_index() && message.is_win())
        takePoint(message.point_index());
    else
        battle()->setPointIndex(0);
    if (ISeptBattles* battles = SeptServices::battles()) battles->playKillSeptPoint(message);
}

void recvGetSeptPointBattleStatic(const char* body, int length) {
    brel::S2C_GetSeptPointBattleStatic message;
    if (!hideAndSucceed(body, length, message)) return;
    battle()->clearRankInfos();
    for (const auto& row : message.sort_info()) battle()->addRankInfo(row);
    if (message.all_flag() == 0) battle()->sortRankInfos();
    Payloads::post<kPointBattleRanking>();
}

void recvRecvSeptPointAward(const char* body, int length) {
    brel::S2C_RecvSeptPointAward message;
    if (!hideAndSucceed(body, length, message)) return;
    ui().showConfirmDialog(
        getSeptPointAwardText(int(message.rank_money()), int(message.rank_item_id()), int(message.rank_item_size())));
}

void recvEndSeptPointBattleInfo(const char* body, int length) {
    brel::S2C_EndSeptPointBattleInfo message;
    if (!parse(body, length, message)) return;
    if (message.rank() != 0)
        ui().showConfirmDialog(
            getSeptPointBattleEndText(int(message.rank()), int(message.contribute()), int(message.honour())));
    else
        tip(kEndedText);
    SeptBattleInfo* info = battle()->getSeptBattleInfo();
    info->setIsAward(message.is_award() != 0);
    info->setRemainTime(0);
    info->setBattleFlag(0);
    battle()->setPointIndex(0);
    info->setIsJoin(false);
    Payloads::post<kPointBattleEnded>();
}

}  // namespace GameHandler

void registerSeptWarReceivers(MessageDispatcher& dispatcher) {
    using namespace GameHandler;
    dispatcher.registerReceivers({
        {brel::ID_S2C_SeptBattlePreview, &recvSeptBattlePreview},
        {brel::ID_S2C_SeptBattleApply, &recvSeptBattleApply},
        {brel::ID_S2C_SeptBattlePoint, &recvSeptBattlePoint},
        {brel::ID_S2C_SeptBattleChallenge, &recvSeptBattleChallenge},
        {brel::ID_S2C_SeptBattleNotify, &recvSeptBattleNotice},
        {brel::ID_S2C_AttSeptChallengeNotify, &recvSeptBattleNotice},
        {brel::ID_S2C_DefSeptChallengeNotify, &recvSeptBattleNotice},
        {brel::ID_S2C_GetSeptTechnologyList, &recvGetSeptTechnologyList},
        {brel::ID_S2C_UpgradeSeptTechnology, &recvUpgradeSeptTechnology},
        {brel::ID_S2C_ActivateSeptTechnology, &recvActivateSeptTechnology},
        {brel::ID_S2C_ReceiveSeptTechnologyMoney, &recvReceiveSeptTechnologyMoney},
        {brel::ID_S2C_GetSeptSlotList, &recvGetSeptSlotList},
        {brel::ID_S2C_GetSeptSlotCardList, &recvGetSeptSlotCardList},
        {brel::ID_S2C_EquipSeptSlot, &recvEquipSeptSlot},
        {brel::ID_S2C_UnEquipSeptSlot, &recvUnEquipSeptSlot},
        {brel::ID_S2C_OpenSeptBossBattle, &recvOpenSeptBossBattle},
        {brel::ID_S2C_SeptBossBattleNotify, &recvSeptBossBattleNotify},
        {brel::ID_S2C_GetSeptBossBattleInfo, &recvGetSeptBossBattleInfo},
        {brel::ID_S2C_UpdateSeptBossBattleInfo, &recvUpdateSeptBossBattleInfo},
        {brel::ID_S2C_KillSeptBossBattle, &recvKillSeptBossBattle},
        {brel::ID_S2C_ClearSeptBossBattleCD, &recvClearSeptBossBattleCD},
        {brel::ID_S2C_GetSeptBossBattleStatic, &recvGetSeptBossBattleStatic},
        {brel::ID_S2C_EndSeptBossBattleInfo, &recvEndSeptBossBattleInfo},
        {brel::ID_S2C_GetSeptBossBattleLastAward, &recvGetSeptBossBattleLastAward},
        {brel::ID_S2C_SeptPointBattleNotify, &recvSeptPointBattleNotify},
        {brel::ID_S2C_JoinSeptPointBattle, &recvJoinSeptPointBattle},
        {brel::ID_S2C_GetSeptPointBattleInfo, &recvGetSeptPointBattleInfo},
        {brel::ID_S2C_UpdateSeptPointBattleInfo, &recvUpdateSeptPointBattleInfo},
        {brel::ID_S2C_UpdateSeptPointBattleOwnInfo, &recvUpdateSeptPointBattleOwnInfo},
        {brel::ID_S2C_UpdateSeptPointBattleScore, &recvUpdateSeptPointBattleScore},
        {brel::ID_S2C_GetSeptPointInfo, &recvGetSeptPointInfo},
        {brel::ID_S2C_SetSeptPointBattleBuff, &recvSetSeptPointBattleBuff},
        {brel::ID_S2C_KillSeptPoint, &recvKillSeptPoint},
        {brel::ID_S2C_GetSeptPointBattleStatic, &recvGetSeptPointBattleStatic},
        {brel::ID_S2C_RecvSeptPointAward, &recvRecvSeptPointAward},
        {brel::ID_S2C_EndSeptPointBattleInfo, &recvEndSeptPointBattleInfo},
    });
}
