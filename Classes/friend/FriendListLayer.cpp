#include "FriendListLayer.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "BuddyDataManager.h"
#include "FriendInfoDialog.h"
#include "FriendTableViewCell.h"
#include "ListPageSupport.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "SharedRecords.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCTableViewAction.h"

#include <algorithm>
#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kOwner = "FriendListLayer";
const char* const kSheet = "ui_friend.plist";
const float kRowGap = 10;

}  // namespace

CCScene* FriendListLayer::scene() { return ListPageSupport::scene<FriendListLayer>("FriendListLayer"); }

FriendListLayer::FriendListLayer()
    : BasePage(kOwner, layoutFile(),
               {{"m_pTableViewFrame", &m_pTableViewFrame},
                {"m_pTabBtn", &m_pTabBtn},
                {"m_pLabelFriendCount", &m_pLabelFriendCount}},
               CallbackTable<FriendListLayer>({{"onClickAddFriendBtn", &FriendListLayer::onClickAddFriendBtn}})) {}

FriendListLayer::~FriendListLayer() { CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet); }

bool FriendListLayer::onLoaded() {
    m_pTabBtn->selected();
    createTableView();
    return true;
}

// The row size is known before the first layout: one row's layout is read for it.
void FriendListLayer::createTableView() {
    if (FriendTableViewCell* sample = FriendTableViewCell::create()) {
        m_rowSize = sample->getLayoutSize();
        m_rowSize.height += kRowGap;
    }
    m_pTableView = ListPageSupport::createTable(this, m_pTableViewFrame, false);
    m_pTableViewFrame->addChild(m_pTableView, 1);
    m_friends = BuddyDataManager::getInstance()->getFriendList();
    showFriendCount();
    m_pTableView->setDelegate(this);
    m_pTableView->reloadData();
}

void FriendListLayer::showFriendCount() { m_pLabelFriendCount->setString(std::to_string(m_friends.size()).c_str()); }

void FriendListLayer::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    // The friends may have changed while a page pushed over this one was shown.
    if (m_pTableView) refreshRows(BuddyDataManager::getInstance()->getFriendList());
    CCNode* container = m_pTableView ? m_pTableView->getContainer() : nullptr;
    if (container && container->getChildrenCount() > 0)
        m_pTableView->runAction(CCTableViewAction::create(0.12f, 0.05f, 1));
}

void FriendListLayer::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

CCSize FriendListLayer::cellSizeForTable(CCTableView*) { return m_rowSize; }

unsigned int FriendListLayer::numberOfCellsInTableView(CCTableView*) { return unsigned(m_friends.size()); }

CCTableViewCell* FriendListLayer::tableCellAtIndex(CCTableView* table, unsigned int index) {
    FriendTableViewCell* cell = dynamic_cast<FriendTableViewCell*>(table->dequeueCell());
    if (!cell) {
        cell = FriendTableViewCell::create();
        if (!cell) return nullptr;
        cell->setImageLoader(&m_imageLoader);
    }
    if (index < m_friends.size()) cell->setBuddyInfo(m_friends[index].get());
    return cell;
}

void FriendListLayer::tableCellTouched(CCTableView*, CCTableViewCell* cell) {
    FriendTableViewCell* row = dynamic_cast<FriendTableViewCell*>(cell);
    if (!row || row->isButtonTouched() || row->getIdx() >= m_friends.size()) return;
    FriendInfoDialog::open(m_friends[row->getIdx()].get());
}

void FriendListLayer::onClickAddFriendBtn(CCObject*) { Notification::post<kOpenFriendSearch>(); }

NotificationHandlers<FriendListLayer> FriendListLayer::notifications() {
    return {on<kFriendsChanged>(&FriendListLayer::onFriendsChanged)};
}

void FriendListLayer::onFriendsChanged(SharedRecords<const BuddyInfo>* friends) {
    if (!m_pTableView || !friends) return;
    refreshRows(friends->entries());
}

// The rows run from the top: the list keeps its distance from the top, so a friend added or gone
// below leaves the rows in sight where they were.
void FriendListLayer::refreshRows(const std::vector<std::shared_ptr<const BuddyInfo>>& friends) {
    m_friends = friends;
    const CCPoint offset = m_pTableView->getContentOffset();
    const float fromTop = offset.y + m_pTableView->getContentSize().height;
    m_pTableView->reloadData();
    const float lowest = m_pTableView->minContainerOffset().y, highest = m_pTableView->maxContainerOffset().y;
    const float y =
        lowest >= highest ? lowest : std::clamp(fromTop - m_pTableView->getContentSize().height, lowest, highest);
    m_pTableView->setContentOffset(CCPoint(offset.x, y), false);
    showFriendCount();
}
