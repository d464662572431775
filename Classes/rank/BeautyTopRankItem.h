#pragma once

#include "TopRankItem.h"

// A row of the beauty ranking: the role's name and level, its beauties' stars and their number, its first hero and its
// rank.
class BeautyTopRankItem : public LayoutSubclass<BeautyTopRankItem, TopRankItem> {
public:
    BeautyTopRankItem();

    void refresh() override;

private:
    engine::CCLabelTTF* m_pLabelStarNum = nullptr;
    engine::CCLabelTTF* m_pLabelBeautyNum = nullptr;
};
