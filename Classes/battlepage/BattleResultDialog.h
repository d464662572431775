#pragma once

#include <string>

#include "tools/CCDialog.h"

class CCAsynImageLoader;

// How a battle of any mode went: the win or loss picture, the reward lines or the drop, a comment
// and the buttons that lead on, all chosen by the battle data model's result kind. A kind of 0
// builds nothing: the dialog stays an empty layer.
class BattleResultDialog : public CCDialog {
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
    void setLabel(const char* member, const std::string& text);
    void placeBeside(const char* member, const char* valueMember, const std::string& text);
    void leave();
    void postBloodBattleBuffer();

    void onCloseClicked(engine::CCObject* sender);
    void onNextClicked(engine::CCObject* sender);
    void onAgainClicked(engine::CCObject* sender);
    void onLineUpClicked(engine::CCObject* sender);
    void onStrongClicked(engine::CCObject* sender);

    bool m_winLook = false;
    CCAsynImageLoader* m_pImageLoader = nullptr;
};
