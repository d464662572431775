#pragma once

#include "LayoutOwner.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewDialog.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;

// The arena award tiers: one cell per row of the arena award table, in id order, with the tier's
// icon and its description.
class ArenaAwardRuleDialog : public LayoutOwner<ArenaAwardRuleDialog, CCTableViewDialog>,
                             public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/reward_rules.ccbi"; }
    static const char* cellLayoutFile() { return "ui_ccb/reward_rules_cell.ccbi"; }

    // Creates, fills and shows the dialog; null when the layout cannot be read.
    static ArenaAwardRuleDialog* showRules();
    ArenaAwardRuleDialog();
    ~ArenaAwardRuleDialog() override;

    virtual CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    CCTableViewExt* getTableView() { return m_pScrollView; }

private:
    void fillList();

    CCAsynImageLoader m_imageLoader;
    CCTableViewExt* m_pScrollView = nullptr;
};
