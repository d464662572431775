#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SeptBattleInfo.h"
#include "SeptBattleMessage.h"
#include "SeptBattlePointInfo.h"
#include "SeptBattlePointPreviewInfo.h"
#include "SeptBattleRankInfo.h"
#include "SeptPointScoreGain.h"
#include "cocoa/CCObject.h"

namespace brel {
class S2C_GetSeptPointBattleInfo;
class S2C_UpdateSeptPointBattleInfo;
class S2C_UpdateSeptPointBattleOwnInfo;
class S2C_UpdateSeptPointBattleScore;
}  // namespace brel
namespace out_base {
class SeptPointBattleSortInfo;
class SeptPointInfo;
class SeptPointPreview;
}  // namespace out_base

// The clan point battle: the player's record, the cities, the clans at the city last looked at,
// the ranking, the battle feed and the own clan's latest score gain; counts the battle's timers
// down between replies.
class SeptBattleDataManager : public engine::CCObject {
public:
    static SeptBattleDataManager* getInstance();

    // Never null: a missing record is created with every field 0.
    SeptBattleInfo* getSeptBattleInfo();

    void initWithBattleInfo(const brel::S2C_GetSeptPointBattleInfo& message);
    void updateWithBattleInfo(const brel::S2C_UpdateSeptPointBattleInfo& message);
    void updateOwnInfo(const brel::S2C_UpdateSeptPointBattleOwnInfo& message);
    void updateScores(const brel::S2C_UpdateSeptPointBattleScore& message);
    void clearPointPreviews() { m_previews.clear(); }
    void addPointPreview(const out_base::SeptPointPreview& message);
    void clearRankInfos() { m_ranking.clear(); }
    void addRankInfo(const out_base::SeptPointBattleSortInfo& message);
    // Highest score first (the first of equal scores ahead); ranks become positions + 1.
    void sortRankInfos();
    void setBattleCd(int seconds) { getSeptBattleInfo()->battle_cd = seconds; }
    void setPointIndex(int index) { getSeptBattleInfo()->point_index = index; }
    // Forgets the battle and stops both count-downs; the score gain and the empty flag stay.
    void reset();

    SeptBattlePointInfo* getPointInfo(int index) const;
    SeptBattlePointPreviewInfo* getPointPreviewAt(size_t position) const;
    SeptBattleRankInfo* getRankInfoAt(size_t position) const;
    SeptBattleRankInfo* getRankInfoBySeptId(unsigned septId) const;
    // Without the all flag an own clan ranked below the first ten is shown apart.
    size_t getRankCount(int allFlag) const;
    unsigned getOwnScore() const;
    unsigned getOwnRank() const;
    std::string getCurrentPointName();
    int getPointIndex() { return getSeptBattleInfo()->point_index; }
    bool hasMessages() const { return !m_messages.empty(); }
    // The feed's messages one after the other, round again.
    std::string getNextMessageText();
    bool hasScoreGain() const { return m_scoreGain.pointIndex != 0; }
    SeptPointScoreGain takeScoreGain();
    bool isEmpty() const { return m_emptyFlag; }

    // The battle's one-second count-down.
    void update(float dt) override;
    // The count-down to the opening, every two seconds.
    void updateOpenRemainTime(float dt);

private:
    SeptBattleDataManager() = default;
    template <class Points, class Messages>
    void apply(const Points& points, const Messages& messages);
    SeptBattleRankInfo* ownRankRow() const;
    void startCountdown();
    void stopCountdown();
    void startOpenCountdown();
    void stopOpenCountdown();

    std::unique_ptr<SeptBattleInfo> m_info;
    std::vector<std::unique_ptr<SeptBattleMessage>> m_messages;
    std::vector<std::unique_ptr<SeptBattlePointInfo>> m_points;
    std::vector<std::unique_ptr<SeptBattleRankInfo>> m_ranking;
    std::vector<std::unique_ptr<SeptBattlePointPreviewInfo>> m_previews;
    size_t m_messageCursor = 0;
    SeptPointScoreGain m_scoreGain;
    bool m_emptyFlag = false;
    bool m_openCountdownRunning = false;
};
