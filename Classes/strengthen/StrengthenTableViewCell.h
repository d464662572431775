#pragma once

#include <vector>

#include "LayoutOwner.h"
#include "CCBReader/CCNodeLoader.h"
#include "GUI/CCScrollView/CCTableViewCell.h"

class CCAsynImageLoader;
class CardInfo;
namespace engine {
class CCMenuItem;
}

// A row of the strengthen page's material grid: four slots, each a button holding the material's
// picture, level, name, stars and selection mark.
class StrengthenTableViewCell : public LayoutOwner<StrengthenTableViewCell, engine::extension::CCTableViewCell> {
public:
    static constexpr int kSlots = 4;
    static constexpr int kHolderTag = 1001;
    static constexpr int kPictureNode = 1;
    static constexpr int kLevelLabel = 2;
    static constexpr int kNameLabel = 3;
    static constexpr int kStarNode = 4;
    static constexpr int kSelectionMark = 5;

    static StrengthenTableViewCell* create();

    // Every slot is bound once the layout is read; each member missing is logged with the layout.
    bool allBound(const char* layout) const { return members().allBound(layout); }

    // Shows the card in slot i, marked when the selection holds its id; null hides the slot.
    void setMaterial(int slot, const CardInfo* card, const std::vector<int>& selectedIds);
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    engine::CCMenuItem* getMaterialButton(int slot) const { return m_pMaterialBtn[slot]; }
    engine::CCNode* getMaterialNode(int slot) const { return m_pMaterialNode[slot]; }
    // The selection mark of a slot button, once its node sits in it.
    static engine::CCNode* selectionMarkOf(engine::CCNode* button);

private:
    StrengthenTableViewCell();

    engine::CCNode* m_pMaterialNode[kSlots] = {};
    engine::CCMenuItem* m_pMaterialBtn[kSlots] = {};
    CCAsynImageLoader* m_pImageLoader = nullptr;
};

// Scene-file class "StrengthenTableViewCell".
class StrengthenTableViewCellLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(StrengthenTableViewCellLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return StrengthenTableViewCell::create();
    }
};
