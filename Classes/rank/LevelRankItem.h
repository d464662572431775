#pragma once

#include "TopRankItem.h"

// A row of the level ranking: the role's name and level, its attack range, a defence that is never told, its first hero
// and its rank.
class LevelRankItem : public TopRankItem {
public:
    static LevelRankItem* createWithCCBI(const char* file);
    ~LevelRankItem() override;

    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    void refresh() override;

protected:
    bool hasMembers() const override;

private:
    friend class TopRankItem;
    LevelRankItem() = default;

    engine::CCLabelTTF* m_pLabelAttack = nullptr;
    engine::CCLabelTTF* m_pLabelDefence = nullptr;
};
