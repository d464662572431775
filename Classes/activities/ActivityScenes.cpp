#include "ActivityScenes.h"

#include "ActivityContentRegistry.h"
#include "ActivityCookWinePage.h"
#include "ActivityMainPage.h"
#include "ActivityMenuEntries.h"
#include "ActivityMoneyTreePage.h"
#include "ActivityTreasureBoxPage.h"
#include "MonthCardActivityPage.h"
#include "DynamicActivityPage.h"
#include "RankingActivityPage.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "SevenDayAwardDialog.h"

namespace {

template <typename Page>
BaseActivityPage* createForActivity(int tag) {
    Page* page = Page::create();
    if (page) page->setActivityId(uint32_t(tag));
    return page;
}

}  // namespace

void registerActivityScenes(SceneManager& scenes) {
    scenes.registerScene("activitypage", "ActivityMainPage", ActivityMainPage::scene);
    scenes.registerNavigation({
        {kOpenActivityPage, SceneManager::kReplace, "activitypage", false},
    });
    ActivityContentRegistry* hub = ActivityContentRegistry::getInstance();
    registerActivityPages(*hub);
    hub->registerDialog(6, [] { SevenDayAwardDialog::open(); });
}

void registerActivityPages(ActivityContentRegistry& pages) {
    pages.registerPage(ActivityMenuEntries::kDynamicActivity, createForActivity<DynamicActivityPage>);
    pages.registerPage(ActivityMenuEntries::kRankingActivity, createForActivity<RankingActivityPage>);
    pages.registerPage(ActivityMenuEntries::kMoneyTree,
                       [](int) -> BaseActivityPage* { return ActivityMoneyTreePage::create(); });
    pages.registerPage(ActivityMenuEntries::kTreasureBox,
                       [](int) -> BaseActivityPage* { return ActivityTreasureBoxPage::create(); });
    pages.registerPage(ActivityMenuEntries::kCookWine,
                       [](int) -> BaseActivityPage* { return ActivityCookWinePage::create(); });
    pages.registerPage(ActivityMenuEntries::kMonthCard, createForActivity<MonthCardActivityPage>);
}
