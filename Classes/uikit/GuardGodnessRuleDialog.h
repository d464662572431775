#pragma once

#include "LayoutOwner.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

namespace engine {
class CCSprite;
}

// A plain rules dialog: the caller's layout with one picture and a close button. The guard
// goddess loads her rules picture into it; the world boss and the clan boss show their layout's.
class GuardGodnessRuleDialog : public LayoutOwner<GuardGodnessRuleDialog, CCDialog> {
public:
    GuardGodnessRuleDialog();
    static const char* guardGodnessLayout() { return "ui_ccb/guard_godness_rule_dialog.ccbi"; }
    static const char* worldBossLayout() { return "ui_ccb/world_boss_rule_dialog.ccbi"; }
    static const char* septBossLayout() { return "ui_ccb/sept_boss_rule_dialog.ccbi"; }

    // Loads the guard goddess's rules picture and adds the dialog over the running scene.
    void showGuardGodnessRules();

private:
    void onClickCloseBtn(engine::CCObject* sender);

    engine::CCSprite* m_pSpriteDesc = nullptr;
    CCAsynImageLoader m_imageLoader;
};
