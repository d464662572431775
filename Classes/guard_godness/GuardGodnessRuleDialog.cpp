#include "GuardGodnessRuleDialog.h"

namespace {

const char* kRulesPicture = "mainresource/guard_godness/guard_godness_rule_content.png";

}  // namespace

void GuardGodnessRuleDialog::showGuardGodnessRules() { showWithPicture(kRulesPicture); }
