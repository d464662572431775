#pragma once

#include "PageMember.h"

#include <vector>

class BloodBattleInfo;
class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCNode;
class CCSprite;
}  // namespace engine

// The members the buff and monster stages of a run share in their layouts: the stars held, the
// run's two bonuses, the stage line, the backdrop and the ranking button; bound and retained for
// the member table of the page that loads the layout.
class BloodBattleRunHeader {
public:
    BloodBattleRunHeader() = default;
    BloodBattleRunHeader(const BloodBattleRunHeader&) = delete;
    BloodBattleRunHeader& operator=(const BloodBattleRunHeader&) = delete;

    // The page's rows followed by the header's.
    static std::vector<PageMember> withRows(BloodBattleRunHeader& header, std::vector<PageMember> rows);
    // The backdrop loaded, and the ranking button shown only outside the first mode.
    void prepare(CCAsynImageLoader& loader, int mode);
    void show(const BloodBattleInfo& run);

private:
    engine::CCLabelTTF* m_pLabelStarNum = nullptr;
    engine::CCLabelTTF* m_pLabelAttackBuffer = nullptr;
    engine::CCLabelTTF* m_pLabelDefenseBuffer = nullptr;
    engine::CCLabelTTF* m_pLabelAwardDesc = nullptr;
    engine::CCSprite* m_pSpriteBG = nullptr;
    engine::CCMenuItem* m_pRankBtn = nullptr;
};
