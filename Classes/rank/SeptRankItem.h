#pragma once

#include <string>

#include "TopRankItem.h"

// A row of the clan ranking: the clan's name and level, its members of the level's limit, the value the server shows,
// the master's name, the clan's hero and its rank.
class SeptRankItem : public LayoutSubclass<SeptRankItem, TopRankItem> {
public:
    SeptRankItem();
    // "<members>/<limit of the level>"; without a row for the level, the members alone.
    static std::string memberText(int members, int level);

    void refresh() override;

private:
    engine::CCLabelTTF* m_pLabelDefence = nullptr;
    engine::CCLabelTTF* m_pLabelAttack = nullptr;
    engine::CCLabelTTF* m_pLabelMasterName = nullptr;
};
