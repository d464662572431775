#pragma once

#include <string>

#include "LayoutOwner.h"
#include "tools/CCDialog.h"

class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// How a battle of any mode went: the win or loss picture, the reward lines or the drop, a comment
// and the buttons that lead on, all chosen by the battle data model's result kind. A kind of 0
// builds nothing: the dialog stays an empty layer.
class BattleResultDialog : public LayoutOwner<BattleResultDialog, CCDialog> {
public:
    static const char* winFile() { return "ui_ccb/battle_result_win.ccbi"; }
    static const char* loseFile() { return "ui_ccb/battle_result_lose.ccbi"; }
    static BattleResultDialog* create();
    ~BattleResultDialog() override;

    bool init() override;

    bool isWinLook() const { return m_winLook; }

private:
    friend class ListPageSupport;
    BattleResultDialog();

    void bindButtons(int kind);
    void fillTexts(int kind);
    void fillComment(int kind);
    std::string dropLine(bool itemOnly) const;
    // The label, where the layout has it, shows the text.
    static void setLabel(engine::CCLabelTTF* label, const std::string& text);
    // The label shows the text just right of the value label.
    static void placeBeside(engine::CCLabelTTF* label, engine::CCNode* valueLabel, const std::string& text);
    void leave();
    void postBloodBattleBuffer();

    void onCloseClicked(engine::CCObject* sender);
    void onNextClicked(engine::CCObject* sender);
    void onAgainClicked(engine::CCObject* sender);
    void onLineUpClicked(engine::CCObject* sender);
    void onStrongClicked(engine::CCObject* sender);

    bool m_winLook = false;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    // The win and the lose layouts bind each its own of them.
    engine::CCLabelTTF* m_pComment = nullptr;
    engine::CCLabelTTF* m_pExp = nullptr;
    engine::CCLabelTTF* m_pExpDesc = nullptr;
    engine::CCLabelTTF* m_pMoney = nullptr;
    engine::CCLabelTTF* m_pMoneyDesc = nullptr;
    engine::CCLabelTTF* m_pDeadBattleDesc = nullptr;
    engine::CCLabelTTF* m_pDeadBattleStarValue = nullptr;
    engine::CCNode* m_pDeadBattleStarsNode = nullptr;
    engine::CCNode* m_pDouble = nullptr;
    engine::CCSprite* m_pSpriteAvatar = nullptr;
    engine::CCMenuItem* m_pCloseBtn = nullptr;
    engine::CCMenuItem* m_pCloseItem = nullptr;
    engine::CCMenuItem* m_pGetAwardItem = nullptr;
    engine::CCMenuItem* m_pAgainItem = nullptr;
    engine::CCMenuItem* m_pLineUpItem = nullptr;
    engine::CCMenuItem* m_pStrongItem = nullptr;
    engine::CCMenuItem* m_pNextItem = nullptr;
};
