#pragma once

#include "StrategyPageCell.h"

namespace engine {
class CCMenuItem;
}

// A row of a strategy topic list: the topic's picture and text and its go-to button, whose user
// data is the row's strategy record; the button leads to the screen where the advice is followed.
class BaseStrategyListCell : public LayoutSubclass<BaseStrategyListCell, StrategyPageCell> {
public:
    BaseStrategyListCell(int group, CCAsynImageLoader* loader);

    void updateItem(CCTableViewExt* table, unsigned int index) override;
    virtual void onClickGotoBtn(engine::CCObject* sender);

    engine::CCMenuItem* getGotoButton() const { return m_pGotoBtn; }

private:
    engine::CCMenuItem* m_pGotoBtn = nullptr;
};
