#pragma once

#include <string>

class CCAsynImageLoader;
class SeptMemberInfo;
namespace engine {
class CCLabelTTF;
class CCNode;
class CCSprite;
}  // namespace engine

// The bound nodes that show one clan member in a list row: name and level, attack and defence,
// exploit and honour, the office's title and flag, and the hero avatar. Rows keep one and retain
// its nodes while they live.
class SeptMemberRow {
public:
    SeptMemberRow() = default;
    SeptMemberRow(const SeptMemberRow&) = delete;
    SeptMemberRow& operator=(const SeptMemberRow&) = delete;
    ~SeptMemberRow();

    // Takes the node when the name is one of the row's; false otherwise.
    bool bind(const std::string& name, engine::CCNode* node, const char* owner);
    bool complete() const;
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
