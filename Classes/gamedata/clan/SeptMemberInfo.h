#pragma once

#include <string>

#include "PreviewKnightInfo.h"

namespace out_base {
class SeptMember;
}

// One member of the player's clan.
class SeptMemberInfo {
public:
    SeptMemberInfo() = default;
    virtual ~SeptMemberInfo() = default;

    void initWithMessage(const out_base::SeptMember& message);

    int getId() const { return id; }
    std::string getName() const { return name; }
    int getPosition() const { return position; }
    int getLevel() const { return level; }
    int getExploit() const { return exploit; }
    int getMinAttack() const { return min_attack; }
    int getMaxAttack() const { return max_attack; }
    int getMinDefence() const { return min_defence; }
    int getMaxDefence() const { return max_defence; }
    int getHonour() const { return honour; }
    const PreviewKnightInfo* getPreviewKnightInfo() const { return &pk; }

    std::string name;
    int position = 0;
    int contribute = 0;
    int exploit = 0;
    int level = 0;
    int min_attack = 0, max_attack = 0, min_defence = 0, max_defence = 0;
    int id = 0;
    int honour = 0;
    PreviewKnightInfo pk;
};
