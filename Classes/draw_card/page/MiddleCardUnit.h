#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCNodeLoader.h"
#include "MemberTable.h"
#include "base_nodes/CCNode.h"

class CCAsynImageLoader;
struct CardCfg;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// A middle-size card of the card-draw preview: its frame of the card's star, its picture, name and
// stars (children 1 to 5 of the star node).
class MiddleCardUnit : public engine::CCNode, public engine::extension::CCBMemberVariableAssigner {
public:
    static MiddleCardUnit* create();

    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    // A knight's or an equipment card's row; nothing for null.
    void setCard(const CardCfg* row, CCAsynImageLoader* loader);

    engine::CCLabelTTF* getName() const { return m_pName; }
    engine::CCNode* getStars() const { return m_pStarsNode; }

private:
    MiddleCardUnit();

    engine::CCSprite* m_pAvatarBg = nullptr;
    engine::CCSprite* m_pAvatar = nullptr;
    engine::CCLabelTTF* m_pName = nullptr;
    engine::CCNode* m_pStarsNode = nullptr;
    // Each member may be left out of the layout; what is there is filled.
    MemberTable m_members;
};

// Scene-file class "MiddleCardUnit".
class MiddleCardUnitLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(MiddleCardUnitLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return MiddleCardUnit::create();
    }
};
