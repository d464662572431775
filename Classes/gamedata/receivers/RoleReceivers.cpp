#include "RoleReceivers.h"

#include <string>

#include "ActivityDataManager.h"
#include "CharactorCountDownData.h"
#include "DataManager.h"
#include "GameHandler.h"
#include "GameServices.h"
#include "GuideAwardInfo.h"
#include "IBattleStarter.h"
#include "ICommonUi.h"
#include "IGuideSteps.h"
#include "IPlatformBridge.h"
#include "LootDataManager.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "QorvLanguage.h"
#include "SenderWrapper.h"
#include "BeautySenders.h"
#include "FriendSenders.h"
#include "GuardGodnessSenders.h"
#include "RewardSenders.h"
#include "RoleSenders.h"
#include "ServerTime.h"
#include "brel.pb.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "platform/CCLog.h"

namespace {

const uint32_t kFlushSlots = 4;
const int kIosPlatform = 1;
const int kGuideBattleSteps[] = {48, 56};
const int kGuideAwardStep = 18;
const unsigned kBugReportedText = 99907;
const unsigned kBagExpandedText = 100006;

void tellPlatformOfLevelUp(const out_base::Role& role) {
    IPlatformBridge* platform = GameServices::platform();
    if (!platform || platform->getPlatformKind() != kIosPlatform) return;
    platform->onGameEvent(
        "LevelUpdate",
        {{"role_id", std::to_string(role.id())}, {"level", std::to_string(role.level())}, {"name", role.name()}});
}

void applyLevelUp(const out_base::Role& role) {
    GameServices::ui().setLevelUpPending(true);
    RoleSenders::sendFlush(kFlushSlots);
    Payloads::post<kRoleLevelRose>();
    tellPlatformOfLevelUp(role);
}

void handGuideStepOn(const brel::S2C_Guide& message, const GuideAwardInfo& award) {
    IGuideSteps* guide = GameServices::guide();
    const int step = guide ? guide->getCurrentGuideId() : -1;
    for (int battleStep : kGuideBattleSteps) {
        if (step != battleStep) continue;
        if (IBattleStarter* battles = GameServices::battles()) battles->playGuide(message);
        return;
    }
    if (step == kGuideAwardStep) GameServices::ui().showAwardScene(award.card_type, award.card_id, award.item_id);
}

}  // namespace

namespace GameHandler {

void recvFlush(const char* body, int length) {
    brel::S2C_Flush message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    if (message.is_get_activity()) ActivityDataManager::getInstance();
    if (message.is_get_role() && message.is_get_card() && message.is_get_slot() && message.is_get_item() &&
        message.is_get_mail() && message.is_get_arena() && message.is_get_activity())
        Payloads::post<kFullRefreshDone>();
    RewardSenders::sendGetSevendayGiftList();
    FriendSenders::sendGetFriendList();
    RewardSenders::sendGetAwardModuleList();
    RewardSenders::sendLoginReward();
    BeautySenders::sendGetBeautyList();
    GuardGodnessSenders::sendEnterGGBattleUI();
}

void recvGetRole(const char* body, int length) {
    brel::S2C_GetRole message;
    if (!parse(body, length, message)) return;
    const out_base::Role& role = message.role();
    RoleInfo& held = DataManager::getInstance()->getRoleInfo();
    // The first role after a login is the starting point, never a level-up.
    if (held.id != 0 && role.level() > unsigned(held.level)) applyLevelUp(role);
    held.initWithMessage(role);
    SenderWrapper::getInstance()->header[2] = role.id();
    if (IGuideSteps* guide = GameServices::guide()) {
        guide->initWithGuideId(held.guide_info_id);
        guide->setWeakGuideGroups(role.weak_guide_group());
    }
    Payloads::post<kRoleChanged>(nullptr, nullptr, false, &held);
}

// The server's fight-role push carries nothing the client keeps.
void recvGetFightRole(const char*, int) {}

void recvGetRemainingDuration(const char* body, int length) {
    brel::S2C_GetRemainingDuration message;
    if (!parse(body, length, message)) return;
    CharactorCountDownData::getInstance()->initWithMessage(message);
    engine::CCDictionary* durations = engine::CCDictionary::create();
    durations->setObject(engine::CCInteger::create(int(message.peace_duration())), "peace_duration");
    durations->setObject(engine::CCInteger::create(int(message.energy_recover_duration())), "energy_recover_duration");
    durations->setObject(engine::CCInteger::create(int(message.physical_recover_duration())),
                         "physical_recover_duration");
    durations->setObject(engine::CCInteger::create(int(message.grant_exploit_duration())), "grant_exploit_duration");
    LootDataManager::getInstance()->setPeaceDuration(int(message.peace_duration()));
    Payloads::post<kRemainingDurations>(durations);
}

void recvGuide(const char* body, int length) {
    brel::S2C_Guide message;
    if (!parse(body, length, message)) return;
    if (message.ret() != 0) {
        Payloads::post<kGuideFailed>();
        succeeded(int(message.ret()));
        return;
    }
    GuideAwardInfo award;
    award.initWithMessage(message);
    if (IGuideSteps* guide = GameServices::guide()) guide->setGuideAward(award);
    handGuideStepOn(message, award);
    engine::CCLog("%s", message.weak_guide_group().c_str());
    if (IGuideSteps* guide = GameServices::guide()) guide->setWeakGuideGroups(message.weak_guide_group());
    Payloads::post<kGuideStepConfirmed>();
}

void recvGetTime(const char* body, int length) {
    brel::S2C_GetTime message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    ServerTime::getInstance()->setServerTime(int(message.time()));
    IPlatformBridge* platform = GameServices::platform();
    if (platform && !platform->areRemindersScheduled()) platform->scheduleActivityReminders();
}

void recvProcessOrder(const char* body, int length) {
    brel::S2C_ProcessOrder message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    Payloads::post<kOrderProcessed>();
}

void recvProcessAppGift(const char* body, int length) {
    brel::S2C_ProcessAppGift message;
    if (parse(body, length, message)) succeeded(int(message.ret()));
}

void recvGetExtraServerStatus(const char* body, int length) {
    brel::S2C_GetExtraServerStatus message;
    if (!parse(body, length, message)) return;
    Payloads::post<kExtraServerStatus>(engine::CCBool::create(message.double_exp_open()),
                                       engine::CCInteger::create(int(message.double_exp_time())));
}

void recvSubmitBug(const char* body, int length) {
    brel::S2C_SubmitBug message;
    // A refused report shows its error, not the thanks: telling the player it was sent would
    // report a failure as a success.
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    GameServices::ui().showMessageTips(QorvLanguage::getInstance()->getText(kBugReportedText));
}

void recvChangeName(const char* body, int length) {
    brel::S2C_ChangeName message;
    if (!parse(body, length, message)) return;
    succeeded(int(message.ret()));
    Payloads::post<kNameChanged>(engine::CCInteger::create(int(message.ret())));
}

void recvAddMaxCardSize(const char* body, int length) {
    brel::S2C_AddMaxCardSize message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    GameServices::ui().showMessageTips(QorvLanguage::getInstance()->getText(kBagExpandedText));
}

}  // namespace GameHandler

void registerRoleReceivers(MessageDispatcher& dispatcher) {
    using namespace GameHandler;
    dispatcher.registerReceivers({
        {brel::ID_S2C_Flush, &recvFlush},
        {brel::ID_S2C_GetRole, &recvGetRole},
        {brel::ID_S2C_GetFightRole, &recvGetFightRole},
        {brel::ID_S2C_GetRemainingDuration, &recvGetRemainingDuration},
        {brel::ID_S2C_Guide, &recvGuide},
        {brel::ID_S2C_GetTime, &recvGetTime},
        {brel::ID_S2C_ProcessOrder, &recvProcessOrder},
        {brel::ID_S2C_ProcessAppGift, &recvProcessAppGift},
        {brel::ID_S2C_GetExtraServerStatus, &recvGetExtraServerStatus},
        {brel::ID_S2C_SubmitBug, &recvSubmitBug},
        {brel::ID_S2C_ChangeName, &recvChangeName},
        {brel::ID_S2C_AddMaxCardSize, &recvAddMaxCardSize},
    });
}
