#pragma once

#include "LayoutFactory.h"
#include "CCBReader/CCBMemberVariableAssigner.h"
#include "MemberTable.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

namespace engine {
class CCSprite;
}

// A plain rules dialog: the caller's layout with one picture and a close button. The guard
// goddess loads her rules picture into it; the world boss and the clan boss show their layout's.
class GuardGodnessRuleDialog : public CCDialog, public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* guardGodnessLayout() { return "ui_ccb/guard_godness_rule_dialog.ccbi"; }
    static const char* worldBossLayout() { return "ui_ccb/world_boss_rule_dialog.ccbi"; }
    static const char* septBossLayout() { return "ui_ccb/sept_boss_rule_dialog.ccbi"; }

    // Null when the layout cannot be read or lacks its picture.
    static GuardGodnessRuleDialog* createWithCCBI(const char* file) {
        return LayoutFactory::create<GuardGodnessRuleDialog>(file);
    }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;

    // Loads the guard goddess's rules picture and adds the dialog over the running scene.
    void showGuardGodnessRules();

private:
    friend class LayoutFactory;
    GuardGodnessRuleDialog();
    void onClickCloseBtn(engine::CCObject* sender);

    engine::CCSprite* m_pSpriteDesc = nullptr;
    CCAsynImageLoader m_imageLoader;
    MemberTable m_members;
};
