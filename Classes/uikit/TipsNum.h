#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "MemberTable.h"
#include "sprite_nodes/CCSprite.h"

namespace engine {
class CCLabelTTF;
}

// The red number badge on buttons: shows a count, hides at zero and hops every few seconds while
// it shows one. Its label is the member "num" of its layout; a badge made without one shows nothing.
class TipsNum : public engine::CCSprite, public engine::extension::CCBMemberVariableAssigner {
public:
    static const int kHopActionTag = 11;

    static TipsNum* create();

    void setNumber(int n);
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;

    engine::CCLabelTTF* getNumLabel() const { return m_numTTF; }

private:
    TipsNum();
    void startHopping();

    engine::CCLabelTTF* m_numTTF = nullptr;
    MemberTable m_members;
};
