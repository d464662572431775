#include "SeptBaseDialog.h"

#include <utility>

using namespace engine;

SeptBaseDialog::SeptBaseDialog(const char* owner, std::vector<PageMember> members)
    : m_members(owner, std::move(members)) {}

SEL_MenuHandler SeptBaseDialog::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

bool SeptBaseDialog::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    return target == this && m_members.bind(name, node);
}

void SeptBaseDialog::showDialog() { show(); }

void SeptBaseDialog::onClickCloseBtn(CCObject*) { close(); }
