#pragma once

#include <cstdint>
#include <string>

#include "LayoutOwner.h"
#include "CCBReader/CCNodeLoader.h"
#include "GUI/CCScrollView/CCTableViewCell.h"

class CCAsynImageLoader;
class HeldItems;
class ItemCfg;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One row of the shop: an item with its icon and star frame, name, text, the number held, its
// price and former price, a mark, the rebate's countdown and the row's buttons. The buttons'
// handlers are the shop page's; each button carries the row's index and item id.
class ShopItemTableViewCell : public LayoutOwner<ShopItemTableViewCell, engine::extension::CCTableViewCell> {
public:
    static ShopItemTableViewCell* create();

    // The item's row, its number held counted among those items.
    void setItem(const ItemCfg* item, const HeldItems& held);
    void setCellIndex(int index) { m_nCellIndex = index; }
    int getCellIndex() const { return m_nCellIndex; }
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }

    engine::CCMenuItem* getBuyBtn() const { return m_pBuyBtn; }
    engine::CCMenuItem* getUseBtn() const { return m_pUseBtn; }
    engine::CCMenuItem* getExchangeBtn() const { return m_pExchangeBtn; }
    engine::CCMenuItem* getGainBtn() const { return m_pGainBtn; }
    engine::CCNode* getPriceNode() const { return m_pPriceNode; }
    engine::CCNode* getOldPriceNode() const { return m_pOldPriceNode; }
    engine::CCNode* getNumNode() const { return m_pNumNode; }
    engine::CCNode* getTimerNode() const { return m_pTimerNode; }
    engine::CCNode* getExchangeNode() const { return m_pExchangeNode; }
    engine::CCSprite* getItemMark() const { return m_pItemMark; }
    engine::CCLabelTTF* getNameLabel() const { return m_pNameLabel; }
    engine::CCLabelTTF* getFragmentCount() const { return m_pLabelFragmentCount; }

    engine::CCSprite* getAvatarBg() const { return m_pAvatarBg; }
    engine::CCLabelTTF* getDescLabel() const { return m_pDescLabel; }

protected:
    ShopItemTableViewCell();
    CCAsynImageLoader* getImageLoader() const { return m_pImageLoader; }

private:
    void showIcon(const ItemCfg* item);
    void showPrices(const ItemCfg* item, uint32_t rebated);
    void showCountdown(const ItemCfg* item, uint32_t rebated);
    void showGameItemButtons(const ItemCfg* item, int held);
    void giveRecord(engine::CCMenuItem* button, int itemId);

    int m_nCellIndex = 0;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    engine::CCSprite* m_pAvatarBg = nullptr;
    engine::CCLabelTTF* m_pNameLabel = nullptr;
    engine::CCLabelTTF* m_pDescLabel = nullptr;
    engine::CCNode* m_pOldPriceNode = nullptr;
    engine::CCNode* m_pPriceNode = nullptr;
    engine::CCNode* m_pNumNode = nullptr;
    engine::CCMenuItem* m_pUseBtn = nullptr;
    engine::CCMenuItem* m_pBuyBtn = nullptr;
    engine::CCMenuItem* m_pExchangeBtn = nullptr;
    engine::CCMenuItem* m_pGainBtn = nullptr;
    engine::CCNode* m_pExchangeNode = nullptr;
    engine::CCLabelTTF* m_pLabelFragmentCount = nullptr;
    engine::CCNode* m_pTimerNode = nullptr;
    engine::CCSprite* m_pItemMark = nullptr;
};

class ShopItemTableViewCellLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(ShopItemTableViewCellLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return ShopItemTableViewCell::create();
    }
};
