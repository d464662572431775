#pragma once

#include "LayoutFactory.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;

// One arena award tier of the rules dialog: its icon ("m_pSign") and its description
// ("m_pContent"), both taken from the cell's layout by name.
class ArenaAwardRuleItemCell : public CCTableViewItem {
public:
    static ArenaAwardRuleItemCell* createWithCCBI(const char* file) {
        return LayoutFactory::create<ArenaAwardRuleItemCell>(file);
    }

    void updateItem(CCTableViewExt* table, unsigned int index) override;
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }

private:
    friend class LayoutFactory;
    ArenaAwardRuleItemCell() = default;

    CCAsynImageLoader* m_pImageLoader = nullptr;
};
