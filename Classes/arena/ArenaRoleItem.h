#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "LayoutFactory.h"
#include "MemberTable.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// One opponent of the arena page: avatar over the card frame of its star, name, level, rank, what
// a victory wins, and the challenge button. The player's own row hides the winnings.
class ArenaRoleItem : public CCTableViewItem, public engine::extension::CCBMemberVariableAssigner {
public:
    static const int kStarFrameTag = 1000;

    // Null when the layout cannot be read or lacks a member.
    static ArenaRoleItem* createWithCCBI(const char* file) { return LayoutFactory::create<ArenaRoleItem>(file); }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }

    void updateItem(CCTableViewExt* table, unsigned int index) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void refresh();

private:
    friend class LayoutFactory;
    ArenaRoleItem();

    void showAvatar(int heroId);
    void onClickChallengeBtn(engine::CCObject* sender);
    // The use-item dialog's confirmation: spends one challenge item.
    void useChallengeItem(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCLabelTTF* m_pLabelRank = nullptr;
    engine::CCLabelTTF* m_pLabelWinExp = nullptr;
    engine::CCLabelTTF* m_pLabelWinMoney = nullptr;
    engine::CCSprite* m_pSpriteHead = nullptr;
    engine::CCNode* m_pWinInfo = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    MemberTable m_members;
};
