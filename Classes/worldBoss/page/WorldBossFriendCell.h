#pragma once

#include "BossDamageFriendCell.h"
#include "LayoutFactory.h"

// One player of the world boss's live damage ranking: the clan boss's row over the world boss store.
class WorldBossFriendCell : public BossDamageFriendCell {
public:
    // Null when the layout cannot be read or lacks one of its members.
    static WorldBossFriendCell* createWithCCBI(const char* file) {
        return LayoutFactory::create<WorldBossFriendCell>(file);
    }

    void updateItem(CCTableViewExt* table, unsigned int index) override;

private:
    friend class LayoutFactory;
    WorldBossFriendCell() = default;
};
