#pragma once

#include <vector>

#include "PreviewKnightInfo.h"
#include "PreviewRoleInfo.h"
#include "cocoa/CCObject.h"

namespace brel {
class S2C_GetChallengeRole;
class S2C_GetEnemyRole;
class S2C_SearchChallengeRole;
}  // namespace brel

// The players the plunder page shows (the challenge list, the enemy list or a search result),
// each with the preview of its first hero, and the range of each list to ask for next.
class PlunderData : public engine::CCObject {
public:
    static PlunderData* getInstance();

    // Empties the lists and asks both lists from their start again.
    void reset();
    int requestChallengeList();
    int requestEnemyList();
    void updateChallengeList(const brel::S2C_GetChallengeRole& message);
    void updateEnemyList(const brel::S2C_GetEnemyRole& message);
    void setSearchResult(const brel::S2C_SearchChallengeRole& message);

    const std::vector<PreviewRoleInfo>* getRoleList() const { return &m_roles; }
    const std::vector<PreviewKnightInfo>* getKnightList() const { return &m_knights; }
    const PreviewRoleInfo* findRoleById(int id) const;
    void setSelectedRoleId(int id) { m_selectedRoleId = id; }
    int getSelectedRoleId() const { return m_selectedRoleId; }

private:
    struct Range {
        int begin = 0;
        int end = 10;
    };

    PlunderData() = default;
    template <class Page>
    void updateList(const Page& message, Range& next, int notification);

    Range m_challengeRange;
    Range m_enemyRange;
    int m_selectedRoleId = 0;
    std::vector<PreviewRoleInfo> m_roles;
    std::vector<PreviewKnightInfo> m_knights;
};
