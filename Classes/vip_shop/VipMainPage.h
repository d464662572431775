#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "ObserverProtocol.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"

class VipMainInfoNode;
namespace engine {
class CCMenuItem;
class CCScene;
}  // namespace engine

// The VIP page: the player's VIP standing in the header and three tabs below it, the ways to the
// VIP shop and to recharge, the privileges of each level and the daily gifts.
class VipMainPage : public engine::CCLayer,
                    public engine::extension::CCBMemberVariableAssigner,
                    public engine::extension::CCBSelectorResolver,
                    public ObserverProtocol {
public:
    static constexpr int kTabCount = 3;
    static constexpr int kContentTag = 2;

    static VipMainPage* create();
    static engine::CCScene* scene();
    ~VipMainPage() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }
    void onNotification(NotificationMsg* message) override;

    void showContent(engine::CCNode* node);
    void onTabItemClick(engine::CCObject* sender);

    int getCurrentTab() const { return m_nCurrentTab; }
    engine::CCNode* getContent() const;
    engine::CCMenuItem* getTabButton(int tab) const { return m_pTabBtns[tab - 1]; }
    VipMainInfoNode* getMainInfo() const { return m_pMainInfo; }

private:
    VipMainPage() = default;

    engine::CCNode* m_pRoot = nullptr;
    engine::CCNode* m_pContentNode = nullptr;
    engine::CCMenuItem* m_pTabBtns[kTabCount] = {};
    VipMainInfoNode* m_pMainInfo = nullptr;
    int m_nCurrentTab = 1;
};
