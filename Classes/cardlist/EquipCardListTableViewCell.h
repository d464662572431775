#pragma once

#include "LayoutOwner.h"
#include "CCBReader/CCNodeLoader.h"
#include "GUI/CCScrollView/CCTableViewCell.h"

class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One row of the card chooser: name and level, stars, the in-use mark, the picture, the choose
// button and the exchange button. The chooser fills it and skips a member its layout leaves out.
class EquipCardListTableViewCell : public LayoutOwner<EquipCardListTableViewCell, engine::extension::CCTableViewCell> {
public:
    static EquipCardListTableViewCell* create();

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    CCAsynImageLoader* getImageLoader() const { return m_pImageLoader; }
    engine::CCLabelTTF* getNameLevelLabel() const { return m_pNameLevelLabel; }
    engine::CCNode* getStarNode() const { return m_pStarNode; }
    engine::CCSprite* getCardStatus() const { return m_pCardStatus; }
    engine::CCMenuItem* getAvatarButton() const { return m_pAvatarBtn; }
    engine::CCMenuItem* getCellButton() const { return m_pCellButton; }
    engine::CCMenuItem* getExchangeButton() const { return m_pExchangeBtn; }

private:
    EquipCardListTableViewCell();

    engine::CCLabelTTF* m_pNameLevelLabel = nullptr;
    engine::CCNode* m_pStarNode = nullptr;
    engine::CCSprite* m_pCardStatus = nullptr;
    engine::CCMenuItem* m_pAvatarBtn = nullptr;
    engine::CCMenuItem* m_pCellButton = nullptr;
    engine::CCMenuItem* m_pExchangeBtn = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
};

// Scene-file class "BagListTableViewCell" as the chooser reads it.
class EquipCardListTableViewCellLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(EquipCardListTableViewCellLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return EquipCardListTableViewCell::create();
    }
};
