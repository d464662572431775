#include "SeptPointBattleReceivers.h"

#include "GameHandler.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "ISeptBattles.h"
#include "MessageDispatcher.h"
#include "Payloads.h"
#include "QorvLanguage.h"
#include "SenderWrapper.h"
#include "SeptBattleDataManager.h"
#include "SeptPointTexts.h"
#include "SeptServices.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"

namespace {

const int kBattleInfo = 1471;
const int kBuffs = 1472;
const int kPointPreviews = 1473;
const int kRanking = 1474;
const int kEnded = 1475;
const int kEmptyPointTaken = 1476;
const int kOpened = 1477;
const int kScores = 1478;
const unsigned kOpenedText = 920564;
const unsigned kJoinedText = 920565;
const unsigned kEndedText = 920570;
const unsigned kBuffsText = 920578;

ICommonUi& ui() { return GameServices::ui(); }

SeptBattleDataManager* battle() { return SeptBattleDataManager::getInstance(); }

void tip(unsigned textId) { ui().showMessageTips(QorvLanguage::getInstance()->getText(textId)); }

template <class Message>
bool hideAndSucceed(const char* body, int length, Message& message) {
    ui().hideLoadingPage();
    return GameHandler::parse(body, length, message) && GameHandler::succeeded(int(message.ret()));
}

// Looks at the city again and remembers it as the player's.
void takePoint(uint32_t index) {
    SenderWrapper::getInstance()->sendGetSeptPointInfo(index);
    battle()->setPointIndex(int(index));
}

}  // namespace

namespace GameHandler {

void recvSeptPointBattleNotify(const char* body, int length) {
    brel::S2C_SeptPointBattleNotify message;
    if (!parse(body, length, message)) return;
    tip(kOpenedText);
    battle()->reset();
    SenderWrapper::getInstance()->sendGetSeptPointBattleInfo();
    Payloads::post(kOpened);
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
    Payloads::post(kBattleInfo);
}

void recvUpdateSeptPointBattleInfo(const char* body, int length) {
    brel::S2C_UpdateSeptPointBattleInfo message;
    if (!parse(body, length, message)) return;
    battle()->updateWithBattleInfo(message);
    Payloads::post(kBattleInfo);
    Payloads::post(kRanking);
}

void recvUpdateSeptPointBattleOwnInfo(const char* body, int length) {
    brel::S2C_UpdateSeptPointBattleOwnInfo message;
    if (!parse(body, length, message)) return;
    battle()->updateOwnInfo(message);
    Payloads::post(kBattleInfo);
}

void recvUpdateSeptPointBattleScore(const char* body, int length) {
    brel::S2C_UpdateSeptPointBattleScore message;
    if (!parse(body, length, message)) return;
    battle()->updateScores(message);
    Payloads::post(kScores);
    Payloads::post(kRanking);
}

void recvGetSeptPointInfo(const char* body, int length) {
    brel::S2C_GetSeptPointInfo message;
    if (!hideAndSucceed(body, length, message)) return;
    battle()->clearPointPreviews();
    for (const auto& preview : message.preview_list()) battle()->addPointPreview(preview);
    Payloads::post(kPointPreviews);
}

void recvSetSeptPointBattleBuff(const char* body, int length) {
    brel::S2C_SetSeptPointBattleBuff message;
    if (!hideAndSucceed(body, length, message)) return;
    SeptBattleInfo* info = battle()->getSeptBattleInfo();
    info->setAttBuff(int(message.att_buff()));
    info->setDefBuff(int(message.def_buff()));
    tip(kBuffsText);
    Payloads::post(kBuffs);
}

// An empty city is taken at once; a fight is played, and a won city becomes the player's.
void recvKillSeptPoint(const char* body, int length) {
    brel::S2C_KillSeptPoint message;
    if (!hideAndSucceed(body, length, message)) return;
    if (message.has_battle_cd()) battle()->setBattleCd(int(message.battle_cd()));
    if (message.empty() != 0) {
        if (message.has_point_index()) takePoint(message.point_index());
        Payloads::post(kEmptyPointTaken, engine::CCInteger::create(int(message.score())));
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
    Payloads::post(kRanking);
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
    Payloads::post(kEnded);
}

}  // namespace GameHandler

void registerSeptPointBattleReceivers(MessageDispatcher& dispatcher) {
    using namespace GameHandler;
    dispatcher.registerReceivers({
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
