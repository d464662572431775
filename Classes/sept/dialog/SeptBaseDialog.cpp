#include "SeptBaseDialog.h"

#include "SceneManager.h"

using namespace engine;

SEL_MenuHandler SeptBaseDialog::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

bool SeptBaseDialog::onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) { return false; }

void SeptBaseDialog::showDialog() { SceneManager::getInstance()->addChild(this, kZOrder, -1); }

void SeptBaseDialog::onClickCloseBtn(CCObject*) { close(); }
