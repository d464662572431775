#pragma once

#include <string>

#include "LayoutOwner.h"
#include "tools/CCDialog.h"

class ArenaAwardInfo;
namespace engine {
class CCLabelTTF;
}

// What the arena award just collected held: its money and, when there was one, the card or item
// with its count. It keeps the award record until it closes.
class ArenaAwardDialog : public LayoutOwner<ArenaAwardDialog, CCDialog> {
public:
    ArenaAwardDialog();
    static const char* layoutFile() { return "ui_ccb/arena_award_dialog.ccbi"; }

    ~ArenaAwardDialog() override;

    // Its confirm button only closes it.
    const char* dismissSelector() const override { return "onClickConfirmBtn"; }

    // Keeps the award, shows the dialog on the running scene and fills it.
    void showWithAward(ArenaAwardInfo* award);
    // The card or item line: the item's when there is one, else the card's, else "".
    static std::string awardLine(const ArenaAwardInfo& award);

    engine::CCLabelTTF* getMoneyLabel() const { return m_pLabelMoney; }
    engine::CCLabelTTF* getKnightLabel() const { return m_pLabelKnight; }

private:
    void onClickConfirmBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelMoney = nullptr;
    engine::CCLabelTTF* m_pLabelKnight = nullptr;
    engine::CCLabelTTF* m_pLabelExp = nullptr;
    ArenaAwardInfo* m_pAward = nullptr;
};
