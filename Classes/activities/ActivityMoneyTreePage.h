#pragma once

#include "NotificationSubscription.h"

#include "ActivityMenuEntries.h"
#include "BaseActivityPage.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "tools/CCTableViewExtDelegate.h"

class ActivityWaterEffect;
class CCLabelAtlasExt;
class CCTableViewExt;
class CCTimerLabelTTF;
class RoleMoneyTreeInfo;
namespace engine {
class CCDictionary;
class CCInteger;
class CCHtmlTTF;
class CCLabelTTF;
class CCLabelTTFEx;
class CCMenuItem;
}  // namespace engine

// The money tree in the activity hub: the player's own tree or a friend's, its waterings of the
// day, watering, picking the ripe gold, and the list of friends whose trees the player can visit.
class ActivityMoneyTreePage : public BaseActivityPage,
                              public CCTableViewExtDelegate,
                              public engine::extension::CCTableViewDelegate {
public:
    static const int kMaxWaters = 10;
    static const int kBackgroundNumber = ActivityMenuEntries::kMoneyTree;

    static ActivityMoneyTreePage* create() { return BasePage::create<ActivityMoneyTreePage>(); }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}

    void onClickWaterBtn(engine::CCObject* sender);
    void onClickBackBtn(engine::CCObject* sender);
    void onClickPickGoldBtn(engine::CCObject* sender);
    void onClickAddFriendBtn(engine::CCObject* sender);

    uint32_t getShownRoleId() const { return m_nShownRoleId; }
    CCTableViewExt* getFriendTable() const { return m_pFriendTable; }
    CCLabelAtlasExt* getWaterCountLabel() const { return m_pWaterCountLabel; }
    engine::CCMenuItem* getWaterBtn() const { return m_pWaterBtn; }
    engine::CCMenuItem* getPickGoldBtn() const { return m_pPickGoldBtn; }
    engine::CCMenuItem* getBackBtn() const { return m_pBackBtn; }
    engine::CCLabelTTF* getTreeName() const { return m_pLabelTreeName; }

private:
    // Hears kMoneyTreesReported.
    void onMoneyTreesReported();
    // Hears kActivityFinished.
    void onActivityFinished(engine::CCInteger* first);
    // Hears kMoneyTreeWatered.
    void onMoneyTreeWatered(engine::CCDictionary* first);
    friend class ListPageSupport;
    ActivityMoneyTreePage();

    // The layout's watering effect is read with its loader.
    engine::CCNode* readLayout(const char* layout) override;
    // The friends' table, the tree's sprite, and the background loaded under the loading page.
    bool onLoaded() override;
    int rootZOrder() const override { return 10; }
    void createFriendTable();
    void onBackgroundLoaded(const char* name, engine::CCObject* texture);
    void refreshTree();
    void showWaterCount(int count);
    void showTreePicture(int count);
    void showOwnTree(const RoleMoneyTreeInfo& tree);
    void showFriendTree();
    void showReadyToPick();
    void onPickCountdownFinished(engine::CCNode* timer);
    void refreshFriends();
    void onPickGoldResult(engine::CCObject* first);
    void onWaterResult(engine::CCObject* first);

    engine::CCNode* m_pFriendNodeList = nullptr;
    engine::CCHtmlTTF* m_pLabelDesc = nullptr;
    engine::CCLabelTTF* m_pLabelDesc1 = nullptr;
    engine::CCLabelTTF* m_pLabelDesc2 = nullptr;
    CCTimerLabelTTF* m_pLabelTimer = nullptr;
    CCTableViewExt* m_pFriendTable = nullptr;
    CCAsynImageLoader m_imageLoader2;
    CCLabelAtlasExt* m_pWaterCountLabel = nullptr;
    engine::CCLabelTTF* m_pLabelTreeName = nullptr;
    uint32_t m_nShownRoleId = 0;
    engine::CCMenuItem* m_pWaterBtn = nullptr;
    engine::CCMenuItem* m_pPickGoldBtn = nullptr;
    engine::CCMenuItem* m_pBackBtn = nullptr;
    ActivityWaterEffect* m_pWaterEffect = nullptr;
    engine::CCMenuItem* m_pAddFriendBtn = nullptr;
    engine::CCLabelTTFEx* m_pLabelAddFriendDesc = nullptr;
    engine::CCSprite* m_pTreeSprite = nullptr;
    bool m_bTableReloaded = false;

    // What it hears while on the stage.
    static NotificationHandlers<ActivityMoneyTreePage> notifications();
    INotificationSubscription* stageSubscription() override { return &m_notifications; }
    NotificationSubscription<ActivityMoneyTreePage> m_notifications{*this, notifications(),
                                                                    SubscriptionStart::kStopped};
};
