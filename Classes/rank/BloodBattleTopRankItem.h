#pragma once

#include "TopRankItem.h"

// A row of the blood-battle ranking: the role's name and level, its stars and the stage it reached, its first hero and
// its rank.
class BloodBattleTopRankItem : public LayoutSubclass<BloodBattleTopRankItem, TopRankItem> {
public:
    BloodBattleTopRankItem();

    void refresh() override;

private:
    engine::CCLabelTTF* m_pLabelMaxStarNum = nullptr;
    engine::CCLabelTTF* m_pLabelMaxLevelNum = nullptr;
};
