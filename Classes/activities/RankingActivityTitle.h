#pragma once

#include "ActivityTitleBlock.h"
#include "CCBReader/CCNodeLoader.h"

#include <functional>

class RankingActivityInfo;
namespace engine {
class CCMenu;
class CCMenuItemImage;
}  // namespace engine

// The title block of a ranking activity: its title, description and the countdown to the
// settlement (or the ended state after it), and the button that opens the matching ranking.
class RankingActivityTitle : public ActivityTitleBlock {
public:
    static const int kCaptionTag = 1, kEndedTag = 2;
    static const int kRankLevel = 30;

    using SpendingRankOpener = std::function<void()>;

    static RankingActivityTitle* create();
    // What the spending ranking's button opens; the app sets the spending-rank dialog.
    static void setSpendingRankOpener(SpendingRankOpener opener);
    static bool hasSpendingRankOpener();

    void setActivityInfo(const RankingActivityInfo* info);
    // The block's texts; at 0 seconds the ended state instead of the countdown.
    void setRankingTexts(const std::string& title, const std::string& description, int seconds);
    void onRankClicked(engine::CCObject* sender);

    // The ranking page (notification 1405) of a ranking type; 0 for a type without one.
    static int rankingOfType(uint32_t type);

    engine::CCMenuItemImage* getRankButton() const { return m_pRankBtn; }

private:
    RankingActivityTitle();

    engine::CCMenu* m_pRankMenu = nullptr;
    engine::CCMenuItemImage* m_pRankBtn = nullptr;
};

// Scene-file class "DynamicActivityTitle" of the ranking page.
class RankingActivityTitleLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(RankingActivityTitleLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return RankingActivityTitle::create();
    }
};
