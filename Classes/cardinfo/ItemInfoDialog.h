#pragma once

#include "CardInfoDialog.h"

class GameItemCfg;

// The information dialog of a book piece: the item's picture and stars, its description and how
// many the player holds.
class ItemInfoDialog : public LayoutSubclass<ItemInfoDialog, CardInfoDialog> {
public:
    ItemInfoDialog();
    static ItemInfoDialog* createWithItemCfg(int mode, const GameItemCfg* item, engine::CCObject* leftTarget,
                                             engine::SEL_MenuHandler leftSelector, engine::CCObject* rightTarget,
                                             engine::SEL_MenuHandler rightSelector);

    void setItemCfg(const GameItemCfg* item);
    void setTitle(int kind) override;
    void onLeftButton() override;
    void onRightButton() override;
    void onFrameTouched() override;

private:
    void showItemAvatar(const GameItemCfg* item);

    engine::CCLabelTTF* m_pLabelCurItemNum = nullptr;
};
