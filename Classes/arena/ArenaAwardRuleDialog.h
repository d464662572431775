#pragma once

#include "LayoutFactory.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewDialog.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;

// The arena award tiers: one cell per row of the arena award table, in id order, with the tier's
// icon and its description.
class ArenaAwardRuleDialog : public CCTableViewDialog, public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/reward_rules.ccbi"; }
    static const char* cellLayoutFile() { return "ui_ccb/reward_rules_cell.ccbi"; }

    // Creates, fills and shows the dialog; null when the layout cannot be read.
    static ArenaAwardRuleDialog* showRules();
    static ArenaAwardRuleDialog* createWithCCBI(const char* file) {
        return LayoutFactory::create<ArenaAwardRuleDialog>(file);
    }
    ~ArenaAwardRuleDialog() override;

    virtual CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    CCTableViewExt* getTableView();

private:
    friend class LayoutFactory;
    ArenaAwardRuleDialog() = default;

    void fillList();

    CCAsynImageLoader m_imageLoader;
};
