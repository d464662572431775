#pragma once

#include <cstdint>
#include <string>

#include "LayoutOwner.h"
#include "CCBReader/CCNodeLoader.h"
#include "base_nodes/CCNode.h"

class CCAsynImageLoader;
struct MonthCardCfg;
namespace engine {
class CCLabelTTF;
class CCMenu;
class CCMenuItemImage;
}  // namespace engine

// One month-card offer in its page's column: its two texts, the days used of the player's card,
// the price and the daily gold in two icon slots (icon tag 1, text tag 2), and the buy and
// take-award buttons, whose selectors the page resolves and whose tag is the offer id.
class MonthCardActivityCell : public LayoutOwner<MonthCardActivityCell, engine::CCNode> {
public:
    static const int kIconTag = 1, kTextTag = 2;
    static const char* layoutFile() { return "ui_ccb/month_card_activity_cell.ccbi"; }
    static MonthCardActivityCell* create();

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void setMonthCardCfg(const MonthCardCfg* offer);

    uint32_t getOfferId() const { return m_offerId; }
    engine::CCLabelTTF* getDescRight() const { return m_pDescRight; }
    engine::CCNode* getSlot(int index) const { return index == 0 || index == 1 ? m_pCells[index] : nullptr; }
    engine::CCMenuItemImage* getBuyBtn() const { return m_pBuyBtn; }
    engine::CCMenuItemImage* getGainBtn() const { return m_pGainBtn; }

private:
    MonthCardActivityCell();
    void setIconSlot(engine::CCNode* slot, const std::string& icon, const std::string& text);

    uint32_t m_offerId = 0;
    engine::CCLabelTTF* m_pDesc = nullptr;
    engine::CCLabelTTF* m_pDescLeft = nullptr;
    engine::CCLabelTTF* m_pDescRight = nullptr;
    engine::CCNode* m_pCellsNode = nullptr;
    engine::CCNode* m_pCells[2] = {};
    engine::CCMenu* m_pMenu = nullptr;
    engine::CCMenuItemImage* m_pBuyBtn = nullptr;
    engine::CCMenuItemImage* m_pGainBtn = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
};

// Scene-file class "MonthCardActivityCell".
class MonthCardActivityCellLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(MonthCardActivityCellLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return MonthCardActivityCell::create();
    }
};
