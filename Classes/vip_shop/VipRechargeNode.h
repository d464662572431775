#pragma once

#include "LayoutOwner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "base_nodes/CCNode.h"

namespace engine {
class CCLabelTTF;
}

// The VIP page's first tab: the layout's text with the ways to the VIP shop and to recharge.
class VipRechargeNode : public LayoutOwner<VipRechargeNode, engine::CCNode> {
public:
    static VipRechargeNode* create();

    bool init() override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }

    engine::CCLabelTTF* getDesc() const { return m_pDesc; }

    void onClickShop(engine::CCObject* sender);
    void onClickRecharge(engine::CCObject* sender);

private:
    VipRechargeNode();

    engine::CCLabelTTF* m_pDesc = nullptr;
};
