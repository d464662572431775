#include "DynamicActivityPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "DynamicActivityCell.h"
#include "DynamicActivityInfo.h"
#include "DynamicActivityModel.h"
#include "DynamicActivityTitle.h"
#include "LoadingPage.h"
#include "NotificationIds.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBLoading.h"

using namespace engine;

namespace {

const int kLoadingSeconds = 15;

void showLoading() {
    if (LoadingPage* page = LoadingPage::getInstance()) page->show(kLoadingSeconds);
}

void hideLoading() {
    if (LoadingPage* page = LoadingPage::getInstance()) page->hide();
}

}  // namespace

void DynamicActivityPage::setActivityId(uint32_t id) {
    m_nActivityId = id;
    DynamicActivityModel* model = DynamicActivityModel::getInstance();
    const DynamicActivityInfo* info = model->getActivityInfo(id);
    if (!info) return;
    if (info->needsDetail())
        model->requestActivityDetail(id);
    else
        model->requestActivityState(id);
    showLoading();
}

DynamicActivityPage::DynamicActivityPage()
    : ActivityColumnPage(
          "DynamicActivityPage",
          CallbackTable<DynamicActivityPage>({{"onGainAwardClicked", &DynamicActivityPage::onGainAwardClicked}})) {}

NotificationHandlers<DynamicActivityPage> DynamicActivityPage::notifications() {
    return {on<kActivityDetailed>(&DynamicActivityPage::onActivityDetailed),
            on<kActivityStated>(&DynamicActivityPage::onActivityStated),
            on<kActivityRewarded>(&DynamicActivityPage::onActivityRewarded)};
}

void DynamicActivityPage::onActivityDetailed(engine::CCInteger* ret) {
    if (ret && ret->getValue() == 0)
        DynamicActivityModel::getInstance()->requestActivityState(m_nActivityId);
    else
        hideLoading();
}

void DynamicActivityPage::onActivityStated() {
    hideLoading();
    showActivityInfo(DynamicActivityModel::getInstance()->getActivityInfo(m_nActivityId));
}

void DynamicActivityPage::onActivityRewarded() { hideLoading(); }

void DynamicActivityPage::onGainAwardClicked(CCObject* sender) {
    CCMenuItem* item = dynamic_cast<CCMenuItem*>(sender);
    if (!item) return;
    if (DynamicActivityModel::getInstance()->requestReward(m_nActivityId, uint32_t(item->getTag())) == 1) showLoading();
}

void DynamicActivityPage::showActivityInfo(const DynamicActivityInfo* info) {
    if (!info || !m_pScrollView) return;
    DynamicActivityTitle* title = dynamic_cast<DynamicActivityTitle*>(
        createNodeFromCCBI(DynamicActivityTitle::layoutFile(), this, nullptr, "DynamicActivityTitle",
                           DynamicActivityTitleLoader::loader()));
    if (!title) return;
    title->setActivityInfo(info);
    std::vector<CCNode*> rows;
    const unsigned branches = info->getChildren() ? info->getChildren()->count() : 0;
    for (unsigned i = 1; i <= branches; ++i) {
        DynamicActivityCell* row = dynamic_cast<DynamicActivityCell*>(
            createNodeFromCCBI(DynamicActivityCell::layoutFile(), this, nullptr, "DynamicActivityCell",
                               DynamicActivityCellLoader::loader()));
        if (!row) continue;
        row->setImageLoader(&m_imageLoader);
        row->setActivityBranch(info, int(i));
        rows.push_back(row);
    }
    showColumn(title, rows);
}
