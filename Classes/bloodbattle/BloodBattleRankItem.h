#pragma once

#include <string>

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "LayoutFactory.h"
#include "MemberTable.h"
#include "tools/CCTableViewItem.h"

class BloodBattleRankRoleInfo;
class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// One ranked player of the blood battle: rank badge, avatar, "name  (LV n)", stars and the stage
// reached.
class BloodBattleRankItem : public CCTableViewItem, public engine::extension::CCBMemberVariableAssigner {
public:
    // Null when the layout cannot be read or lacks a member.
    static BloodBattleRankItem* createWithCCBI(const char* file) {
        return LayoutFactory::create<BloodBattleRankItem>(file);
    }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }

    void updateItem(CCTableViewExt* table, unsigned int index) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void fill(BloodBattleRankRoleInfo& entry);
    // "name  (LV level)", two spaces before the parenthesis.
    static std::string nameText(const std::string& name, int level);

private:
    friend class LayoutFactory;
    BloodBattleRankItem();

    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelStarNum = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCSprite* m_pSpriteHead = nullptr;
    engine::CCSprite* m_pSpriteRank = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    MemberTable m_members;
};
