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
    static const char* layoutFile() { return "ui_ccb/dynamic_activity_title.ccbi"; }
    static DynamicActivityTitle* create();
    ~DynamicActivityTitle() override;

    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;
    void setActivityInfo(const DynamicActivityInfo* info);
    void onRechargeClicked(engine::CCObject* sender);

    engine::CCMenu* getRechargeMenu() const { return m_pRechargeMenu; }

protected:
    const char* ownerName() const override { return "DynamicActivityTitle"; }

private:
    DynamicActivityTitle() = default;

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
