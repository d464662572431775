#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
class SeptBattlePointPreviewInfo;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One clan slot of a point battle city: the clan holding it (name, master, attack range, avatar)
// or an empty slot, and the button that attacks it; the own clan's slot has none.
class SeptPointInfoCell : public LayoutOwner<SeptPointInfoCell, CCTableViewItem> {
public:
    SeptPointInfoCell();
    static const char* layoutFile() { return "ui_ccb/sept_point_list_item.ccbi"; }

    ~SeptPointInfoCell() override;

    void updateItem(CCTableViewExt* table, unsigned int index) override;

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void setPointIndex(int city) { m_nPointIndex = city; }
    // Null shows an empty slot.
    void setPreview(const SeptBattlePointPreviewInfo* preview);
    void setAvatar(int knightInfoId);

private:
    void onClickBattleBtn(engine::CCObject* sender);
    void onConfirmAttack(engine::CCObject* sender);
    void attackPoint();

    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelMasterName = nullptr;
    engine::CCLabelTTF* m_pLabelDefence = nullptr;
    engine::CCSprite* m_pAvatarHead = nullptr;
    engine::CCMenuItem* m_pConqureBtn = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    // The slot's clan, kept by its id: the entries are replaced by each reply.
    unsigned m_nSeptId = 0;
    int m_nPointIndex = 0;
};
