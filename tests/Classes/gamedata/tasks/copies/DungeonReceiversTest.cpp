// A fought copy of either kind goes to the battle manager and is announced with its own id.
#include <gtest/gtest.h>
#include "NotificationIds.h"

#include <map>

#include "DungeonReceivers.h"
#include "GameServices.h"
#include "IBattleStarter.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "brel.pb.h"

namespace {

struct RecordingBattles : IBattleStarter {
    std::vector<std::string> played;  // "normal:id" or "elite:id"
    void playGuide(const brel::S2C_Guide&) override {}
    void playLoot(const brel::S2C_Loot&) override {}
    void playArena(const brel::S2C_Arena&) override {}
    void playExecuteTask(const brel::S2C_ExecuteTask&, bool) override {}
    void playExecuteDungeon(const brel::S2C_ExecuteDungeon& m) override {
        played.push_back("normal:" + std::to_string(m.id()));
    }
    void playExecuteDungeonEx(const brel::S2C_ExecuteDungeonEx& m) override {
        played.push_back("elite:" + std::to_string(m.id()));
    }
};

struct Posted : ObserverProtocol {
    std::vector<int> ids;
    Posted() { NotificationManager::getInstance()->addObserver(this); }
    ~Posted() {
        NotificationManager::getInstance()->removeObserver(this);
        NotificationManager::getInstance()->update(0);
    }
    void onNotification(NotificationMsg* message) override { ids.push_back(message->id); }
};

template <typename Reply>
void deliver(void (*receiver)(const char*, int), uint32_t ret, uint32_t id) {
    Reply reply;
    reply.set_ret(ret);
    reply.set_id(id);
    const std::string body = reply.SerializeAsString();
    receiver(body.data(), int(body.size()));
}

TEST(DungeonReceiversTest, AFoughtCopyIsPlayedAndAnnouncedOnlyOnSuccess) {
    RecordingBattles battles;
    GameServices::setBattles(&battles);
    Posted posted;
    NotificationManager::getInstance()->update(0);  // the observer counts from here

    deliver<brel::S2C_ExecuteDungeon>(&GameHandler::recvExecuteDungeon, 0, 101);
    deliver<brel::S2C_ExecuteDungeonEx>(&GameHandler::recvExecuteDungeonEx, 0, 201);
    deliver<brel::S2C_ExecuteDungeon>(&GameHandler::recvExecuteDungeon, brel::RET_ERROR, 102);
    deliver<brel::S2C_ExecuteDungeonEx>(&GameHandler::recvExecuteDungeonEx, brel::RET_ERROR, 202);
    GameHandler::recvExecuteDungeon("\x08", 1);  // truncated

    EXPECT_EQ((std::vector<std::string>{"normal:101", "elite:201"}), battles.played);
    EXPECT_EQ((std::vector<int>{kFoughtNormal, kFoughtElite}), posted.ids);
    GameServices::setBattles(nullptr);
}

}  // namespace
