#pragma once

#include "LayoutOwner.h"
#include "CCBReader/CCNodeLoader.h"
#include "GUI/CCScrollView/CCTableViewCell.h"

class CCAsynImageLoader;
class CardInfo;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One row of the bag: name and level, stars, the line-up mark, the picture, and the strengthen,
// exchange and reincarnate buttons, each carrying the row's card id.
class BagListTableViewCell : public LayoutOwner<BagListTableViewCell, engine::extension::CCTableViewCell> {
public:
    static constexpr int kAvatarTag = 1001;
    static constexpr int kAvatarFrameTag = 1000;

    static BagListTableViewCell* create();

    // False when the row's layout left one of its members unbound (each is logged by name).
    bool allBound(const char* layout) const { return members().allBound(layout); }
    // Fills the row from the card; `inLineup` marks a knight of the line-up or a worn piece of
    // equipment.
    void setCard(const CardInfo& card, bool inLineup);

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    engine::CCLabelTTF* getNameLevelLabel() const { return m_pNameLevelLabel; }
    engine::CCSprite* getCardStatus() const { return m_pCardStatus; }
    engine::CCMenuItem* getAvatarButton() const { return m_pAvatarBtn; }
    engine::CCMenuItem* getStrengthenButton() const { return m_pStrengthenBtn; }
    engine::CCMenuItem* getExchangeButton() const { return m_pExchangeBtn; }
    engine::CCMenuItem* getReincarnateButton() const { return m_pReincarnateBtn; }
    engine::CCMenuItem* getReincarnateEquipButton() const { return m_pReincarnateEquipBtn; }
    engine::CCMenuItem* getReincarnateGodButton() const { return m_pReincarnateGodBtn; }

private:
    BagListTableViewCell();

    engine::CCLabelTTF* m_pNameLevelLabel = nullptr;
    engine::CCNode* m_pStarNode = nullptr;
    engine::CCSprite* m_pCardStatus = nullptr;
    engine::CCMenuItem* m_pAvatarBtn = nullptr;
    engine::CCMenuItem* m_pStrengthenBtn = nullptr;
    engine::CCMenuItem* m_pExchangeBtn = nullptr;
    engine::CCMenuItem* m_pReincarnateBtn = nullptr;
    engine::CCMenuItem* m_pReincarnateEquipBtn = nullptr;
    engine::CCMenuItem* m_pReincarnateGodBtn = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
};

// Scene-file class "BagListTableViewCell" as the bag reads it.
class BagListTableViewCellLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(BagListTableViewCellLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return BagListTableViewCell::create();
    }
};
