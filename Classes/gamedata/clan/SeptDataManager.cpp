#include "SeptDataManager.h"

#include <algorithm>
#include "NotificationHandlers.h"

#include "CCDirector.h"
#include "CCScheduler.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "SeptSenders.h"
#include "SeptMarkers.h"
#include "SeptPositionRights.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "out_base.pb.h"

namespace {

const unsigned kDefaultNotifyText = 40020;
const uint32_t kWholeList = 100;

engine::CCScheduler* scheduler() { return engine::CCDirector::sharedDirector()->getScheduler(); }

// The office class of a position: 1 the master, 2 the vice, 3 the third, 4 the fourth offices.
int officeClass(int position) {
    if (position == 1 || position == 2) return position;
    if (position == 3 || position == 4) return 3;
    return 4;
}

// Negative when b belongs before a: offices by rank, then the members by descending exploit.
int compareMembers(const SeptMemberInfo& a, const SeptMemberInfo& b) {
    if (a.position == 0) {
        if (b.position != 0) return -1;
        const unsigned ea = unsigned(a.exploit), eb = unsigned(b.exploit);
        return ea < eb ? -1 : (ea == eb ? 0 : 1);
    }
    if (b.position == 0) return 1;
    const int ca = officeClass(a.position), cb = officeClass(b.position);
    return cb < ca ? -1 : (cb == ca ? 0 : 1);
}

}  // namespace

SeptDataManager* SeptDataManager::getInstance() {
    static SeptDataManager* instance = [] {
        auto* manager = new SeptDataManager();
        manager->retain();
        return manager;
    }();
    return instance;
}

void SeptDataManager::setSeptInfo(const out_base::Sept& message) {
    if (!m_detail) m_detail = std::make_unique<SeptDetailInfo>();
    m_detail->initWithMessage(message);
    m_hasSept = m_detail->id != 0;
}

void SeptDataManager::clearMembers() {
    m_ordinaryMembers.clear();
    m_members.clear();
}

void SeptDataManager::addOrUpdateMember(const out_base::SeptMember& message) {
    SeptMemberInfo* member = findMemberById(int(message.id()));
    if (!member) {
        m_members.push_back(std::make_unique<SeptMemberInfo>());
        member = m_members.back().get();
    }
    member->initWithMessage(message);
}

void SeptDataManager::sortMembers() {
    for (size_t i = 0; i + 1 < m_members.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < m_members.size(); ++j)
            if (compareMembers(*m_members[best], *m_members[j]) < 0) best = j;
        std::swap(m_members[i], m_members[best]);
    }
}

void SeptDataManager::setNotify(std::string& text) {
    if (!m_detail) return;
    if (text.empty()) {
        text = QorvLanguage::getInstance()->getText(kDefaultNotifyText);
        replaceSeptMarker(text, 1, m_detail->name);
    }
    m_detail->notify = text;
}

void SeptDataManager::setGrantExploitCountdown(int seconds) {
    m_grantExploitCountdown = seconds;
    if (seconds != 0) restartCountdown();
}

void SeptDataManager::setCreateCooldown(int seconds) {
    m_createCooldown = seconds;
    if (seconds != 0) restartCountdown();
}

SeptMemberInfo* SeptDataManager::getMemberAt(size_t index) const {
    return index < m_members.size() ? m_members[index].get() : nullptr;
}

SeptMemberInfo* SeptDataManager::findMemberById(int id) const {
    for (const auto& member : m_members)
        if (member->id == id) return member.get();
    return nullptr;
}

int SeptDataManager::getMemberPositionById(int id) const {
    const SeptMemberInfo* member = findMemberById(id);
    return member ? member->position : 0;
}

SeptMemberInfo* SeptDataManager::findMemberByPosition(int position) const {
    for (const auto& member : m_members)
        if (member->position == position) return member.get();
    return nullptr;
}

int SeptDataManager::countMembersWithPosition(int position) const {
    return int(std::count_if(m_members.begin(), m_members.end(),
                             [position](const auto& member) { return member->position == position; }));
}

std::vector<SeptMemberInfo*> SeptDataManager::getOrdinaryMembers() {
    m_ordinaryMembers.clear();
    for (const auto& member : m_members)
        if (member->position == 0) m_ordinaryMembers.push_back(member.get());
    return m_ordinaryMembers;
}

SeptMemberInfo* SeptDataManager::getOrdinaryMemberAt(size_t index) const {
    return index < m_ordinaryMembers.size() ? m_ordinaryMembers[index] : nullptr;
}

namespace {

// Lower is higher: the master 1, the vice master 2, the generals 3, the captains 4.
int positionTier(int position) {
    if (position <= 2) return position;
    return position <= 4 ? 3 : 4;
}

}  // namespace

int SeptDataManager::comparePositions(int a, int b) {
    if (a == 0) return -1;
    if (b == 0) return 1;
    const int tierA = positionTier(a), tierB = positionTier(b);
    return tierA < tierB ? 1 : tierA == tierB ? 0 : -1;
}

int SeptDataManager::getMyPositionRights() const { return getSeptPositionRights(m_detail ? m_detail->position : 0); }

int SeptDataManager::requestMemberList(int listType) const {
    return SeptSenders::sendGetSeptMemberList(0, kWholeList, uint32_t(listType));
}

void SeptDataManager::reset() {
    m_detail.reset();
    m_hasSept = false;
    m_grantExploitCountdown = 0;
    clearMembers();
    scheduler()->unscheduleSelector(schedule_selector(SeptDataManager::onCountdownTick), this);
}

NotificationHandlers<SeptDataManager> SeptDataManager::notifications() {
    return {on<kRemainingDurations>(&SeptDataManager::onRemainingDurations)};
}

void SeptDataManager::onRemainingDurations(engine::CCDictionary* first) {
    auto* durations = first;
    auto* seconds =
        durations ? dynamic_cast<engine::CCInteger*>(durations->objectForKey("grant_exploit_duration")) : nullptr;
    if (seconds) setGrantExploitCountdown(seconds->getValue());
}

void SeptDataManager::restartCountdown() {
    engine::CCScheduler* ticks = scheduler();
    ticks->unscheduleSelector(schedule_selector(SeptDataManager::onCountdownTick), this);
    ticks->scheduleSelector(schedule_selector(SeptDataManager::onCountdownTick), this, 1.0f, false);
}

// Each count-down stops at 0; the tick ends once both have run out.
void SeptDataManager::onCountdownTick(float) {
    m_grantExploitCountdown = std::max(0, m_grantExploitCountdown - 1);
    m_createCooldown = std::max(0, m_createCooldown - 1);
    if (m_grantExploitCountdown == 0 && m_createCooldown == 0)
        scheduler()->unscheduleSelector(schedule_selector(SeptDataManager::onCountdownTick), this);
}
