#pragma once

#include <string>

#include "LayoutOwner.h"
#include "tools/CCDialog.h"

class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// The offer of the first recharge: a large picture and the four rewards of the first-charge
// activity with their captions. A touch on a reward that drops a card or an item opens its
// information; the buttons lead to the recharge dialog and to the VIP page.
class FirstChargeDialog : public LayoutOwner<FirstChargeDialog, CCDialog> {
public:
    FirstChargeDialog();
    static constexpr int kCellCount = 5;
    static const char* layoutFile() { return "ui_ccb/first_charge_dialog.ccbi"; }

    // Made, filled and shown over the running scene, as the activity hub opens it; null when the
    // layout or its rows cannot be read.
    static FirstChargeDialog* open();
    ~FirstChargeDialog() override;

    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    virtual bool setupDialog();

    engine::CCSprite* getCell(int i) const { return m_pCellList[i]; }
    engine::CCLabelTTF* getCellLabel(int i) const { return m_pLabelList[i]; }
    int getTouchedReward() const { return m_nTouchedReward; }

    void onClickGotoChargeBtn(engine::CCObject* sender);
    void onClickCloseBtn(engine::CCObject* sender);
    void onClickViewVIP(engine::CCObject* sender);

private:
    void setAwardIcon(const std::string& iconPath, engine::CCSprite* reward);
    void openRewardInformation(int reward);

    engine::CCSprite* m_pCellList[kCellCount] = {};
    engine::CCLabelTTF* m_pLabelList[kCellCount] = {};
    CCAsynImageLoader* m_pImageLoader = nullptr;
    int m_nTouchedReward = -1;
};
