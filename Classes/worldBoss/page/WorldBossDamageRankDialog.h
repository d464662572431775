#pragma once

#include "LayoutFactory.h"
#include "SeptDamageRankDialog.h"
#include "SeptDamageRankItem.h"

// The final damage ranking of the last world boss battle: the clan boss's dialog over the world
// boss store, with the world boss's award texts.
class WorldBossDamageRankDialog : public SeptDamageRankDialog {
public:
    // Null when the layout cannot be read or lacks one of its members.
    static WorldBossDamageRankDialog* createWithCCBI(const char* file) {
        return LayoutFactory::create<WorldBossDamageRankDialog>(file);
    }

    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

protected:
    void requestRanking() override;
    int rankingNotification() const override;
    unsigned rankingCount() const override;
    const BossBattleSort* findOwnEntry(uint32_t roleId) const override;
    void showDescriptions() override;

private:
    friend class LayoutFactory;
    WorldBossDamageRankDialog() = default;
};

// One line of the world boss's final damage ranking.
class WorldBossDamageRankItem : public SeptDamageRankItem {
public:
    // Null when the layout cannot be read or lacks one of its members.
    static WorldBossDamageRankItem* createWithCCBI(const char* file) {
        return LayoutFactory::create<WorldBossDamageRankItem>(file);
    }

protected:
    const BossBattleSort* entryAt(unsigned int index) const override;

private:
    friend class LayoutFactory;
    WorldBossDamageRankItem() = default;
};
