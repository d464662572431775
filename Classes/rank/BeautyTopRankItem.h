#pragma once

#include "LayoutFactory.h"
#include "TopRankItem.h"

// A row of the beauty ranking: the role's name and level, its beauties' stars and their number, its first hero and its
// rank.
class BeautyTopRankItem : public TopRankItem {
public:
    static BeautyTopRankItem* createWithCCBI(const char* file) {
        return LayoutFactory::create<BeautyTopRankItem>(file);
    }

    void refresh() override;

private:
    friend class LayoutFactory;
    BeautyTopRankItem();

    engine::CCLabelTTF* m_pLabelStarNum = nullptr;
    engine::CCLabelTTF* m_pLabelBeautyNum = nullptr;
};
