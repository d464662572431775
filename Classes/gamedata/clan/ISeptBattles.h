#pragma once

namespace brel {
class S2C_ExecuteSeptTask;
class S2C_KillSeptBossBattle;
class S2C_KillSeptPoint;
class S2C_SeptBattleChallenge;
}  // namespace brel

// What the clan receivers need of the battle manager: building and starting the battle of a reply.
class ISeptBattles {
public:
    virtual ~ISeptBattles() = default;
    virtual void playExecuteSeptTask(const brel::S2C_ExecuteSeptTask& message) = 0;
    virtual void playSeptBattleChallenge(const brel::S2C_SeptBattleChallenge& message) = 0;
    virtual void playKillSeptBossBattle(const brel::S2C_KillSeptBossBattle& message) = 0;
    virtual void playKillSeptPoint(const brel::S2C_KillSeptPoint& message) = 0;
};
