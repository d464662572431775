#pragma once

#include "LayoutFactory.h"
#include "TopRankItem.h"

// A row of the level ranking: the role's name and level, its attack range, a defence that is never told, its first hero
// and its rank.
class LevelRankItem : public TopRankItem {
public:
    static LevelRankItem* createWithCCBI(const char* file) { return LayoutFactory::create<LevelRankItem>(file); }

    void refresh() override;

private:
    friend class LayoutFactory;
    LevelRankItem();

    engine::CCLabelTTF* m_pLabelAttack = nullptr;
    engine::CCLabelTTF* m_pLabelDefence = nullptr;
};
