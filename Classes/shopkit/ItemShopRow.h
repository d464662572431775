#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GUI/CCScrollView/CCTableViewCell.h"
#include "LayoutOwner.h"
#include "NotificationSubscription.h"

class CCAsynImageLoader;
class ItemCfg;
class ItemInfo;
namespace engine {
class CCInteger;
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One good of an item shop: its picture, name, description and price, the number held, and the
// buy, use and exchange buttons its kind offers. The use button acts on the held item by its type;
// the exchange button trades card fragments for their card. A shop gives its layout, its price
// and currency checks, and what else its row shows.
class ItemShopRow : public LayoutOwner<ItemShopRow, engine::extension::CCTableViewCell> {
public:
    static const int kPictureTag = 1, kStarTag = 1;
    // The held count an exchange needs when its exchange row is missing.
    static constexpr int kMissingExchangeNeed = 10000;

    // Reads the kind's layout and binds the members the kind shows; false when one is left unbound.
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Not owned: the page's loader of item pictures.
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void setCellIndex(int index) { m_nCellIndex = index; }
    void setItem(const ItemCfg* item);

    void onClickUseBtn(engine::CCObject* sender);
    void onClickBuyBtn(engine::CCObject* sender);
    void onClickExchangeBtn(engine::CCObject* sender);
    void onConfirmExchange(engine::CCObject* sender);

    // How many held items an exchange of the item needs.
    static int exchangeNeed(const ItemCfg& item);
    // Text 26004 when the item stacks and the player holds its stack size or more, else 0.
    static unsigned stackRefusal(const ItemCfg& item, int held);

    const ItemCfg* getItem() const { return m_pItem; }
    engine::CCMenuItem* getUseBtn() const { return m_pUseBtn; }
    engine::CCMenuItem* getBuyBtn() const { return m_pBuyBtn; }
    engine::CCMenuItem* getExchangeBtn() const { return m_pExchangeBtn; }
    engine::CCLabelTTF* getPriceLabel() const { return m_pLabelPrice; }
    engine::CCLabelTTF* getNumLabel() const { return m_pLabelNum; }
    engine::CCNode* getNumNode() const { return m_pNumNode; }

protected:
    // A good's picture: the icon path and the card star shown on it (below 1: none).
    struct Picture {
        std::string icon;
        int star = -1;
    };

    // The owner names the kind in log lines.
    explicit ItemShopRow(const char* owner);
    virtual const char* layoutFile() const = 0;
    virtual int priceOf(const ItemCfg& item) const = 0;
    // The refusal text of a purchase of the row's good, of which this many are held, or 0.
    virtual unsigned purchaseRefusal(int held) const = 0;
    // The price kind the buy dialog charges.
    virtual int priceKind() const = 0;
    virtual Picture pictureOf(const ItemCfg& item) const;
    // The sprite frame of the layout's price icon; null when the row binds none.
    virtual const char* priceIconFrame() const { return nullptr; }
    // The row binds and shows the clan level the good needs.
    virtual bool showsOpenLevel() const { return false; }
    // The role level the beauty items need.
    virtual int beautyLevel() const { return 0; }

private:
    // Hears kCardExchanged.
    void onCardExchanged();
    // Hears kItemPurchased, kItemUsed.
    void onItemPurchased(engine::CCInteger* first, engine::CCInteger* second);
    // The members only some kinds bind: the price icon and the clan level where the kind shows them.
    std::vector<PageMember> kindRows();
    int heldCount() const;
    void showPicture();
    void showButtons();
    void useHeld(const std::shared_ptr<const ItemInfo>& held) const;

    const char* m_owner;
    int m_nCellIndex = 0;
    engine::CCSprite* m_pSpriteAvatar = nullptr;
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    engine::CCLabelTTF* m_pLabelPrice = nullptr;
    engine::CCSprite* m_pPriceIcon = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCNode* m_pNumNode = nullptr;
    engine::CCLabelTTF* m_pLabelNum = nullptr;
    engine::CCMenuItem* m_pUseBtn = nullptr;
    engine::CCMenuItem* m_pBuyBtn = nullptr;
    engine::CCMenuItem* m_pExchangeBtn = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    const ItemCfg* m_pItem = nullptr;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<ItemShopRow> notifications();
    NotificationSubscription<ItemShopRow> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
