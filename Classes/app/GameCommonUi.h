#pragma once

#include "ICommonUi.h"

// The common pages behind what the receivers show: floating tips and error tips, the confirm dialog,
// the loading page and the pending level-up page. The award scene is not in this build yet: opening
// it does nothing.
class GameCommonUi : public ICommonUi {
public:
    static GameCommonUi* getInstance();

    void showErrorTips(int ret) override;
    void showMessageTips(const std::string& text) override;
    void showConfirmDialog(const std::string& text) override;
    void hideLoadingPage() override;
    void setLevelUpPending(bool pending) override;
    void showAwardScene(int, int, int) override {}
};
