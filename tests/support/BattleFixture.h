#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleDataModel.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "ConfigDataManager.h"
#include "DataManager.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "SimpleAudioEngine.h"
#include "TaskModel.h"
#include "brel.pb.h"
#include "out_base.pb.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/DemoSceneTest.h"

namespace battle_test {

// The notifications posted while it lives, with their first objects kept.
class Posted : public ObserverProtocol {
public:
    Posted() { NotificationManager::getInstance()->addObserver(this); }
    ~Posted() {
        NotificationManager::getInstance()->removeObserver(this);
        for (engine::CCObject* object : firsts)
            if (object) object->release();
    }
    void onNotification(NotificationMsg* message) override {
        ids.push_back(message->id);
        if (message->first) message->first->retain();
        firsts.push_back(message->first);
    }
    int count(int id) const {
        int n = 0;
        for (int posted : ids) n += posted == id;
        return n;
    }
    engine::CCObject* firstOf(int id) const {
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id) return firsts[i];
        return nullptr;
    }
    std::vector<int> ids;
    std::vector<engine::CCObject*> firsts;
};

// A hero of a battle reply.
inline out_base::BattleKnight knight(uint32_t infoId, uint32_t attack, uint32_t defend,
                                     std::vector<uint32_t> skills = {}, std::vector<uint32_t> buffs = {}) {
    out_base::BattleKnight hero;
    hero.set_id(infoId);
    hero.set_knight_info_id(infoId);
    hero.set_attack(attack);
    hero.set_defend(defend);
    for (uint32_t skill : skills) hero.add_skill_info_ids(skill);
    for (uint32_t buff : buffs) hero.add_equipbuff_info_ids(buff);
    return hero;
}

// The director on the launch view, the demo bundle with its tables and sheets, and a running scene;
// time passes only when the test ticks the scheduler.
class BattleTest : public testsupport::DemoSceneTest {
protected:
    void SetUp() override {
        DemoSceneTest::SetUp();
        if (HasFatalFailure()) return;
        ConfigDataManager* config = ConfigDataManager::getInstance();
        if (!config->isLoaded()) {
            for (const std::string& file : ConfigDataManager::getConfigFileList()) config->loadConfigFile(file);
            config->finishLoading();
        }
        for (const char* sheet : {"ui_battle.plist", "ui_battle_result.plist", "ui_awardpage.plist", "ui_common.plist"})
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
        DataManager::getInstance()->getRoleInfo().level = 12;
    }
    void TearDown() override {
        DataManager::destroyInstance();
        TaskModel::destroyInstance();
        audio::SimpleAudioEngine::end();
        DemoSceneTest::TearDown();
    }
    // Frames of 1/30 s on the scheduler: actions, timelines and delays run on.
    void tick(int frames) {
        for (int i = 0; i < frames; ++i) director->getScheduler()->update(1.0f / 30);
    }
    // A battle against a monster: the own role's and the monster's totals and heroes.
    static void setBattle(bool won, uint32_t ownAttack, uint32_t ownDefend, uint32_t opponentAttack,
                          uint32_t opponentDefend, const std::vector<out_base::BattleKnight>& own,
                          const std::vector<out_base::BattleKnight>& opponent) {
        brel::S2C_ExecuteTask reply;
        reply.mutable_own()->set_id(10001);
        reply.mutable_own()->set_name("Aldric");
        reply.mutable_own()->set_attack(ownAttack);
        reply.mutable_own()->set_defend(ownDefend);
        reply.mutable_opponent()->set_id(77);
        reply.mutable_opponent()->set_name("Bridge Troll");
        reply.mutable_opponent()->set_attack(opponentAttack);
        reply.mutable_opponent()->set_defend(opponentDefend);
        for (const auto& hero : own) *reply.add_own_knight() = hero;
        for (const auto& hero : opponent) *reply.add_opponent_knight() = hero;
        BattleDataModel* model = BattleDataModel::getInstance();
        model->reset();
        model->setRet(0);
        model->setIsWin(won);
        model->setOwnRole(reply.own());
        model->setOpponentMonster(reply.opponent());
        model->setOwnHeroes(reply.own_knight());
        model->setOpponentHeroes(reply.opponent_knight());
    }
};

}  // namespace battle_test
