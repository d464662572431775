#pragma once

#include "PageMember.h"

#include <vector>

class CCAsynImageLoader;
class SeptMemberInfo;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// The bound nodes that show one clan member in a list row: name and level, attack and defence,
// exploit and honour, the office's title and flag, and the hero avatar. Rows keep one and bind its
// nodes through their member table.
class SeptMemberRow {
public:
    SeptMemberRow() = default;
    SeptMemberRow(const SeptMemberRow&) = delete;
    SeptMemberRow& operator=(const SeptMemberRow&) = delete;

    // The rows of the owner's member table that bind this row's nodes.
    std::vector<PageMember> members();
    void show(const SeptMemberInfo& member, CCAsynImageLoader* loader);

private:
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelAttack = nullptr;
    engine::CCLabelTTF* m_pLabelDefence = nullptr;
    engine::CCLabelTTF* m_pLabelExploit = nullptr;
    engine::CCLabelTTF* m_pLabelHonor = nullptr;
    engine::CCSprite* m_pSpritePosition = nullptr;
    engine::CCSprite* m_pSpriteFlag = nullptr;
    engine::CCSprite* m_pSpriteAvatar = nullptr;
};
