#pragma once

#include "StrategyPageCell.h"

namespace engine {
class CCMenuItem;
}

// A row of a strategy topic list: the topic's picture and text and its go-to button, whose user
// data is the row's strategy record; the button leads to the screen where the advice is followed.
class BaseStrategyListCell : public StrategyPageCell {
public:
    static BaseStrategyListCell* createWithCCBI(const char* file, int group, CCAsynImageLoader* loader) {
        return LayoutFactory::create<BaseStrategyListCell>(file, group, loader);
    }

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    void updateItem(CCTableViewExt* table, unsigned int index) override;
    virtual void onClickGotoBtn(engine::CCObject* sender);

    engine::CCMenuItem* getGotoButton() const { return m_pGotoBtn; }

private:
    friend class LayoutFactory;
    BaseStrategyListCell(int group, CCAsynImageLoader* loader);

    engine::CCMenuItem* m_pGotoBtn = nullptr;
};
