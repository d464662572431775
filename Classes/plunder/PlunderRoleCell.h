#pragma once

#include "BasePage.h"
#include "tools/CCAsynImageLoader.h"

class PreviewRoleInfo;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One target of the plunder list: the avatar of its first hero, name, level, attack range, the
// money a win brings with its bonus, and the button that opens the attack preview.
class PlunderRoleCell : public BasePage {
public:
    static constexpr int kAvatarTag = 1;
    static constexpr int kBonusText = 10092;

    static PlunderRoleCell* create() { return BasePage::create<PlunderRoleCell>(); }

    void setRole(const PreviewRoleInfo& role, int knightInfoId);
    // Opens the preview of the listed target with this role id.
    void previewTarget(int roleId);

    void onClickPlunderBtn(engine::CCObject* sender);

    int getRoleId() const { return m_roleId; }
    engine::CCMenuItem* getPlunderButton() const { return m_pPlunderBtn; }
    engine::CCLabelTTF* getNameLabel() const { return m_pName; }

private:
    friend class ListPageSupport;
    PlunderRoleCell();

    bool onLoaded() override;

    engine::CCSprite* m_pAvatarCell = nullptr;
    engine::CCLabelTTF* m_pName = nullptr;
    engine::CCLabelTTF* m_pLevel = nullptr;
    engine::CCLabelTTF* m_pAttack = nullptr;
    engine::CCLabelTTF* m_pDefence = nullptr;
    engine::CCLabelTTF* m_pMoney = nullptr;
    engine::CCLabelTTF* m_pLabelMoneyBouns = nullptr;
    engine::CCMenuItem* m_pPlunderBtn = nullptr;
    CCAsynImageLoader m_imageLoader;
    int m_roleId = 0;
};
