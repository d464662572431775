#include "RankingActivityPage.h"

#include "CallbackTable.h"
#include "DynamicActivityCell.h"
#include "DynamicActivityTitle.h"
#include "LoadingPage.h"
#include "NotificationHandlers.h"
#include "NotificationIds.h"
#include "RankingActivityCell.h"
#include "RankingActivityInfo.h"
#include "RankingActivityModel.h"
#include "RankingActivityTitle.h"
#include "cocoa/CCArray.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBLoading.h"

using namespace engine;

namespace {

const int kLoadingSeconds = 15;
// The ranking page reads the dynamic page's layouts under their class names.
const char kTitleClass[] = "DynamicActivityTitle", kCellClass[] = "DynamicActivityCell";

}  // namespace

void RankingActivityPage::setActivityId(uint32_t id) {
    m_nActivityId = id;
    if (const RankingActivityInfo* info = RankingActivityModel::getInstance()->getActivityInfo(id))
        showActivityInfo(info);
}

RankingActivityPage::RankingActivityPage()
    : ActivityColumnPage(
          "RankingActivityPage",
          CallbackTable<RankingActivityPage>({{"onGainAwardClicked", &RankingActivityPage::onGainAwardClicked}})) {}

NotificationHandlers<RankingActivityPage> RankingActivityPage::notifications() {
    return {on<kRankActivitiesListed>([](RankingActivityPage& page) { page.setActivityId(page.m_nActivityId); }),
            on<kRankActivityAwardReceived>([](RankingActivityPage&) {
                if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
            })};
}

void RankingActivityPage::onGainAwardClicked(CCObject* sender) {
    CCMenuItem* item = dynamic_cast<CCMenuItem*>(sender);
    if (!item) return;
    if (RankingActivityModel::getInstance()->requestReward(m_nActivityId, uint32_t(item->getTag())) == 1)
        if (LoadingPage* page = LoadingPage::getInstance()) page->show(kLoadingSeconds);
}

void RankingActivityPage::showActivityInfo(const RankingActivityInfo* info) {
    if (!info || !m_pScrollView) return;
    RankingActivityTitle* title = dynamic_cast<RankingActivityTitle*>(createNodeFromCCBI(
        DynamicActivityTitle::layoutFile(), this, nullptr, kTitleClass, RankingActivityTitleLoader::loader()));
    if (!title) return;
    title->setActivityInfo(info);
    std::vector<CCNode*> rows;
    const unsigned branches = info->getChildren() ? info->getChildren()->count() : 0;
    for (unsigned i = 1; i <= branches; ++i) {
        RankingActivityCell* row = dynamic_cast<RankingActivityCell*>(createNodeFromCCBI(
            DynamicActivityCell::layoutFile(), this, nullptr, kCellClass, RankingActivityCellLoader::loader()));
        if (!row) continue;
        row->setImageLoader(&m_imageLoader);
        row->setActivityBranch(info, int(i));
        rows.push_back(row);
    }
    showColumn(title, rows);
}
