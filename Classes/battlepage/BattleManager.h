#pragma once

#include <string>

#include "IBattleStarter.h"
#include "ISeptBattles.h"
#include "WaittingDelegate.h"
#include "cocoa/CCObject.h"

// Turns a battle the server resolved into one the player watches: each reply's builder copies
// the battle into BattleDataModel, then the wait page preloads its images, the result dialog is
// put on the current page and the battle scene is pushed (notification 1124). A copy's fight
// pushes the versus animation of the two sides' leading heroes instead, which then gives its
// place to the battle scene.
class BattleManager : public engine::CCObject, public WaittingDelegate, public IBattleStarter, public ISeptBattles {
public:
    static constexpr int kMaxChallengeCount = 10009;
    static constexpr int kPhysicalNotEnough = 10003;

    static BattleManager* getInstance();

    void buildTaskBattle(const brel::S2C_ExecuteTask& reply, bool taskFlag);
    void buildDungeonBattle(const brel::S2C_ExecuteDungeon& reply);
    void buildEliteDungeonBattle(const brel::S2C_ExecuteDungeonEx& reply);
    void buildLootBattle(const brel::S2C_Loot& reply);
    void buildChallengeBattle(const brel::S2C_Challenge& reply);
    void buildArenaBattle(const brel::S2C_Arena& reply);
    void buildSeptTaskBattle(const brel::S2C_ExecuteSeptTask& reply);
    void buildSeptWarBattle(const brel::S2C_SeptBattleChallenge& reply);
    void buildGuardGodnessBattle(const brel::S2C_GGBattleResult& reply);
    void buildDeadBattle(const brel::S2C_DeadBattleResult& reply);
    void buildDeadBattleEx(const brel::S2C_DeadBattleResultEx& reply);
    void buildSeptBossBattle(const brel::S2C_KillSeptBossBattle& reply);
    void buildWorldBossBattle(const brel::S2C_KillWorldBossBattle& reply);
    void buildSeptPointBattle(const brel::S2C_KillSeptPoint& reply);
    void buildGuideBattle(const brel::S2C_Guide& reply);

    // The common tail: reports a failed reply, or preloads the battle's images and pushes the
    // scene: the battle, or with `versusFirst` the versus animation that leads into it.
    void startBattle(bool versusFirst = false);
    const std::string& getBackgroundImage() const { return m_backgroundImage; }
    void onWaittingFinished() override;

    void playGuide(const brel::S2C_Guide& message) override { buildGuideBattle(message); }
    void playLoot(const brel::S2C_Loot& message) override { buildLootBattle(message); }
    void playExecuteDungeon(const brel::S2C_ExecuteDungeon& message) override { buildDungeonBattle(message); }
    void playExecuteDungeonEx(const brel::S2C_ExecuteDungeonEx& message) override { buildEliteDungeonBattle(message); }
    void playChallenge(const brel::S2C_Challenge& message) override { buildChallengeBattle(message); }
    void playArena(const brel::S2C_Arena& message) override { buildArenaBattle(message); }
    void playExecuteTask(const brel::S2C_ExecuteTask& message, bool bossAtFirstDifficulty) override {
        buildTaskBattle(message, bossAtFirstDifficulty);
    }
    void playGGBattleResult(const brel::S2C_GGBattleResult& message) override { buildGuardGodnessBattle(message); }
    void playDeadBattleResult(const brel::S2C_DeadBattleResult& message) override { buildDeadBattle(message); }
    void playDeadBattleResultEx(const brel::S2C_DeadBattleResultEx& message) override { buildDeadBattleEx(message); }
    void playKillWorldBossBattle(const brel::S2C_KillWorldBossBattle& message) override {
        buildWorldBossBattle(message);
    }
    void playExecuteSeptTask(const brel::S2C_ExecuteSeptTask& message) override { buildSeptTaskBattle(message); }
    void playSeptBattleChallenge(const brel::S2C_SeptBattleChallenge& message) override { buildSeptWarBattle(message); }
    void playKillSeptBossBattle(const brel::S2C_KillSeptBossBattle& message) override { buildSeptBossBattle(message); }
    void playKillSeptPoint(const brel::S2C_KillSeptPoint& message) override { buildSeptPointBattle(message); }

    // Once, 0.1 s later on the director's scheduler: the guide's challenge or loot list.
    void scheduleGuideChallengeList() override;
    void scheduleGuideLootList() override;
    // Build the scripted reply and hand its bytes to the reply's receiver, as the server would.
    void playGuideChallengeList(float dt);
    void playGuideLootList(float dt);

private:
    BattleManager() = default;
    template <typename Reply>
    void buildCopyBattle(const Reply& reply);

    std::string m_backgroundImage;
};
