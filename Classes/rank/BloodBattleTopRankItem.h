#pragma once

#include "TopRankItem.h"

// A row of the blood-battle ranking: the role's name and level, its stars and the stage it reached, its first hero and
// its rank.
class BloodBattleTopRankItem : public TopRankItem {
public:
    static BloodBattleTopRankItem* createWithCCBI(const char* file);
    ~BloodBattleTopRankItem() override;

    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    void refresh() override;

protected:
    bool hasMembers() const override;

private:
    friend class TopRankItem;
    BloodBattleTopRankItem() = default;

    engine::CCLabelTTF* m_pLabelMaxStarNum = nullptr;
    engine::CCLabelTTF* m_pLabelMaxLevelNum = nullptr;
};
