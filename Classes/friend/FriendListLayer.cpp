#include "FriendListLayer.h"

#include "BuddyDataManager.h"
#include "FriendInfoDialog.h"
#include "FriendTableViewCell.h"
#include "ListPageSupport.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCTableViewAction.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kOwner = "FriendListLayer";
const char* const kSheet = "ui_friend.plist";
const float kRowGap = 10;

}  // namespace

CCScene* FriendListLayer::scene() { return ListPageSupport::scene<FriendListLayer>("FriendListLayer"); }

FriendListLayer* FriendListLayer::create() { return ListPageSupport::create<FriendListLayer>(); }

FriendListLayer::~FriendListLayer() {
    CC_SAFE_RELEASE(m_pTableViewFrame);
    CC_SAFE_RELEASE(m_pTabBtn);
    CC_SAFE_RELEASE(m_pLabelFriendCount);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

bool FriendListLayer::init() {
    if (!CCLayer::init()) return false;
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !m_pTableViewFrame || !m_pTabBtn || !m_pLabelFriendCount) {
        CCLog("FriendListLayer: %s cannot be read or lacks a member", layoutFile());
        return false;
    }
    addChild(root);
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
    showFriendCount();
    m_pTableView->setDelegate(this);
    m_pTableView->reloadData();
}

void FriendListLayer::showFriendCount() {
    m_pLabelFriendCount->setString(std::to_string(BuddyDataManager::getInstance()->getBuddyCount()).c_str());
}

void FriendListLayer::onEnter() {
    CCLayer::onEnter();
    NotificationManager::getInstance()->addObserver(this, {kFriendsChanged});
    // The friends may have changed while a page pushed over this one was shown.
    if (m_pTableView) refreshRows();
    CCNode* container = m_pTableView ? m_pTableView->getContainer() : nullptr;
    if (container && container->getChildrenCount() > 0)
        m_pTableView->runAction(CCTableViewAction::create(0.12f, 0.05f, 1));
}

void FriendListLayer::onExit() {
    CCLayer::onExit();
    NotificationManager::getInstance()->removeObserver(this);
}

CCSize FriendListLayer::cellSizeForTable(CCTableView*) { return m_rowSize; }

unsigned int FriendListLayer::numberOfCellsInTableView(CCTableView*) {
    return unsigned(BuddyDataManager::getInstance()->getBuddyCount());
}

CCTableViewCell* FriendListLayer::tableCellAtIndex(CCTableView* table, unsigned int index) {
    FriendTableViewCell* cell = dynamic_cast<FriendTableViewCell*>(table->dequeueCell());
    if (!cell) {
        cell = FriendTableViewCell::create();
        if (!cell) return nullptr;
        cell->setImageLoader(&m_imageLoader);
    }
    // An index past the end (the list shrank meanwhile) keeps the row's previous content.
    if (BuddyDataManager::Entry buddy = BuddyDataManager::getInstance()->getBuddyAt(index))
        cell->setBuddyInfo(buddy.get());
    return cell;
}

void FriendListLayer::tableCellTouched(CCTableView*, CCTableViewCell* cell) {
    FriendTableViewCell* row = dynamic_cast<FriendTableViewCell*>(cell);
    if (!row || row->isButtonTouched()) return;
    FriendInfoDialog::open(BuddyDataManager::getInstance()->getBuddyAt(row->getIdx()).get());
}

bool FriendListLayer::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    if (name == "m_pTableViewFrame") return bindCCBMember(m_pTableViewFrame, node, kOwner, memberName);
    if (name == "m_pTabBtn") return bindCCBMember(m_pTabBtn, node, kOwner, memberName);
    if (name == "m_pLabelFriendCount") return bindCCBMember(m_pLabelFriendCount, node, kOwner, memberName);
    return false;
}

SEL_MenuHandler FriendListLayer::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name && std::string(name) == "onClickAddFriendBtn")
        return menu_selector(FriendListLayer::onClickAddFriendBtn);
    return nullptr;
}

void FriendListLayer::onClickAddFriendBtn(CCObject*) {
    NotificationManager::getInstance()->postNotification(kOpenFriendSearch);
}

void FriendListLayer::onNotification(NotificationMsg* message) {
    if (message->id != kFriendsChanged || !m_pTableView) return;
    refreshRows();
}

void FriendListLayer::refreshRows() {
    const CCPoint offset = m_pTableView->getContentOffset();
    m_pTableView->reloadData();
    m_pTableView->setContentOffset(offset, false);
    showFriendCount();
}
