#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "MemberTable.h"
#include "base_nodes/CCNode.h"

namespace engine {
class CCLabelTTF;
}

// The VIP page's first tab: the layout's text with the ways to the VIP shop and to recharge.
class VipRechargeNode : public engine::CCNode,
                        public engine::extension::CCBMemberVariableAssigner,
                        public engine::extension::CCBSelectorResolver {
public:
    static VipRechargeNode* create();

    bool init() override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }

    engine::CCLabelTTF* getDesc() const { return m_pDesc; }

    void onClickShop(engine::CCObject* sender);
    void onClickRecharge(engine::CCObject* sender);

private:
    VipRechargeNode();

    engine::CCLabelTTF* m_pDesc = nullptr;
    MemberTable m_members;
};
