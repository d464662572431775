#pragma once

#include <cstdint>
#include <vector>

#include "cocoa/CCObject.h"

// What the clan boss and world boss stores share: the damages their commentary reported, from
// which the pages pick one to show, and the one-second count-down of the cool-down and the battle
// time between replies.
class BossBattleStore : public engine::CCObject {
public:
    // One of the damages reported, or a made-up one from 100 to 599 before any.
    uint32_t getRandomDamage() const;
    bool isCountdownRunning() const { return m_countdownRunning; }
    void setCountdownRunning(bool on);
    void onCountdownTick(float dt);

protected:
    // After a new battle state: stopped while no battle runs, started while a count is left.
    void followBattle(bool battleRuns, bool counting);
    // Lowers the counts by a second; true while either is left.
    virtual bool countDown() = 0;

    std::vector<uint32_t> m_damages;

private:
    bool m_countdownRunning = false;
};
