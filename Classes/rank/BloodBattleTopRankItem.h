#pragma once

#include "LayoutFactory.h"
#include "TopRankItem.h"

// A row of the blood-battle ranking: the role's name and level, its stars and the stage it reached, its first hero and
// its rank.
class BloodBattleTopRankItem : public TopRankItem {
public:
    static BloodBattleTopRankItem* createWithCCBI(const char* file) {
        return LayoutFactory::create<BloodBattleTopRankItem>(file);
    }

    void refresh() override;

private:
    friend class LayoutFactory;
    BloodBattleTopRankItem();

    engine::CCLabelTTF* m_pLabelMaxStarNum = nullptr;
    engine::CCLabelTTF* m_pLabelMaxLevelNum = nullptr;
};
