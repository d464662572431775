#pragma once

#include "LayoutOwner.h"
#include "CCBReader/CCNodeLoader.h"
#include "base_nodes/CCNode.h"

class CCAsynImageLoader;
class CCProgress;
class VipStatus;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// The VIP page's header: the player's avatar and name, the current and the next VIP level, the
// points still missing for the next one and a bar of the points towards it.
class VipMainInfoNode : public LayoutOwner<VipMainInfoNode, engine::CCNode> {
public:
    // Where the player stands: points so far and the next level's need, in shown points.
    struct Standing {
        int current = 0;
        int next = 0;
        int missing = 0;  // below 1: the top level (no next level shown)
    };

    static VipMainInfoNode* create();
    ~VipMainInfoNode() override;

    // The player's name, level and progress to the next level with the points of that status.
    void updateInfo(const VipStatus& status);
    // The player's standing at that VIP level and those points, the points scaled by the factor.
    static Standing standingOf(int vip, uint32_t totalPoints, float factor);

private:
    VipMainInfoNode();
    void showAvatar();
    void showLevel(engine::CCNode* holder, const std::string& text);

    CCAsynImageLoader* m_pImageLoader = nullptr;
    engine::CCSprite* m_pAvatarNode = nullptr;
    engine::CCLabelTTF* m_pName = nullptr;
    engine::CCLabelTTF* m_pDesc = nullptr;
    CCProgress* m_pProgress = nullptr;
    engine::CCNode* m_pDstVip = nullptr;
    engine::CCNode* m_pCurVip = nullptr;
};

class VipMainInfoNodeLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(VipMainInfoNodeLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return VipMainInfoNode::create();
    }
};
