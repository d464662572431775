#pragma once

#include "ICommonUi.h"

// The common pages behind what the receivers show: floating tips and error tips, the confirm dialog,
// the loading page, the pending level-up page and the award scene of a won or bought card or item.
class GameCommonUi : public ICommonUi {
public:
    static GameCommonUi* getInstance();

    void showErrorTips(int ret) override;
    void showMessageTips(const std::string& text) override;
    void showConfirmDialog(const std::string& text) override;
    void hideLoadingPage() override;
    void setLevelUpPending(bool pending) override;
    // Pushes the award scene once the wait page has loaded the award's picture and card frame;
    // nothing for a reward the player does not hold or one without a picture.
    void showAwardScene(int cardType, int cardId, int itemId) override;
};
