#pragma once

#include <string>

#include "LayoutOwner.h"
#include "PreviewRoleInfo.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

namespace engine {
class CCLabelTTF;
class CCNode;
}  // namespace engine

// The dialog before a plunder or a loot battle, and again after each for the next attempt: both
// names, what a win brings and a defeat costs, a description with an award picture, and the
// attack button of the mode (the battle type in the battle model: 201 and 102 plunder, 203 and
// 104 loot). The attack sends C2S_Challenge or C2S_Loot; the battle manager plays the reply.
class PreviewResult : public LayoutOwner<PreviewResult, CCDialog> {
public:
    PreviewResult();
    enum Mode { kNoMode = 0, kPlunderMode = 1, kLootMode = 2 };
    static const char* layoutFile() { return "ui_ccb/previewresult.ccbi"; }
    static constexpr int kPlunderText = 12002;
    static constexpr int kShieldConfirmText = 43145;

    // A new preview of the battle model's opponent, added to the running scene (z-order 100, tag -1).
    static PreviewResult* showForPreviewRole();

    // The openers' set-up hook: nothing to do.
    bool setup() { return true; }
    void setRole(const PreviewRoleInfo& role);

    static int modeOfBattleType(int battleType);
    // Text 13006 (low), 13005 (normal) or 13004 (high) by the loot chance.
    static int chanceTextId(float chance);

    void onClickPlunderBtn(engine::CCObject* sender);
    void onClickCloseBtn(engine::CCObject* sender);
    void attack(engine::CCObject* sender = nullptr);
    void close() override;

    unsigned getRoleId() const { return m_roleId; }

private:
    static void setLabel(engine::CCLabelTTF* label, const std::string& text);
    void showAward(const std::string& picture, float scale);
    void fillPlunder();
    void fillLoot(const PreviewRoleInfo& role);
    // Sends the guide step instead of the battle when the guide waits at it; true when sent.
    static bool sendGuideStep(int step);

    unsigned m_roleId = 0;
    // Every member is optional: what the layout lacks is left out.
    engine::CCLabelTTF* m_pLabelAttacker = nullptr;
    engine::CCLabelTTF* m_pLabelDefence = nullptr;
    engine::CCLabelTTF* m_pLabelWinExp = nullptr;
    engine::CCLabelTTF* m_pLabelWinMoney = nullptr;
    engine::CCLabelTTF* m_pLabelLoseExp = nullptr;
    engine::CCLabelTTF* m_pLabelLoseMoney = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    engine::CCNode* m_pSpriteAward = nullptr;
    engine::CCNode* m_pLootBtn = nullptr;
    engine::CCNode* m_pPlunderBtn = nullptr;
    CCAsynImageLoader m_imageLoader;
};
