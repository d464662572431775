#pragma once

#include "SeptDamageRankDialog.h"
#include "SeptDamageRankItem.h"

// The final damage ranking of the last world boss battle: the clan boss's dialog over the world
// boss store, with the world boss's award texts.
class WorldBossDamageRankDialog : public LayoutSubclass<WorldBossDamageRankDialog, SeptDamageRankDialog> {
public:
    WorldBossDamageRankDialog() = default;

    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

protected:
    void requestRanking() override;
    int rankingNotification() const override;
    unsigned rankingCount() const override;
    const BossBattleSort* findOwnEntry(uint32_t roleId) const override;
    void showDescriptions() override;
};

// One line of the world boss's final damage ranking.
class WorldBossDamageRankItem : public LayoutSubclass<WorldBossDamageRankItem, SeptDamageRankItem> {
public:
    WorldBossDamageRankItem() = default;

protected:
    const BossBattleSort* entryAt(unsigned int index) const override;
};
