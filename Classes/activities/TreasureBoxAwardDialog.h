#pragma once

#include "LayoutOwner.h"
#include "tools/CCDialog.h"

namespace engine {
class CCLabelTTF;
}

// The result of an opened treasure box: the gold won, the change of the player's gold and the
// boxes left, with the button that opens the next box at once (notification 1354).
class TreasureBoxAwardDialog : public LayoutOwner<TreasureBoxAwardDialog, CCDialog> {
public:
    TreasureBoxAwardDialog();

    // Shows the dialog over the running scene with the three numbers.
    void showResult(int goldWon, int goldChange, int boxesLeft);

    void onClickConfirmBtn(engine::CCObject* sender);
    void onClickCloseBtn(engine::CCObject* sender);

private:
    engine::CCLabelTTF* m_pLabelGetGold = nullptr;
    engine::CCLabelTTF* m_pLabelEarnGold = nullptr;
    engine::CCLabelTTF* m_pLabelThrowCount = nullptr;
};
