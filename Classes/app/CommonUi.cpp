#include "CommonUi.h"

#include "LoadingPage.h"
#include "MessageTips.h"

CommonUi* CommonUi::getInstance() {
    static CommonUi instance;
    return &instance;
}

void CommonUi::showErrorTips(int ret) { ::showErrorTips(ret); }

void CommonUi::showMessageTips(const std::string& text) { ::showMessageTips(text.c_str()); }

void CommonUi::hideLoadingPage() {
    if (LoadingPage* page = LoadingPage::getInstance()) page->hide();
}
