#include "GameCommonUi.h"

#include "ConfirmDialog.h"
#include "LevelUp.h"
#include "LoadingPage.h"
#include "MessageTips.h"

GameCommonUi* GameCommonUi::getInstance() {
    static GameCommonUi instance;
    return &instance;
}

void GameCommonUi::showErrorTips(int ret) { ::showErrorTips(ret); }

void GameCommonUi::showMessageTips(const std::string& text) { ::showMessageTips(text.c_str()); }

void GameCommonUi::setLevelUpPending(bool pending) { LevelUp::setLevelUpPending(pending); }

// A notice with one button that only closes it.
void GameCommonUi::showConfirmDialog(const std::string& text) {
    ConfirmDialog::show(ConfirmDialog::kModeOk, text.c_str(), nullptr, nullptr, nullptr);
}

void GameCommonUi::hideLoadingPage() { LoadingPage::getInstance()->hide(); }
