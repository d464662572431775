#include "GameCommonUi.h"

#include "CardAttributeUnit.h"
#include "ConfirmDialog.h"
#include "LevelUp.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "TaskModel.h"
#include "WaittingPage.h"
#include "cocoa/CCString.h"

namespace {

const int kPushAwardScene = 1179;

}  // namespace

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

void GameCommonUi::showAwardScene(int cardType, int cardId, int itemId) {
    TaskModel::AwardData* award = TaskModel::createAwardData(
        TaskModel::createAwardDictionary(uint32_t(cardType), uint32_t(cardId), uint32_t(itemId)));
    WaittingPage* wait = WaittingPage::getInstance();
    if (!award || award->picture.empty() || !wait) return;
    wait->addImageFile(engine::CCString::create(award->picture));
    wait->addImageFile(engine::CCString::create(CardAttributeUnit::getCardBgByStar(award->star)));
    wait->startLoading(kPushAwardScene, nullptr, award, nullptr);
}
