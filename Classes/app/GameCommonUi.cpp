#include "GameCommonUi.h"

#include "LevelUp.h"
#include "MessageTips.h"

void GameCommonUi::showErrorTips(int ret) { ::showErrorTips(ret); }

void GameCommonUi::showMessageTips(const std::string& text) { ::showMessageTips(text.c_str()); }

void GameCommonUi::setLevelUpPending(bool pending) { LevelUp::setLevelUpPending(pending); }
