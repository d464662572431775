#pragma once

#include <string>

#include "tools/CCDialog.h"

class ArenaAwardInfo;
namespace engine {
class CCLabelTTF;
}

// What the arena award just collected held: its money and, when there was one, the card or item
// with its count. It keeps the award record until it closes.
class ArenaAwardDialog : public CCDialog {
public:
    static const char* layoutFile() { return "ui_ccb/arena_award_dialog.ccbi"; }

    // Null when the layout cannot be read or lacks a member.
    static ArenaAwardDialog* createWithCCBI(const char* file);
    ~ArenaAwardDialog() override;

    void onLoaded() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;

    // Keeps the award, adds the dialog to the running page and fills it.
    void showWithAward(ArenaAwardInfo* award);
    // The card or item line: the item's when there is one, else the card's, else "".
    static std::string awardLine(const ArenaAwardInfo& award);

    engine::CCLabelTTF* getMoneyLabel() const { return m_pLabelMoney; }
    engine::CCLabelTTF* getKnightLabel() const { return m_pLabelKnight; }

private:
    ArenaAwardDialog() = default;

    void onClickConfirmBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelMoney = nullptr;
    engine::CCLabelTTF* m_pLabelKnight = nullptr;
    engine::CCLabelTTF* m_pLabelExp = nullptr;
    ArenaAwardInfo* m_pAward = nullptr;
    bool m_bBound = false;
};
