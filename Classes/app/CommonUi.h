#pragma once

#include "ICommonUi.h"

// What the receivers show through the common pages: floating tips, result-code errors and the
// loading page. The level-up view and the award scene belong to pages not in this build; until
// they are, those two calls show nothing.
class CommonUi : public ICommonUi {
public:
    static CommonUi* getInstance();

    void showErrorTips(int ret) override;
    void showMessageTips(const std::string& text) override;
    void hideLoadingPage() override;
    void setLevelUpPending(bool) override {}
    void showAwardScene(int, int, int) override {}
};
