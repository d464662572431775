#include "ActivityReceivers.h"

#include <map>

#include "ActivityConfigTable.h"
#include "ActivityDataManager.h"
#include "GameHandler.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"

namespace {

std::map<uint32_t, GameHandler::ActivityWindowSetter>& windowSetters() {
    static std::map<uint32_t, GameHandler::ActivityWindowSetter> setters;
    return setters;
}

std::map<uint32_t, GameHandler::ActivityNoticeReaction>& noticeReactions() {
    static std::map<uint32_t, GameHandler::ActivityNoticeReaction> reactions;
    return reactions;
}

engine::CCDictionary* finishedAward(const brel::S2C_FinishActivity& message) {
    engine::CCDictionary* award = engine::CCDictionary::create();
    Payloads::putInteger(award, "activity_info_id", int(message.activity_info_id()));
    if (message.has_exp()) Payloads::putInteger(award, "exp", int(message.exp()));
    if (message.has_money()) Payloads::putInteger(award, "money", int(message.money()));
    if (message.has_gold()) Payloads::putInteger(award, "gold", int(message.gold()));
    if (message.has_energy()) Payloads::putInteger(award, "energy", int(message.energy()));
    if (message.has_physical()) Payloads::putInteger(award, "physical", int(message.physical()));
    for (const auto& card : message.card()) award->setObject(Payloads::cardDictionary(card), "card");
    if (message.item_id_size() > 0) {
        engine::CCArray* items = engine::CCArray::create();
        for (uint32_t id : message.item_id()) items->addObject(engine::CCInteger::create(int(id)));
        award->setObject(items, "item_id");
    }
    return award;
}

}  // namespace

namespace GameHandler {

void setActivityWindowSetter(uint32_t flagId, ActivityWindowSetter setter) { windowSetters()[flagId] = setter; }

void setActivityNoticeReaction(uint32_t type, ActivityNoticeReaction reaction) { noticeReactions()[type] = reaction; }

bool hasActivityWindowSetter(uint32_t flagId) {
    auto setter = windowSetters().find(flagId);
    return setter != windowSetters().end() && setter->second;
}

void recvGetActivity(const char* body, int length) {
    brel::S2C_GetActivity message;
    if (!parse(body, length, message)) return;
    ActivityDataManager* activities = ActivityDataManager::getInstance();
    activities->stopRefresh();
    for (const auto& activity : message.activity()) activities->applyActivity(activity, 0);
    activities->refreshActivityStates(0, 0);
}

void recvAddActivity(const char* body, int length) {
    brel::S2C_AddActivity message;
    if (!parse(body, length, message) || !message.has_activity()) return;
    ActivityDataManager::getInstance()->applyActivity(message.activity(), 1);
    Payloads::post<kActivityStatesChanged>();
}

void recvDelActivity(const char* body, int length) {
    brel::S2C_DelActivity message;
    if (!parse(body, length, message) || !message.has_activity_id()) return;
    ActivityDataManager::getInstance()->removeActivity(message.activity_id(), 1);
    Payloads::post<kActivityStatesChanged>();
}

void recvFinishActivity(const char* body, int length) {
    brel::S2C_FinishActivity message;
    if (!parse(body, length, message)) return;
    engine::CCDictionary* award = succeeded(int(message.ret())) ? finishedAward(message) : nullptr;
    Payloads::post<kActivityFinished>(engine::CCInteger::create(int(message.ret())), award);
}

void recvGetActivityFlags(const char* body, int length) {
    brel::S2C_GetActivityFlags message;
    if (!parse(body, length, message) || message.ret() != 0) return;
    for (const auto& flag : message.flags()) {
        auto setter = windowSetters().find(flag.id());
        if (setter != windowSetters().end())
            setter->second(flag.start_time(), flag.end_time());
        else
            ActivityConfigTable::getInstance()->setActivityTime(int(flag.id()), flag.start_time(), flag.end_time());
    }
    Payloads::post<kActivityWindows>();
}

void recvGetActivityNotify(const char* body, int length) {
    GameServices::ui().hideLoadingPage();
    brel::S2C_GetActivityNotify message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    engine::CCDictionary* notice = engine::CCDictionary::create();
    if (message.type() != 0) {
        Payloads::putInteger(notice, "type", int(message.type()));
        if (message.has_status()) Payloads::putInteger(notice, "state", int(message.status()));
        if (message.has_remain_time()) Payloads::putInteger(notice, "remainTime", int(message.remain_time()));
        auto reaction = noticeReactions().find(message.type());
        if (reaction != noticeReactions().end() && reaction->second) reaction->second();
    }
    Payloads::post<kActivityNotice>(notice);
}

}  // namespace GameHandler

void registerActivityReceivers(MessageDispatcher& dispatcher) {
    using namespace GameHandler;
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetActivity, &recvGetActivity},
        {brel::ID_S2C_AddActivity, &recvAddActivity},
        {brel::ID_S2C_DelActivity, &recvDelActivity},
        {brel::ID_S2C_FinishActivity, &recvFinishActivity},
        {brel::ID_S2C_GetActivityFlags, &recvGetActivityFlags},
        {brel::ID_S2C_GetActivityNotify, &recvGetActivityNotify},
    });
}
