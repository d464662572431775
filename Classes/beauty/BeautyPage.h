#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class BeautyInfoPage;
class BeautyTableView;
namespace engine {
class CCInteger;
class CCMenuItem;
class CCScene;
class CCSprite;
}  // namespace engine

// The beauty collection: eight beauties (name ids 1 to 8) one per screen in a paged list, the
// information page over it showing the beauty of the current page, arrows and swipes to turn the
// page, and the reactions to opening, playing with, levelling up and loving a beauty.
class BeautyPage : public BasePage, public CCTableViewExtDelegate {
public:
    static const int kBeautyCount = 8;

    static engine::CCScene* scene();
    static BeautyPage* create() { return BasePage::create<BeautyPage>(); }
    ~BeautyPage() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    int getCurrentPage() const { return m_currentPage; }
    BeautyTableView* getTableView() const { return m_pTableView; }
    BeautyInfoPage* getInfoPage() const { return m_pInfoPage; }
    engine::CCMenuItem* getLeftButton() const { return m_pLeftBtn; }
    engine::CCMenuItem* getRightButton() const { return m_pRightBtn; }
    engine::CCSprite* getBackground() const { return m_SpriteBG; }

private:
    // Hears kBeautiesChanged.
    void onBeautiesChanged();
    // Hears kBeautyPlayed.
    void onBeautyPlayed();
    // Hears kBeautyOpened.
    void onBeautyOpened(engine::CCInteger* first);
    // Hears kBeautyNotYetOpen.
    void onBeautyNotYetOpen(engine::CCInteger* first);
    // Hears kBeautyPageChanged.
    void onBeautyPageChanged(engine::CCInteger* first);
    // Hears kBeautyLoved.
    void onBeautyLoved(engine::CCInteger* first);
    // Hears kBeautyLevelledUp.
    void onBeautyLevelledUp(engine::CCInteger* first);
    friend class ListPageSupport;
    BeautyPage();

    // The list is read with its own loader.
    engine::CCNode* readLayout(const char* layout) override;
    // The list's cells, the background and the information page over the list.
    bool onLoaded() override;
    void showBeauties();
    void turnPage(int delta);
    void endPageTurn();
    void offerOpen(int rowId);
    void confirmOpen(engine::CCObject* sender);
    void loveEffect();
    void endLoveEffect();
    // Hears kItemPurchased.
    void onPurchaseResult(engine::CCInteger* result, engine::CCInteger* itemId);

    void onClickLeftBtn(engine::CCObject* sender);
    void onClickRightBtn(engine::CCObject* sender);

    BeautyTableView* m_pTableView = nullptr;
    engine::CCSprite* m_SpriteBG = nullptr;
    engine::CCMenuItem* m_pLeftBtn = nullptr;
    engine::CCMenuItem* m_pRightBtn = nullptr;
    BeautyInfoPage* m_pInfoPage = nullptr;
    int m_currentPage = 1;
    int m_pendingOpenRow = 0;
    CCAsynImageLoader m_imageLoader;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<BeautyPage> notifications();
    NotificationSubscription<BeautyPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
