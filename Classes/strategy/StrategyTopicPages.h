#pragma once

#include "BaseStrategyPage.h"
#include "ListPageSupport.h"

// The class name a topic list's scene is named after, by its group; null outside 3 to 12.
const char* strategyTopicClassName(int group);

// The ten topic lists differ only in their group (also their title number) and their class name.
template <int Group>
class StrategyTopicPage : public BaseStrategyPage {
public:
    static StrategyTopicPage* create() { return ListPageSupport::create<StrategyTopicPage>(); }
    static engine::CCScene* scene() { return ListPageSupport::wrapInScene(create(), strategyTopicClassName(Group)); }

private:
    friend class ListPageSupport;
    StrategyTopicPage() : BaseStrategyPage(Group) {}
};

using StrategyLevelupPage = StrategyTopicPage<3>;
using StrategyMoneyPage = StrategyTopicPage<4>;
using StrategyEquipPage = StrategyTopicPage<5>;
using StrategyBookPage = StrategyTopicPage<6>;
using StrategyHeroPage = StrategyTopicPage<7>;
using StrategyAdvantagePage = StrategyTopicPage<8>;
using StrategyBecomeStrengthPage = StrategyTopicPage<9>;
using StrategyRmbPage = StrategyTopicPage<10>;
using StrategyPhysicalPage = StrategyTopicPage<11>;
using StrategyRefineStonePage = StrategyTopicPage<12>;

class SceneManager;
// Registers the ten topic lists under their scene names.
void registerStrategyTopicScenes(SceneManager& scenes);
