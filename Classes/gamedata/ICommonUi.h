#pragma once

#include <string>

// What the receivers need of the common pages: tips, the loading page and the level-up view.
class ICommonUi {
public:
    virtual ~ICommonUi() = default;
    // The error text of a result code as a floating tip ("error ret:%d" without one); a full
    // card bag opens the bag-expansion dialog instead.
    virtual void showErrorTips(int ret) = 0;
    virtual void showMessageTips(const std::string& text) = 0;
    // The text in the confirmation dialog with only its OK button.
    virtual void showConfirmDialog(const std::string& text) = 0;
    virtual void hideLoadingPage() = 0;
    virtual void setLevelUpPending(bool pending) = 0;
    // Opens the award scene of a card or item once its images are loaded (notification 1179).
    virtual void showAwardScene(int cardType, int cardId, int itemId) = 0;
    // The dialog that offers more of what is short (1 energy, 2 physical strength, 4 gold). The
    // shop's dialog is not in this build yet: by default nothing opens.
    virtual void showPurchaseDialog(int /*shortageType*/) {}
};
