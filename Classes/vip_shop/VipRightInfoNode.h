#pragma once

#include "VipSlideContentNode.h"

// The VIP page's privilege tab: each level's privilege text, one page a level.
class VipRightInfoNode : public VipSlideContentNode {
public:
    static VipRightInfoNode* create();

protected:
    engine::CCNode* loadContent() override;
    engine::CCArray* createPages() override;
    void onPageShown(int index) override;

private:
    VipRightInfoNode();
};
