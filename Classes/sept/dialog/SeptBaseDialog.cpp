#include "SeptBaseDialog.h"

using namespace engine;

void SeptBaseDialog::showDialog() { show(); }

void SeptBaseDialog::onClickCloseBtn(CCObject*) { close(); }
