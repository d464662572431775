#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "LayoutOwner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "CCBReader/CCNodeLoader.h"
#include "GUI/CCScrollView/CCTableViewCell.h"

class CCAsynImageLoader;
class SlotInfo;
namespace engine {
class CCMenu;
class CCMenuItemImage;
}  // namespace engine

// One row of the line-up: a slot's knight with its ranges, combos and skills, a combo the bag
// could complete, its picture and level, the four equipment places and the three lights; or,
// for a null slot, the locked row telling how the next slot is won.
class LineUpListTableViewCell : public LayoutOwner<LineUpListTableViewCell, engine::extension::CCTableViewCell> {
public:
    static LineUpListTableViewCell* create();

    void setImageLoader(CCAsynImageLoader* loader);
    void setSlotInfo(SlotInfo* slot);
    SlotInfo* getSlotInfo() const { return m_pSlotInfo; }
    // The button over a place: 0 knight, 1 weapon, 2 armour, 3 horse, 4 book.
    engine::CCMenuItemImage* getPlaceButton(int slotType) const;

    // True when the bag (knights or equipment of two stars and more) can supply every missing id.
    static bool canCompleteCombo(int infoType, const std::vector<uint32_t>& missingIds);
    // The conditions of the next slot; "" when there is none.
    static std::string lockTipText();
    // The knight's equipment light level (0-3): the lowest level of its slot's four pieces.
    static int lightLevel(const SlotInfo* slot);

    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }

private:
    LineUpListTableViewCell();
    void fillMainInfo();
    void fillNames(engine::CCNode* names);
    std::string comboHint() const;
    void fillKnightInfo();
    void fillEquipment(engine::CCNode* node, engine::CCMenuItemImage* button, int cardId);
    void fillLights();
    void onClickLightBtn(engine::CCObject* sender);

    engine::CCNode* m_pMainInfoNode = nullptr;
    engine::CCNode* m_pKnightInfoNode = nullptr;
    engine::CCNode* m_pWeaponInfoNode = nullptr;
    engine::CCNode* m_pArmorInfoNode = nullptr;
    engine::CCNode* m_pHorseInfoNode = nullptr;
    engine::CCNode* m_pBookInfoNode = nullptr;
    engine::CCMenuItemImage* m_pKnightBtn = nullptr;
    engine::CCMenuItemImage* m_pWeaponBtn = nullptr;
    engine::CCMenuItemImage* m_pArmorBtn = nullptr;
    engine::CCMenuItemImage* m_pHorseBtn = nullptr;
    engine::CCMenuItemImage* m_pBookBtn = nullptr;
    engine::CCMenu* m_lightMenu = nullptr;
    SlotInfo* m_pSlotInfo = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
};

// Scene-file class "LineUpListTableViewCell".
class LineUpListTableViewCellLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(LineUpListTableViewCellLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return LineUpListTableViewCell::create();
    }
};
