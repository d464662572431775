#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"
#include "tools/CCTableViewExtDelegate.h"

#include <cstdint>

class BossBattleSort;
class CCTableViewExt;
namespace engine {
class CCLabelTTF;
}

// The final damage ranking of the last clan boss battle: the player's kills and damage above, the
// player's own line, the killer's, the top group's and every other ranked member's below. It asks
// for the ranking each time it enters. The world boss's ranking is the same dialog over its store.
class SeptDamageRankDialog : public LayoutOwner<SeptDamageRankDialog, CCDialog>, public CCTableViewExtDelegate {
public:
    SeptDamageRankDialog();
    static const char* layoutFile() { return "ui_ccb/sept_damage_rank_dialog.ccbi"; }

    void onEnter() override;
    void onExit() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    bool setupTable();
    void refresh();

protected:
    // What the boss's store and server give.
    virtual void requestRanking();
    virtual int rankingNotification() const;
    virtual unsigned rankingCount() const;
    virtual const BossBattleSort* findOwnEntry(uint32_t roleId) const;
    virtual void showDescriptions();

    CCTableViewExt* m_pTableViewExt = nullptr;
    engine::CCLabelTTF* m_pLabelDesc1 = nullptr;
    engine::CCLabelTTF* m_pLabelDesc2 = nullptr;
    engine::CCLabelTTF* m_pLabelDesc3 = nullptr;
    CCAsynImageLoader m_imageLoader;

private:
    void onClickCloseBtn(engine::CCObject* sender);
    void onRanking(int notification);

    NotificationSubscription<SeptDamageRankDialog> m_notifications;
};
