#pragma once

#include "LayoutOwner.h"
#include "sprite_nodes/CCSprite.h"

namespace engine {
class CCLabelTTF;
}

// The red number badge on buttons: shows a count, hides at zero and hops every few seconds while
// it shows one. Its label is the member "num" of its layout; a badge made without one shows nothing.
class TipsNum : public LayoutOwner<TipsNum, engine::CCSprite> {
public:
    static const int kHopActionTag = 11;

    static TipsNum* create();

    void setNumber(int n);

    engine::CCLabelTTF* getNumLabel() const { return m_numTTF; }

private:
    TipsNum();
    void startHopping();

    engine::CCLabelTTF* m_numTTF = nullptr;
};
