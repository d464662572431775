#include "SeptEventTableView.h"

#include "LoadingPage.h"
#include "NotificationHandlers.h"
#include "NotificationIds.h"
#include "SeptEventDataManager.h"
#include "SeptEventItem.h"
#include "tools/CCBLoading.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

namespace {

const int kRequestTimeout = 15;
const CCSize kCellSize(621, 150);

}  // namespace

SeptEventTableView::SeptEventTableView()
    : BasePage("SeptEventTableView", layoutFile(), {{"m_pTableViewExt", &m_pTableViewExt}}) {}

SeptEventTableView::~SeptEventTableView() {}

bool SeptEventTableView::onLoaded() {
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    SeptEventDataManager::getInstance()->resetPaging();
    SeptEventDataManager::getInstance()->requestNextPage();
    return true;
}

CCTableViewItem* SeptEventTableView::createTableViewItem(CCTableViewExt* table, unsigned int index) {
    const bool event = index + 1 < table->m_uRowCount;
    SeptEventItem* item =
        SeptEventItem::createWithCCBI(event ? SeptEventItem::eventLayout() : SeptEventItem::refreshLayout());
    if (item) item->setImageLoader(&m_imageLoader);
    return item;
}

NotificationHandlers<SeptEventTableView> SeptEventTableView::notifications() {
    return {on<kSeptEvents>(&SeptEventTableView::onSeptEvents)};
}

void SeptEventTableView::onSeptEvents() {
    reloadEvents();
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}

void SeptEventTableView::reloadEvents() {
    m_pTableViewExt->m_uRowCount = unsigned(SeptEventDataManager::getInstance()->getEventList().size()) + 1;
    m_pTableViewExt->reloadData();
}
