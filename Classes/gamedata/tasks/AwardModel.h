#pragma once

#include <cstdint>
#include <map>

#include "cocoa/CCObject.h"

class AwardInfo;
namespace brel {
class S2C_GetAwardModuleList;
}
namespace engine {
class CCArray;
}

// The goals of the award module the player can see, by goal type and id, with their progress and
// whether their reward was claimed; rebuilt from each goal list the server sends.
class AwardModel : public engine::CCObject {
public:
    static const unsigned kAllTypes = 255;

    static AwardModel* getInstance();
    ~AwardModel() override;

    // Nothing changes for a failed reply.
    void initWithMessage(const brel::S2C_GetAwardModuleList& message);
    // Copies of the goals of a type (kAllTypes: all, by type), finished ones first, each part in
    // ascending type and id; finished and claimed goals are left out.
    engine::CCArray* getAwardList(unsigned type) const;
    // The finished, unclaimed goals of a type (kAllTypes: all).
    int getFinishedCount(unsigned type) const;
    // The finished, unclaimed goals counted by the last goal list.
    int getTipsCount() const { return m_nUnclaimedCount; }
    AwardInfo* findAwardInfo(unsigned type, unsigned id) const;
    // An id already held keeps its goal.
    void addAwardInfo(AwardInfo* info);
    void clear();

private:
    AwardModel() = default;

    std::map<unsigned, std::map<unsigned, AwardInfo*>> m_awards;
    int m_nUnclaimedCount = 0;
};
