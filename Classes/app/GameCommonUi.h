#pragma once

#include "ICommonUi.h"

// The common pages behind what the receivers show: floating tips and error tips, and the pending
// level-up page. The loading page and the award scene are not in this build yet: hiding the one
// and opening the other do nothing.
class GameCommonUi : public ICommonUi {
public:
    void showErrorTips(int ret) override;
    void showMessageTips(const std::string& text) override;
    void hideLoadingPage() override {}
    void setLevelUpPending(bool pending) override;
    void showAwardScene(int, int, int) override {}
};
