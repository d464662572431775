#include "SeptReceivers.h"

#include <string>

#include "GameHandler.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "ISeptBattles.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "QorvLanguage.h"
#include "RoleSenders.h"
#include "SeptSenders.h"
#include "SeptDataManager.h"
#include "SeptEventDataManager.h"
#include "SeptListDataManager.h"
#include "SeptMarkers.h"
#include "SeptServices.h"
#include "SeptTaskDataManager.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

namespace {

const unsigned kResetNoticeText = 40010;
const unsigned kResetDoneText = 41003;
const unsigned kResetRefusedText = 41004;

ICommonUi& ui() { return GameServices::ui(); }

engine::CCInteger* zero() { return engine::CCInteger::create(0); }

// The error tip, then the loading page goes: the page waits on success for what follows.
bool succeededOrHide(int ret) {
    if (GameHandler::succeeded(ret)) return true;
    ui().hideLoadingPage();
    return false;
}

void requestAllMembers() { SeptDataManager::getInstance()->requestMemberList(brel::LIST_ALLMEMBER); }

template <class Message>
bool parse(const char* body, int length, Message& message) {
    return GameHandler::parse(body, length, message);
}

// A reply that only reports its result: the tip and the loading page go on failure.
template <class Message>
bool parseSucceeded(const char* body, int length, Message& message) {
    return parse(body, length, message) && succeededOrHide(int(message.ret()));
}

// A member-list change: the list is asked for again, and the loading page goes either way.
template <class Message>
void refreshMembersAndHide(const char* body, int length, int notification = 0) {
    Message message;
    if (!parse(body, length, message)) return;
    if (GameHandler::succeeded(int(message.ret()))) {
        requestAllMembers();
        if (notification) Notification::postEmpty(notification);
    }
    ui().hideLoadingPage();
}

template <class Tasks>
void addTasks(const Tasks& tasks) {
    for (const auto& task : tasks) SeptTaskDataManager::getInstance()->addOrUpdateTask(task);
    Payloads::post<kSeptTasksChanged>();
}

// The result of a task reset as its own text; the loading page goes either way.
template <class Message>
bool resetResult(const char* body, int length) {
    Message message;
    if (!parse(body, length, message)) return false;
    const bool done = message.ret() == 0;
    ui().showMessageTips(QorvLanguage::getInstance()->getText(done ? kResetDoneText : kResetRefusedText));
    ui().hideLoadingPage();
    return true;
}

}  // namespace

namespace GameHandler {

void recvCreateSept(const char* body, int length) {
    brel::S2C_CreateSept message;
    if (!parseSucceeded(body, length, message)) return;
    Payloads::post<kSeptCreated>(zero(), engine::CCString::create(message.name()));
}

void recvRequestAddSept(const char* body, int length) {
    brel::S2C_RequestAddSept message;
    if (!parseSucceeded(body, length, message)) return;
    Payloads::post<kSeptApplied>(zero(), engine::CCString::create(message.name()));
}

void recvConfirmAddSept(const char* body, int length) {
    brel::S2C_ConfirmAddSept message;
    if (!parseSucceeded(body, length, message)) return;
    ui().hideLoadingPage();
    Payloads::post<kSeptJoinConfirmed>(zero());
}

void recvGetSeptList(const char* body, int length) {
    brel::S2C_GetSeptList message;
    if (!parse(body, length, message)) return;
    SeptListDataManager* list = SeptListDataManager::getInstance();
    list->clear();
    for (const auto& sept : message.sept()) list->addSeptInfo(sept);
    list->nextPage();
    Payloads::post<kSeptsListed>();
}

void recvLookSeptInfo(const char* body, int length) {
    brel::S2C_LookSeptInfo message;
    if (!parseSucceeded(body, length, message)) return;
    SeptListDataManager::getInstance()->updateSeptInfo(message.sept());
    Payloads::post<kSeptLookedAt>(zero());
}

void recvFindSeptByName(const char* body, int length) {
    brel::S2C_FindSeptByName message;
    if (parse(body, length, message)) succeeded(int(message.ret()));
}

void recvGetCreateSeptColdDownTime(const char* body, int length) {
    brel::S2C_GetCreateSeptColdDownTime message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    SeptDataManager::getInstance()->setCreateCooldown(int(message.time()));
    Payloads::post<kSeptCreateCooldown>();
}

void recvSept(const char* body, int length) {
    brel::S2C_Sept message;
    if (!parse(body, length, message)) return;
    SeptDataManager* septs = SeptDataManager::getInstance();
    septs->setSeptInfo(message.sm());
    if (!septs->hasSept()) {
        Payloads::post<kNoSept>(zero());
        SeptSenders::sendGetCreateSeptColdDownTime();
        return;
    }
    SeptSenders::sendGetNotify();
    RoleSenders::sendGetRemainingDuration();
    requestAllMembers();
    SeptSenders::sendGetSeptTask();
    Payloads::post<kInSept>();
}

void recvGetSeptMemberList(const char* body, int length) {
    brel::S2C_GetSeptMemberList message;
    if (!parse(body, length, message)) return;
    SeptDataManager* septs = SeptDataManager::getInstance();
    septs->clearMembers();
    for (const auto& member : message.sm()) septs->addOrUpdateMember(member);
    septs->sortMembers();
    Payloads::post<kSeptMembers>();
}

void recvGetNotify(const char* body, int length) {
    brel::S2C_GetNotify message;
    if (!parse(body, length, message)) return;
    std::string text = message.notify();
    SeptDataManager::getInstance()->setNotify(text);
    Payloads::post<kSeptNotifyChanged>();
}

void recvUpLevel(const char* body, int length) {
    brel::S2C_UpLevel message;
    if (parseSucceeded(body, length, message)) Payloads::post<kSeptLevelledUp>(zero());
}

void recvGrantContribute(const char* body, int length) {
    brel::S2C_GrantContribute message;
    if (!parseSucceeded(body, length, message)) return;
    RoleSenders::sendGetRemainingDuration();
    Payloads::post<kContributeGranted>(zero());
}

void recvSetPosition(const char* body, int length) {
    brel::S2C_SetPosition message;
    if (!parseSucceeded(body, length, message)) return;
    requestAllMembers();
    ui().hideLoadingPage();
    Payloads::post<kSeptPositionsChanged>();
}

void recvResetPosition(const char* body, int length) {
    refreshMembersAndHide<brel::S2C_ResetPosition>(body, length, kSeptPositionsChanged);
}

void recvChangeMaster(const char* body, int length) { refreshMembersAndHide<brel::S2C_ChangeMaster>(body, length); }

void recvDeleteMember(const char* body, int length) { refreshMembersAndHide<brel::S2C_DeleteMember>(body, length); }

void recvDisband(const char* body, int length) {
    brel::S2C_Disband message;
    if (parseSucceeded(body, length, message)) Payloads::post<kNoSept>(zero());
}

void recvSetNotify(const char* body, int length) {
    brel::S2C_SetNotify message;
    if (parseSucceeded(body, length, message)) SeptSenders::sendGetNotify();
}

void recvQuitSept(const char* body, int length) {
    brel::S2C_QuitSept message;
    if (parseSucceeded(body, length, message)) Payloads::post<kSeptQuit>(zero());
}

void recvDonateGoldBlock(const char* body, int length) {
    ui().hideLoadingPage();
    brel::S2C_DonateGoldBlock message;
    if (parse(body, length, message) && succeeded(int(message.ret()))) Payloads::post<kGoldBlockDonated>();
}

void recvGetSeptBattleMoney(const char* body, int length) {
    brel::S2C_GetSeptBattleMoney message;
    if (parse(body, length, message)) succeeded(int(message.ret()));
}

void recvGetSeptTask(const char* body, int length) {
    brel::S2C_GetSeptTask message;
    if (parse(body, length, message)) addTasks(message.sept_task());  // whatever the result says
}

void recvSetSeptTask(const char* body, int length) {
    brel::S2C_SetSeptTask message;
    if (!parse(body, length, message)) return;
    for (const auto& task : message.sept_task()) SeptTaskDataManager::getInstance()->updateTask(task);
    Payloads::post<kSeptTasksChanged>();
}

void recvAddSeptTask(const char* body, int length) {
    brel::S2C_AddSeptTask message;
    if (parse(body, length, message)) addTasks(message.sept_task());
}

void recvExecuteSeptTask(const char* body, int length) {
    brel::S2C_ExecuteSeptTask message;
    if (!parse(body, length, message)) return;
    if (message.ret() != 0) {
        Payloads::post<kTaskExecuteFailed>();
        return;
    }
    SeptTaskDataManager::getInstance()->setExecuteResult(message);
    if (ISeptBattles* battles = SeptServices::battles()) battles->playExecuteSeptTask(message);
    Payloads::post<kTaskExecuted>();
}

void recvGetResetSeptTaskPrice(const char* body, int length) {
    brel::S2C_GetResetSeptTaskPrice message;
    if (!parseSucceeded(body, length, message)) return;
    SeptTaskDataManager::getInstance()->setResetPrice(int(message.gold()));
    Payloads::post<kSeptTaskResetPrice>();
}

void recvResetSeptTask(const char* body, int length) {
    if (!resetResult<brel::S2C_ResetSeptTask>(body, length)) return;
    Payloads::post<kSeptTasksReset>();
    if (SeptTaskDataManager::getInstance()->takeResetAsked()) SeptSenders::sendGetResetSeptTaskPrice();
}

void recvMemberResetSeptTask(const char* body, int length) {
    if (resetResult<brel::S2C_MemberResetSeptTask>(body, length)) Payloads::post<kSeptTasksMemberReset>();
}

void recvResetSeptTaskNotify(const char* body, int length) {
    ui().hideLoadingPage();
    brel::S2C_ResetSeptTaskNotify message;
    if (!parse(body, length, message)) return;
    std::string text = QorvLanguage::getInstance()->getText(kResetNoticeText);
    replaceSeptMarker(text, 1, message.name());
    ui().showConfirmDialog(text);
}

void recvGetSeptEventList(const char* body, int length) {
    brel::S2C_GetSeptEventList message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    SeptEventDataManager* events = SeptEventDataManager::getInstance();
    events->clearEvents();
    events->setPaging(int(message.start_index()), int(message.end_index()), message.is_end());
    for (const auto& event : message.list()) events->addEvent(event);
    events->sortEventsByTime();
    Payloads::post<kSeptEvents>();
}

}  // namespace GameHandler

void registerSeptReceivers(MessageDispatcher& dispatcher) {
    using namespace GameHandler;
    dispatcher.registerReceivers({
        {brel::ID_S2C_CreateSept, &recvCreateSept},
        {brel::ID_S2C_RequestAddSept, &recvRequestAddSept},
        {brel::ID_S2C_ConfirmAddSept, &recvConfirmAddSept},
        {brel::ID_S2C_GetSeptList, &recvGetSeptList},
        {brel::ID_S2C_LookSeptInfo, &recvLookSeptInfo},
        {brel::ID_S2C_FindSeptByName, &recvFindSeptByName},
        {brel::ID_S2C_GetCreateSeptColdDownTime, &recvGetCreateSeptColdDownTime},
        {brel::ID_S2C_Sept, &recvSept},
        {brel::ID_S2C_GetSeptMemberList, &recvGetSeptMemberList},
        {brel::ID_S2C_GetNotify, &recvGetNotify},
        {brel::ID_S2C_UpLevel, &recvUpLevel},
        {brel::ID_S2C_GrantContribute, &recvGrantContribute},
        {brel::ID_S2C_SetPosition, &recvSetPosition},
        {brel::ID_S2C_ResetPosition, &recvResetPosition},
        {brel::ID_S2C_ChangeMaster, &recvChangeMaster},
        {brel::ID_S2C_DeleteMember, &recvDeleteMember},
        {brel::ID_S2C_Disband, &recvDisband},
        {brel::ID_S2C_SetNotify, &recvSetNotify},
        {brel::ID_S2C_QuitSept, &recvQuitSept},
        {brel::ID_S2C_DonateGoldBlock, &recvDonateGoldBlock},
        {brel::ID_S2C_GetSeptBattleMoney, &recvGetSeptBattleMoney},
        {brel::ID_S2C_GetSeptTask, &recvGetSeptTask},
        {brel::ID_S2C_SetSeptTask, &recvSetSeptTask},
        {brel::ID_S2C_AddSeptTask, &recvAddSeptTask},
        {brel::ID_S2C_ExecuteSeptTask, &recvExecuteSeptTask},
        {brel::ID_S2C_GetResetSeptTaskPrice, &recvGetResetSeptTaskPrice},
        {brel::ID_S2C_ResetSeptTask, &recvResetSeptTask},
        {brel::ID_S2C_MemberResetSeptTask, &recvMemberResetSeptTask},
        {brel::ID_S2C_ResetSeptTaskNotify, &recvResetSeptTaskNotify},
        {brel::ID_S2C_GetSeptEventList, &recvGetSeptEventList},
    });
    SeptDataManager::getInstance()->startHearing();
}
