#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "cocoa/CCObject.h"

namespace engine {
class CCDictionary;
}

// The three free card draws: seconds until each is free again, counted down every 10 s while
// one is running; notification 1293 tells how many are free: after a login reward, how many of
// the reply's moments have passed; after a tick, how many of the three are free.
class FreePickCardModel : public engine::CCObject {
public:
    static FreePickCardModel* getInstance();

    // The login reward's dictionary: "times" (moments on the server clock), "timer".
    void setFreeTimes(engine::CCDictionary* reward);
    int getFreePickCount() const;
    uint32_t getFreeTime(size_t index) const { return index < m_freeTimes.size() ? m_freeTimes[index] : 0; }
    int getTimer() const { return m_timer; }
    void update(float dt) override;

private:
    FreePickCardModel() = default;

    std::array<uint32_t, 3> m_freeTimes{};
    int m_timer = 0;
};
