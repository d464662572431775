#pragma once

#include "CardInfoDialog.h"

class GameItemCfg;

// The information dialog of a book piece: the item's picture and stars, its description and how
// many the player holds.
class ItemInfoDialog : public CardInfoDialog {
public:
    static ItemInfoDialog* createWithCCBI(const char* file) { return LayoutFactory::create<ItemInfoDialog>(file); }
    static ItemInfoDialog* createWithItemCfg(int mode, const GameItemCfg* item, engine::CCObject* leftTarget,
                                             engine::SEL_MenuHandler leftSelector, engine::CCObject* rightTarget,
                                             engine::SEL_MenuHandler rightSelector);

    void setItemCfg(const GameItemCfg* item);
    void setTitle(int kind) override;
    void onLeftButton() override;
    void onRightButton() override;
    void onFrameTouched() override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;

private:
    friend class LayoutFactory;
    ItemInfoDialog();
    void showItemAvatar(const GameItemCfg* item);

    engine::CCLabelTTF* m_pLabelCurItemNum = nullptr;
    MemberTable m_itemMembers;
};
