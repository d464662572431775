#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "GUI/CCScrollView/CCTableViewCell.h"
#include "ObserverProtocol.h"

class CCAsynImageLoader;
class ItemCfg;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One good of the clan shop: its icon, name, description, contribution price and clan level, the
// count held, and the buy, use and exchange buttons the good's kind offers.
class SeptShopItem : public engine::extension::CCTableViewCell,
                     public engine::extension::CCBMemberVariableAssigner,
                     public engine::extension::CCBSelectorResolver,
                     public ObserverProtocol {
public:
    static const char* layoutFile() { return "ui_ccb/sept_shop_item.ccbi"; }
    // The held count an exchange needs when its exchange row is missing.
    static constexpr int kMissingExchangeNeed = 10000;

    // Null when the layout cannot be read or lacks one of its members.
    static SeptShopItem* create();
    ~SeptShopItem() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }
    void onNotification(NotificationMsg* message) override;

    // Not owned: the page's loader of item icons.
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void setItem(const ItemCfg* item);
    const ItemCfg* getItem() const { return m_pItem; }

    // The refusal text of a purchase, or 0 when the buy dialog may open; the first check that
    // fails wins: the clan's level, the buyer's contribution, the holding limit.
    static unsigned buyRefusal(const ItemCfg& item, int clanLevel, int contribution, int held);
    // How many held items an exchange of the item needs.
    static int exchangeNeed(const ItemCfg& item);

    void onClickBuyBtn(engine::CCObject* sender);
    void onClickUseBtn(engine::CCObject* sender);
    void onClickExchangeBtn(engine::CCObject* sender);

private:
    SeptShopItem() = default;
    bool allBound() const;
    void showIcon();
    void showButtons();
    void confirmExchange(engine::CCObject* sender);

    CCAsynImageLoader* m_pImageLoader = nullptr;
    const ItemCfg* m_pItem = nullptr;
    engine::CCSprite* m_pSpriteAvatar = nullptr;
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    engine::CCLabelTTF* m_pLabelPrice = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCNode* m_pNumNode = nullptr;
    engine::CCLabelTTF* m_pLabelNum = nullptr;
    engine::CCMenuItem* m_pUseBtn = nullptr;
    engine::CCMenuItem* m_pBuyBtn = nullptr;
    engine::CCMenuItem* m_pExchangeBtn = nullptr;
};
