#pragma once

#include "TopRankItem.h"

// A row of the level ranking: the role's name and level, its attack range, a defence that is never told, its first hero
// and its rank.
class LevelRankItem : public LayoutSubclass<LevelRankItem, TopRankItem> {
public:
    LevelRankItem();

    void refresh() override;

private:
    engine::CCLabelTTF* m_pLabelAttack = nullptr;
    engine::CCLabelTTF* m_pLabelDefence = nullptr;
};
