#pragma once

#include "tools/CCLabelTTFEx.h"

namespace engine {

// A label showing an integer that can count to a new value over a given time.
class CCNumberTTF : public CCLabelTTFEx {
public:
    static CCNumberTTF* create();

    // Shows value at once, or counts the shown number to it over duration seconds.
    void setNumber(int value, bool animated, float duration);
    int getNumber() const { return m_nShown; }
    bool isCounting() const { return m_bCounting; }
    void update(float dt) override;

private:
    void show(int value);
    void stopCounting();

    bool m_bCounting = false;
    int m_nShown = 0;
    int m_nTarget = 0;
    int m_nBase = 0;
    int m_nStep = 0;
};

}  // namespace engine
