#pragma once

#include <cstdint>

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "GUI/CCScrollView/CCTableViewCell.h"
#include "ObserverProtocol.h"

class CCAsynImageLoader;
class ItemCfg;
class ItemInfo;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One row of the score shop: the item's picture (with its card star for a card), name,
// description, score price and the number held, and its use, buy and exchange buttons. The soul
// shop's row differs in the currency and leaves the price icon and the star alone.
class ScoreShopItem : public engine::extension::CCTableViewCell,
                      public engine::extension::CCBMemberVariableAssigner,
                      public engine::extension::CCBSelectorResolver,
                      public ObserverProtocol {
public:
    static const int kPictureTag = 1, kStarTag = 1;
    static ScoreShopItem* create();
    ~ScoreShopItem() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }
    void onNotification(NotificationMsg* message) override;

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void setCellIndex(int index) { m_nCellIndex = index; }
    void setItem(const ItemCfg* item);

    void onClickUseBtn(engine::CCObject* sender);
    void onClickBuyBtn(engine::CCObject* sender);
    void onClickExchangeBtn(engine::CCObject* sender);
    void onConfirmExchange(engine::CCObject* sender);

    // What the use button does with a held item, by its configuration's type (the table in the
    // .cpp), at a role level.
    static void useHeldItem(const ItemInfo& held, int level);
    // The exchange button can be pressed: enough fragments held for the card's exchange row.
    static bool canExchange(const ItemCfg& item, int held);

    const ItemCfg* getItem() const { return m_pItem; }
    engine::CCMenuItem* getUseBtn() const { return m_pUseBtn; }
    engine::CCMenuItem* getBuyBtn() const { return m_pBuyBtn; }
    engine::CCMenuItem* getExchangeBtn() const { return m_pExchangeBtn; }
    engine::CCLabelTTF* getPriceLabel() const { return m_pLabelPrice; }
    engine::CCLabelTTF* getNumLabel() const { return m_pLabelNum; }
    engine::CCNode* getNumNode() const { return m_pNumNode; }

protected:
    ScoreShopItem() = default;
    virtual const char* ownerName() const { return "ScoreShopItem"; }
    // The currency of the shop: the price it shows and charges, what the player holds of it, the
    // tip when that is short and the price kind of the purchase.
    virtual int priceOf(const ItemCfg& item) const;
    virtual uint32_t balance() const;
    virtual unsigned shortageText() const { return 40218; }
    virtual int priceKind() const { return 4; }
    // The score row shows its price icon and its card's star.
    virtual bool bindsPriceIcon() const { return true; }
    virtual bool showsStar() const { return true; }

private:
    void updateButtons();
    void updateCount();
    engine::CCSprite* pictureSprite();

    int m_nCellIndex = 0;
    engine::CCSprite* m_pSpriteAvatar = nullptr;
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    engine::CCLabelTTF* m_pLabelPrice = nullptr;
    engine::CCSprite* m_pPriceIcon = nullptr;
    engine::CCNode* m_pNumNode = nullptr;
    engine::CCLabelTTF* m_pLabelNum = nullptr;
    engine::CCMenuItem* m_pUseBtn = nullptr;
    engine::CCMenuItem* m_pBuyBtn = nullptr;
    engine::CCMenuItem* m_pExchangeBtn = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    const ItemCfg* m_pItem = nullptr;
};
