#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "SeptBaseDialog.h"
#include "tools/CCAsynImageLoader.h"

class HeldItems;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// Donates one gold item (303) or one gold block (304) from the bag to the clan: each with its
// name, icon, value and the number held; the gold block also with its price and today's uses
// against its daily limit. The dialog stays open and follows the bag.
class SeptDonateDialog : public LayoutOwner<SeptDonateDialog, SeptBaseDialog> {
public:
    SeptDonateDialog();
    static const char* layoutFile() { return "ui_ccb/sept_donate_dialog.ccbi"; }
    static const int kGoldItem = 303;
    static const int kGoldBlockItem = 304;

    // The dialog from its layout, filled and shown; null when the layout cannot be read.
    static SeptDonateDialog* open();

    void onEnter() override;
    void onExit() override;

    // Fills the whole dialog; true.
    virtual bool refresh();

    engine::CCMenuItem* getUseGoldBtn() const { return m_pUseGoldBtn; }
    engine::CCMenuItem* getUseGoldBlockBtn() const { return m_pUseGoldBlockBtn; }

private:
    // Hears kItemsChanged and kGoldBlockDonated: the counts of those items, and the tip after a
    // gold block.
    void showDonated(const HeldItems& items, bool goldBlock);
    void refreshCounts(const HeldItems& items);
    void donate(int itemInfoId);
    void onClickUseGoldBtn(engine::CCObject* sender);
    void onClickUseGoldBlockBtn(engine::CCObject* sender);
    void onClickGetGoldBtn(engine::CCObject* sender);
    void onClickBuyGoldBlockBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelName1 = nullptr;
    engine::CCLabelTTF* m_pLabelDesc1 = nullptr;
    engine::CCSprite* m_pSpriteAvatar1 = nullptr;
    engine::CCLabelTTF* m_pLabelTipNum1 = nullptr;
    engine::CCLabelTTF* m_pLabelName2 = nullptr;
    engine::CCLabelTTF* m_pLabelDesc2 = nullptr;
    engine::CCSprite* m_pSpriteAvatar2 = nullptr;
    engine::CCLabelTTF* m_pLabelTipNum2 = nullptr;
    engine::CCLabelTTF* m_pLabelLimitCount = nullptr;
    engine::CCLabelTTF* m_pLabelPrice = nullptr;
    engine::CCMenuItem* m_pUseGoldBtn = nullptr;
    engine::CCMenuItem* m_pUseGoldBlockBtn = nullptr;
    CCAsynImageLoader m_imageLoader;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SeptDonateDialog> notifications();
    NotificationSubscription<SeptDonateDialog> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
