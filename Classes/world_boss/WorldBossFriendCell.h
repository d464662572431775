#pragma once

#include "BossDamageFriendCell.h"

// One player of the world boss's live damage ranking: the clan boss's row over the world boss store.
class WorldBossFriendCell : public LayoutSubclass<WorldBossFriendCell, BossDamageFriendCell> {
public:
    WorldBossFriendCell() = default;

    void updateItem(CCTableViewExt* table, unsigned int index) override;
};
