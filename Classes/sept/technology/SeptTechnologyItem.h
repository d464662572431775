#pragma once

#include "LayoutOwner.h"
#include "cocoa/CCGeometry.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
class SeptTechnologyInfo;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One clan technology: its name and level, effect, the honour its next level needs, its state and
// the action its kind offers (calling the clan boss, collecting the income) beside the level-up.
class SeptTechnologyItem : public LayoutOwner<SeptTechnologyItem, CCTableViewItem> {
public:
    static const char* layoutFile() { return "ui_ccb/sept_technology_list_item.ccbi"; }
    static const int kHighestLevel = 10;

    // Not owned: the page's loader of technology icons.
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void updateItem(CCTableViewExt* table, unsigned int index) override;

    void onConfirmCall(engine::CCObject* sender);

public:
    SeptTechnologyItem();
    // The technology of the row in the store, or null once it is gone.

private:
    SeptTechnologyInfo* technology() const;
    void updateState(const SeptTechnologyInfo& technology);
    void updateIcon(const SeptTechnologyInfo& technology);
    void placeHead(float below);
    void onClickLevelupBtn(engine::CCObject* sender);
    void onClickReceiveBtn(engine::CCObject* sender);
    void onClickCallBtn(engine::CCObject* sender);
    void onClickActivityBtn(engine::CCObject* sender);

    int m_nTechId = 0;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    engine::CCPoint m_headPosition;
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    engine::CCLabelTTF* m_pLabelHonor = nullptr;
    engine::CCLabelTTF* m_pLabelState = nullptr;
    engine::CCMenuItem* m_pLevelupBtn = nullptr;
    engine::CCMenuItem* m_pReceiveBtn = nullptr;
    engine::CCMenuItem* m_pCallBtn = nullptr;
    engine::CCMenuItem* m_pActivityBtn = nullptr;
    engine::CCSprite* m_pSpriteHead = nullptr;
    engine::CCSprite* m_pSpriteGold = nullptr;
    engine::CCLabelTTF* m_pLabelPrice = nullptr;
};
