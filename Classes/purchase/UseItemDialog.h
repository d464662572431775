#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

class HeldItems;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// Offers one kind of item for use: its picture, name, description, the number held, its price and
// the uses left today, with a use and a buy button. The dialog sends nothing itself: a confirmed use
// calls the opener back (the page beneath, which outlives the dialog) and closes; buying leads to
// the shop's purchase dialog. While open it follows the player's items.
class UseItemDialog : public LayoutOwner<UseItemDialog, CCDialog> {
public:
    static const char* layoutFile() { return "ui_ccb/beauty_use_item_dialog.ccbi"; }
    static constexpr int kPictureTag = 100;
    static constexpr int kBuyButtonTag = 3;

    UseItemDialog();
    ~UseItemDialog() override;

    // Fills the dialog for the item configuration and adds it to the running scene.
    void showWithItem(int itemInfoId, engine::CCObject* target, engine::SEL_MenuHandler selector);

    void onEnter() override;
    void onExit() override;

    // The uses left of a daily limit after `used` uses: never below 0.
    static int restUses(int maxUse, int used);

    void onClickCloseBtn(engine::CCObject* sender);
    void onClickUseBtn(engine::CCObject* sender);
    void onClickBuyBtn(engine::CCObject* sender);

    int getItemInfoId() const { return m_nItemInfoId; }
    engine::CCMenuItem* getUseButton() const { return m_pUseBtn; }
    engine::CCLabelTTF* getAmountLabel() const { return m_pLabelItemAmount; }
    engine::CCLabelTTF* getRestLabel() const { return m_pLabelRestCount; }

private:
    // Hears kItemsChanged: the amount held of the item among those it carries.
    void onItemsChanged(HeldItems* items);
    void showPicture();
    void showAmount(const HeldItems& items);

    engine::CCLabelTTF* m_pLabelItemName = nullptr;
    engine::CCLabelTTF* m_pLabelItemAmount = nullptr;
    engine::CCSprite* m_pSpriteAvatar = nullptr;
    engine::CCLabelTTF* m_pItemDesc = nullptr;
    engine::CCLabelTTF* m_pLabelPrice = nullptr;
    engine::CCObject* m_pTarget = nullptr;
    engine::SEL_MenuHandler m_pSelector = nullptr;
    CCAsynImageLoader m_imageLoader;
    engine::CCMenuItem* m_pUseBtn = nullptr;
    engine::CCSprite* m_pPriceIcon = nullptr;
    int m_nItemInfoId = 0;
    engine::CCLabelTTF* m_pLabelRestCount = nullptr;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<UseItemDialog> notifications();
    NotificationSubscription<UseItemDialog> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
