#pragma once

#include "ActivityTitleBlock.h"
#include "CCBReader/CCNodeLoader.h"

class DynamicActivityInfo;
namespace engine {
class CCMenu;
class CCMenuItem;
}  // namespace engine

// The title block of a dynamic activity: its title, description and the countdown to its end, and
// for a recharge-bound activity the button that opens the recharge dialog. The month-card page
// shows its texts in it too.
class DynamicActivityTitle : public ActivityTitleBlock {
public:
    static DynamicActivityTitle* create();

    void setActivityInfo(const DynamicActivityInfo* info);
    void onRechargeClicked(engine::CCObject* sender);

    engine::CCMenu* getRechargeMenu() const { return m_pRechargeMenu; }

private:
    DynamicActivityTitle();

    engine::CCMenu* m_pRechargeMenu = nullptr;
    engine::CCMenuItem* m_pRechargeBtn = nullptr;
};

// Scene-file class "DynamicActivityTitle".
class DynamicActivityTitleLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(DynamicActivityTitleLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return DynamicActivityTitle::create();
    }
};
