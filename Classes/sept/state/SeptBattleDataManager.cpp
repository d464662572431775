#include "SeptBattleDataManager.h"

#include <algorithm>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "QorvLanguage.h"
#include "SeptDataManager.h"
#include "SeptWarPointConfig.h"
#include "brel.pb.h"

namespace {

const unsigned kNoCityText = 920571;
const size_t kShownRanks = 10;

engine::CCScheduler* scheduler() { return engine::CCDirector::sharedDirector()->getScheduler(); }

int countDown(int seconds, int elapsed) { return std::max(0, seconds - elapsed); }

unsigned ownSeptId() {
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    return sept ? unsigned(sept->getId()) : 0;
}

}  // namespace

SeptBattleDataManager* SeptBattleDataManager::getInstance() {
    static SeptBattleDataManager* instance = [] {
        auto* manager = new SeptBattleDataManager();
        manager->retain();
        return manager;
    }();
    return instance;
}

SeptBattleInfo* SeptBattleDataManager::getSeptBattleInfo() {
    if (!m_info) m_info = std::make_unique<SeptBattleInfo>();
    return m_info.get();
}

template <class Points, class Messages>
void SeptBattleDataManager::apply(const Points& points, const Messages& messages) {
    for (const auto& entry : messages) {
        m_messages.push_back(std::make_unique<SeptBattleMessage>());
        m_messages.back()->type = int(entry.type());
        m_messages.back()->info.assign(entry.info().begin(), entry.info().end());
    }
    for (const out_base::SeptPointInfo& entry : points) {
        SeptBattlePointInfo* city = getPointInfo(int(entry.index()));
        if (!city) {
            m_points.push_back(std::make_unique<SeptBattlePointInfo>());
            city = m_points.back().get();
        }
        city->index = int(entry.index());
        city->sept_num = int(entry.sept_num());
        city->cfg = SeptWarPointConfig::getInstance()->getSeptWarPointCfg(city->index);
    }
}

void SeptBattleDataManager::initWithBattleInfo(const brel::S2C_GetSeptPointBattleInfo& message) {
    SeptBattleInfo* info = getSeptBattleInfo();
    info->battle_flag = int(message.battle_flag());
    info->battle_cd = int(message.battle_cd());
    info->open_remain_time = message.open_remain_time();
    info->remain_time = info->battle_flag == 1 ? int(message.remain_time()) : 0;
    info->att_buff = int(message.att_buff());
    info->def_buff = int(message.def_buff());
    info->tech_att_buff = int(message.tech_att_buff());
    info->tech_def_buff = int(message.tech_def_buff());
    info->point_index = int(message.point_index());
    info->is_join = message.is_join() != 0;
    apply(message.sept_point_list(), message.msg());
    if (info->battle_flag == 1) {
        info->open_remain_time = 0;
    } else {
        info->att_buff = info->def_buff = info->battle_cd = info->remain_time = info->point_index = 0;
    }
    stopCountdown();
    if (info->remain_time != 0) startCountdown();
    if (info->open_remain_time != 0) startOpenCountdown();
    m_emptyFlag = message.is_empty();
}

void SeptBattleDataManager::updateWithBattleInfo(const brel::S2C_UpdateSeptPointBattleInfo& message) {
    getSeptBattleInfo()->battle_flag = int(message.battle_flag());
    apply(message.sept_point_list(), message.msg());
    const out_base::SeptPointBattleSimpleInfo& gained = message.simple_info();
    if (gained.has_sept_id()) {
        if (SeptBattleRankInfo* row = getRankInfoBySeptId(gained.sept_id())) {
            row->score += gained.score();
        } else {
            m_ranking.push_back(std::make_unique<SeptBattleRankInfo>());
            SeptBattleRankInfo* added = m_ranking.back().get();
            added->sept_id = gained.sept_id();
            added->name = gained.name();
            added->level = gained.level();
            added->score = gained.score();
        }
    }
    sortRankInfos();
}

void SeptBattleDataManager::updateOwnInfo(const brel::S2C_UpdateSeptPointBattleOwnInfo& message) {
    SeptBattleInfo* info = getSeptBattleInfo();
    info->battle_flag = int(message.battle_flag());
    if (message.has_battle_cd()) info->battle_cd = int(message.battle_cd());
    if (message.has_att_buff()) info->att_buff = int(message.att_buff());
    if (message.has_def_buff()) info->def_buff = int(message.def_buff());
    if (info->battle_flag != 1) info->battle_cd = 0;
    info->point_index = int(message.point_index());
}

void SeptBattleDataManager::updateScores(const brel::S2C_UpdateSeptPointBattleScore& message) {
    const unsigned own = ownSeptId();
    for (const out_base::SeptPointBattleScore& entry : message.score()) {
        if (SeptBattleRankInfo* row = getRankInfoBySeptId(entry.sept_id())) row->score += entry.score();
        if (entry.sept_id() == own) m_scoreGain = {int(entry.point_index()), int(entry.score())};
    }
    sortRankInfos();
}

void SeptBattleDataManager::addPointPreview(const out_base::SeptPointPreview& message) {
    m_previews.push_back(std::make_unique<SeptBattlePointPreviewInfo>(message));
}

void SeptBattleDataManager::addRankInfo(const out_base::SeptPointBattleSortInfo& message) {
    m_ranking.push_back(std::make_unique<SeptBattleRankInfo>());
    SeptBattleRankInfo* row = m_ranking.back().get();
    row->sept_id = message.sept_id();
    row->name = message.name();
    row->level = message.level();
    row->rank = message.rank();
    row->score = message.score();
}

void SeptBattleDataManager::sortRankInfos() {
    for (size_t i = 0; i < m_ranking.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < m_ranking.size(); ++j)
            if (m_ranking[j]->score > m_ranking[best]->score) best = j;
        std::swap(m_ranking[i], m_ranking[best]);
        m_ranking[i]->rank = unsigned(i + 1);
    }
}

void SeptBattleDataManager::reset() {
    m_info.reset();
    m_points.clear();
    m_messages.clear();
    m_previews.clear();
    m_ranking.clear();
    m_messageCursor = 0;
    stopCountdown();
    stopOpenCountdown();
}

SeptBattlePointInfo* SeptBattleDataManager::getPointInfo(int index) const {
    for (const auto& city : m_points)
        if (city->index == index) return city.get();
    return nullptr;
}

SeptBattlePointPreviewInfo* SeptBattleDataManager::getPointPreviewAt(size_t position) const {
    return position < m_previews.size() ? m_previews[position].get() : nullptr;
}

SeptBattleRankInfo* SeptBattleDataManager::getRankInfoAt(size_t position) const {
    return position < m_ranking.size() ? m_ranking[position].get() : nullptr;
}

SeptBattleRankInfo* SeptBattleDataManager::getRankInfoBySeptId(unsigned septId) const {
    for (const auto& row : m_ranking)
        if (row->sept_id == septId) return row.get();
    return nullptr;
}

SeptBattleRankInfo* SeptBattleDataManager::ownRankRow() const { return getRankInfoBySeptId(ownSeptId()); }

size_t SeptBattleDataManager::getRankCount(int allFlag) const {
    if (allFlag == 1) return m_ranking.size();
    const SeptBattleRankInfo* own = ownRankRow();
    return own && own->rank > kShownRanks ? m_ranking.size() - 1 : m_ranking.size();
}

unsigned SeptBattleDataManager::getOwnScore() const {
    const SeptBattleRankInfo* own = m_info && m_info->battle_flag == 1 ? ownRankRow() : nullptr;
    return own ? own->score : 0;
}

unsigned SeptBattleDataManager::getOwnRank() const {
    const SeptBattleRankInfo* own = m_info && m_info->battle_flag == 1 ? ownRankRow() : nullptr;
    return own ? own->rank : 0;
}

std::string SeptBattleDataManager::getCurrentPointName() {
    const SeptWarPointCfg* row =
        SeptWarPointConfig::getInstance()->getSeptWarPointCfg(getSeptBattleInfo()->point_index);
    return row ? row->base_name : QorvLanguage::getInstance()->getText(kNoCityText);
}

std::string SeptBattleDataManager::getNextMessageText() {
    if (m_messages.empty()) return "";
    if (m_messageCursor >= m_messages.size()) m_messageCursor = 0;
    return m_messages[m_messageCursor++]->getText();
}

SeptPointScoreGain SeptBattleDataManager::takeScoreGain() {
    const SeptPointScoreGain gain = m_scoreGain;
    m_scoreGain = SeptPointScoreGain();
    return gain;
}

void SeptBattleDataManager::update(float dt) {
    SeptBattleInfo* info = getSeptBattleInfo();
    const int elapsed = int(dt);
    info->remain_time = countDown(info->remain_time, elapsed);
    if (info->battle_cd != 0) info->battle_cd = countDown(info->battle_cd, elapsed);
    if (info->remain_time == 0) stopCountdown();
}

void SeptBattleDataManager::updateOpenRemainTime(float dt) {
    SeptBattleInfo* info = getSeptBattleInfo();
    info->open_remain_time = unsigned(countDown(int(info->open_remain_time), int(dt)));
    if (info->open_remain_time == 0) stopOpenCountdown();
}

void SeptBattleDataManager::startCountdown() {
    scheduler()->scheduleSelector(schedule_selector(SeptBattleDataManager::update), this, 1.0f, false);
}

void SeptBattleDataManager::stopCountdown() {
    scheduler()->unscheduleSelector(schedule_selector(SeptBattleDataManager::update), this);
}

void SeptBattleDataManager::startOpenCountdown() {
    if (m_openCountdownRunning) return;
    m_openCountdownRunning = true;
    scheduler()->scheduleSelector(schedule_selector(SeptBattleDataManager::updateOpenRemainTime), this, 2.0f, false);
}

void SeptBattleDataManager::stopOpenCountdown() {
    m_openCountdownRunning = false;
    scheduler()->unscheduleSelector(schedule_selector(SeptBattleDataManager::updateOpenRemainTime), this);
}
