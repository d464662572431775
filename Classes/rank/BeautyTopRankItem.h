#pragma once

#include "TopRankItem.h"

// A row of the beauty ranking: the role's name and level, its beauties' stars and their number, its first hero and its
// rank.
class BeautyTopRankItem : public TopRankItem {
public:
    static BeautyTopRankItem* createWithCCBI(const char* file);
    ~BeautyTopRankItem() override;

    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    void refresh() override;

protected:
    bool hasMembers() const override;

private:
    friend class TopRankItem;
    BeautyTopRankItem() = default;

    engine::CCLabelTTF* m_pLabelStarNum = nullptr;
    engine::CCLabelTTF* m_pLabelBeautyNum = nullptr;
};
