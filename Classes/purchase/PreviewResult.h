#pragma once

#include <string>

#include "PreviewRoleInfo.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

namespace engine {
class CCNode;
}

// The dialog before a plunder or a loot battle, and again after each for the next attempt: both
// names, what a win brings and a defeat costs, a description with an award picture, and the
// attack button of the mode (the battle type in the battle model: 201 and 102 plunder, 203 and
// 104 loot). The attack sends C2S_Challenge or C2S_Loot; the battle manager plays the reply.
class PreviewResult : public CCDialog {
public:
    enum Mode { kNoMode = 0, kPlunderMode = 1, kLootMode = 2 };
    static const char* layoutFile() { return "ui_ccb/previewresult.ccbi"; }
    static constexpr int kPlunderText = 12002;
    static constexpr int kShieldConfirmText = 43145;

    // Null when the layout cannot be read.
    static PreviewResult* createWithCCBI(const char* file);
    // A new preview of the battle model's opponent, added to the running scene (z-order 100, tag -1).
    static PreviewResult* showForPreviewRole();

    // The openers' set-up hook: nothing to do.
    bool setup() { return true; }
    void setRole(const PreviewRoleInfo& role);

    static int modeOfBattleType(int battleType);
    // Text 13006 (low), 13005 (normal) or 13004 (high) by the loot chance.
    static int chanceTextId(float chance);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    void onClickPlunderBtn(engine::CCObject* sender);
    void onClickCloseBtn(engine::CCObject* sender);
    void attack(engine::CCObject* sender = nullptr);
    void close() override;

    unsigned getRoleId() const { return m_roleId; }

private:
    PreviewResult() = default;
    engine::CCNode* member(const char* name);
    void setLabel(const char* name, const std::string& text);
    void showAward(const std::string& picture, float scale);
    void fillPlunder();
    void fillLoot(const PreviewRoleInfo& role);
    // Sends the guide step instead of the battle when the guide waits at it; true when sent.
    static bool sendGuideStep(int step);

    unsigned m_roleId = 0;
    CCAsynImageLoader m_imageLoader;
};
