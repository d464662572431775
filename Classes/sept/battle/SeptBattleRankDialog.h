#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "SeptBaseDialog.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// The point battle's clan ranking with the own clan's row below it: the current ranking while the
// battle runs, the overall one otherwise.
class SeptBattleRankDialog : public LayoutOwner<SeptBattleRankDialog, SeptBaseDialog>, public CCTableViewExtDelegate {
public:
    SeptBattleRankDialog();
    static const char* layoutFile() { return "ui_ccb/sept_battle_rank_dialog.ccbi"; }

    ~SeptBattleRankDialog() override;

    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    // 1 the overall ranking, 0 the current one; asks the server for it.
    void setAllFlag(int allFlag);

private:
    // Hears kPointBattleRanking.
    void onPointBattleRanking();
    void showOwnSeptDefault();
    void showOwnRank(int rank);
    void onClickCloseBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableViewExt = nullptr;
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCLabelTTF* m_pLabelScore = nullptr;
    engine::CCSprite* m_pSpriteRank = nullptr;
    engine::CCSprite* m_pSpriteTitle = nullptr;
    engine::CCSprite* m_pRankNumber = nullptr;
    bool m_bAllFlag = false;

    // What it hears, for its life.
    static NotificationHandlers<SeptBattleRankDialog> notifications();
    NotificationSubscription<SeptBattleRankDialog> m_notifications{*this, notifications()};
};
