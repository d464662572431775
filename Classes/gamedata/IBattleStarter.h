#pragma once

namespace brel {
class S2C_Arena;
class S2C_Challenge;
class S2C_ExecuteDungeon;
class S2C_ExecuteDungeonEx;
class S2C_ExecuteTask;
class S2C_Guide;
class S2C_Loot;
class S2C_GGBattleResult;
class S2C_DeadBattleResult;
class S2C_DeadBattleResultEx;
class S2C_KillWorldBossBattle;
}  // namespace brel

// What the receivers need of the battle manager: building and starting the battle of a reply.
class IBattleStarter {
public:
    virtual ~IBattleStarter() = default;
    virtual void playGuide(const brel::S2C_Guide& message) = 0;
    virtual void playLoot(const brel::S2C_Loot& message) = 0;
    virtual void playArena(const brel::S2C_Arena& message) = 0;
    // The flag tells a chapter's boss task played at the first difficulty.
    virtual void playExecuteTask(const brel::S2C_ExecuteTask& message, bool bossAtFirstDifficulty) = 0;
    // The battle modes: a starter that does not play a mode leaves its results unplayed.
    virtual void playGGBattleResult(const brel::S2C_GGBattleResult&) {}
    virtual void playDeadBattleResult(const brel::S2C_DeadBattleResult&) {}
    virtual void playDeadBattleResultEx(const brel::S2C_DeadBattleResultEx&) {}
    virtual void playKillWorldBossBattle(const brel::S2C_KillWorldBossBattle&) {}
    virtual void playChallenge(const brel::S2C_Challenge&) {}
    virtual void playExecuteDungeon(const brel::S2C_ExecuteDungeon&) {}
    virtual void playExecuteDungeonEx(const brel::S2C_ExecuteDungeonEx&) {}
    // The new-player guide's scripted opponent lists of the plunder and loot pages, delivered a
    // moment later as if the server had sent them.
    virtual void scheduleGuideChallengeList() {}
    virtual void scheduleGuideLootList() {}
};
