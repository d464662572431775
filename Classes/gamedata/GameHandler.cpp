#include "GameHandler.h"

#include <cstdlib>

#include "GameServices.h"
#include "ICommonUi.h"
#include "ActivitySenders.h"
#include "DailyLiveListSenders.h"
#include "SenderWrapper.h"
#include "brel.pb.h"
#include "NoticePadSenders.h"
#include "RankActivitySenders.h"
#include "RoleSenders.h"
#include "SeptSenders.h"
#include "ShopSenders.h"
#include "TaskSenders.h"
#include "VipSenders.h"
#include "ServerTime.h"

#include <google/protobuf/message_lite.h>

namespace GameHandler {

namespace {

Instance* g_instance = nullptr;

void destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

}  // namespace

Instance* getInstance() {
    if (!g_instance) {
        g_instance = new Instance();
        std::atexit(&destroyInstance);
    }
    return g_instance;
}

void Instance::sendInitRequests() {
    const uint32_t kFlushEverything = 127;
    ServerTime::getInstance()->requestServerTime();
    NoticePadSenders::sendGetNoticePad();
    RoleSenders::sendFlush(kFlushEverything);
    TaskSenders::sendTaskList();
    SenderWrapper::getInstance()->send(brel::C2S_GetMonthCardConfig());
    DailyLiveListSenders::sendGetDailyLive();
    SeptSenders::sendGetResetSeptTaskPrice();
    ShopSenders::sendGetShopOnsale();
    ShopSenders::sendGetOrders();
    RankActivitySenders::sendGetRankActivity();
    ActivitySenders::sendGetActivityFlags();
    VipSenders::sendVipStatus();
    // The info bar shows the rotary table's score from the home page on.
    ActivitySenders::sendGetTurnTableInfo(1);
}

bool parse(const char* body, int length, google::protobuf::MessageLite& message) {
    if (length < 0 || (length > 0 && !body)) return false;
    return message.ParseFromArray(body, length);
}

bool succeeded(int ret) {
    if (ret == 0) return true;
    GameServices::ui().showErrorTips(ret);
    return false;
}

}  // namespace GameHandler
