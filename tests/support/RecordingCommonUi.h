#pragma once

#include <string>
#include <vector>

#include "GameServices.h"
#include "ICommonUi.h"

struct CardCfg;

namespace testsupport {

// Puts itself in place of the common pages for its lifetime and records the dialogs that pages
// open through them; the common pages in place before come back at the end.
class RecordingCommonUi : public ICommonUi {
public:
    RecordingCommonUi() : m_previous(&GameServices::ui()) { GameServices::setUi(this); }
    ~RecordingCommonUi() override { GameServices::setUi(m_previous); }
    RecordingCommonUi(const RecordingCommonUi&) = delete;
    RecordingCommonUi& operator=(const RecordingCommonUi&) = delete;

    void showErrorTips(int ret) override { errors.push_back(ret); }
    void showMessageTips(const std::string& text) override { tips.push_back(text); }
    void showConfirmDialog(const std::string& text) override { confirmations.push_back(text); }
    void hideLoadingPage() override {}
    void setLevelUpPending(bool) override {}
    void showAwardScene(int, int, int) override {}
    void showPurchaseDialog(int shortageType) override { purchases.push_back(shortageType); }
    void showBuyItemDialog(int itemId) override { boughtItems.push_back(itemId); }
    void showFirstChargeDialog() override { ++firstCharges; }
    void showCardRowInfo(const CardCfg* row) override { cardRows.push_back(row); }

    std::vector<int> errors;
    std::vector<std::string> tips;
    std::vector<std::string> confirmations;
    std::vector<int> purchases;
    std::vector<int> boughtItems;
    int firstCharges = 0;
    std::vector<const CardCfg*> cardRows;

private:
    ICommonUi* m_previous;
};

}  // namespace testsupport
