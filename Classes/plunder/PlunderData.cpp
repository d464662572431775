#include "PlunderData.h"

#include "NotificationIds.h"
#include "Payloads.h"
#include "PlunderSenders.h"
#include "brel.pb.h"

namespace {

const int kPageSize = 10;

}  // namespace

PlunderData* PlunderData::getInstance() {
    static PlunderData* instance = nullptr;
    if (!instance) {
        instance = new PlunderData();
        engine::ccFinishCreate(instance, true)->retain();
    }
    return instance;
}

void PlunderData::reset() {
    m_roles.clear();
    m_knights.clear();
    m_challengeRange = Range();
    m_enemyRange = Range();
}

int PlunderData::requestChallengeList() {
    return PlunderSenders::sendGetChallengeRole(uint32_t(m_challengeRange.begin), uint32_t(m_challengeRange.end));
}

int PlunderData::requestEnemyList() {
    return PlunderSenders::sendGetEnemyRole(uint32_t(m_enemyRange.begin), uint32_t(m_enemyRange.end));
}

// A full page moves on to the next; a short one starts the list again.
template <class Page>
void PlunderData::updateList(const Page& message, Range& next, int notification) {
    const int begin = int(message.begin_index());
    const int end = int(message.end_index());
    next = end - begin > kPageSize - 1 ? Range{end, end + kPageSize} : Range();
    m_roles.clear();
    m_knights.clear();
    for (int i = 0; i < message.role_size(); ++i) {
        m_roles.emplace_back().initWithMessage(message.role(i));
        PreviewKnightInfo& knight = m_knights.emplace_back();
        if (i < message.knight_size()) knight.initWithMessage(message.knight(i));
    }
    Notification::postEmpty(notification);
}

void PlunderData::updateChallengeList(const brel::S2C_GetChallengeRole& message) {
    updateList(message, m_challengeRange, kChallengeListChanged);
}

void PlunderData::updateEnemyList(const brel::S2C_GetEnemyRole& message) {
    updateList(message, m_enemyRange, kEnemyListChanged);
}

void PlunderData::setSearchResult(const brel::S2C_SearchChallengeRole& message) {
    m_roles.clear();
    m_knights.clear();
    PreviewRoleInfo& role = m_roles.emplace_back();
    if (message.has_role()) role.initWithMessage(message.role());
    PreviewKnightInfo& knight = m_knights.emplace_back();
    if (message.has_knight()) knight.initWithMessage(message.knight());
    Payloads::post<kSearchResultChanged>();
}

const PreviewRoleInfo* PlunderData::findRoleById(int id) const {
    for (const PreviewRoleInfo& role : m_roles)
        if (role.getId() == id) return &role;
    return nullptr;
}
