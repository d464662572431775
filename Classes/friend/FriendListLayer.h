#pragma once

#include "BasePage.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"

#include <memory>
#include <vector>

class BuddyInfo;
template <class Record>
class SharedRecords;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCScene;
}  // namespace engine

// The friend page: one row per friend in the order the friends list holds them, the number of
// friends, and the add-friend button that opens the friend search. Touching a row opens the
// friend's information. A change of the list that the server pushes redraws the rows at the same
// scroll position.
class FriendListLayer : public BasePage,
                        public engine::extension::CCTableViewDataSource,
                        public engine::extension::CCTableViewDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/friendlistpage.ccbi"; }

    static engine::CCScene* scene();
    static FriendListLayer* create() { return BasePage::create<FriendListLayer>(); }
    ~FriendListLayer() override;

    void onEnter() override;
    void onExit() override;

    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}

    engine::extension::CCTableView* getTableView() const { return m_pTableView; }

private:
    // Hears kFriendsChanged: the rows and the count of the friends it carries.
    void onFriendsChanged(SharedRecords<const BuddyInfo>* friends);
    friend class ListPageSupport;
    FriendListLayer();

    bool onLoaded() override;

    void createTableView();
    void showFriendCount();
    // The rows of these friends, at the same distance from the top.
    void refreshRows(const std::vector<std::shared_ptr<const BuddyInfo>>& friends);
    void onClickAddFriendBtn(engine::CCObject* sender);

    engine::CCNode* m_pTableViewFrame = nullptr;
    engine::CCMenuItem* m_pTabBtn = nullptr;
    engine::CCLabelTTF* m_pLabelFriendCount = nullptr;
    engine::extension::CCTableView* m_pTableView = nullptr;
    engine::CCSize m_rowSize;
    // The friends the rows show, as the list last stood.
    std::vector<std::shared_ptr<const BuddyInfo>> m_friends;
    CCAsynImageLoader m_imageLoader;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<FriendListLayer> notifications();
    NotificationSubscription<FriendListLayer> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
