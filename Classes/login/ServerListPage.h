#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "cocoa/CCGeometry.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
struct ServerCfgData;

namespace engine {
class CCInteger;
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// The panel the login page opens over itself to choose a game server: the player's two recent
// servers and the list of every server, two a row. Choosing one shows it on the login page; a tap
// outside the panel closes it without a change.
class ServerListPage : public BasePage, public CCTableViewExtDelegate {
public:
    static constexpr int kRootZOrder = 10;
    static constexpr int kPanelTag = 1;

    static ServerListPage* create() { return BasePage::create<ServerListPage>(); }
    ~ServerListPage() override;

    // Shows a server in an entry (name, sign, button tagged with its id); null empties the entry.
    static void showServerEntry(const ServerCfgData* server, engine::CCLabelTTF* label, engine::CCSprite* sign,
                                engine::CCMenuItem* button);

    void refresh();

    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    CCTableViewExt* getTableView() const { return m_pTableViewExt; }
    engine::CCLabelTTF* getRecentLabel(int slot) const {
        return slot == 0 ? m_pLabelRecentServer1 : m_pLabelRecentServer2;
    }
    engine::CCMenuItem* getRecentButton(int slot) const {
        return slot == 0 ? m_pRecentServerBtn1 : m_pRecentServerBtn2;
    }
    engine::CCSprite* getRecentSign(int slot) const {
        return slot == 0 ? m_pSpriteRecentServerState1 : m_pSpriteRecentServerState2;
    }

private:
    // Hears kServerChosen.
    void onServerChosen(engine::CCInteger* id);
    friend class ListPageSupport;
    ServerListPage();

    bool onLoaded() override;
    int rootZOrder() const override { return kRootZOrder; }
    void onClickServerBtn(engine::CCObject* sender);
    void chooseServer(int id);
    void centreLoneEntry();
    void close() override;
    // Escape closes the panel without a change, as a tap outside it does.
    bool closeByKey() override;
    bool outsideFrame(engine::CCTouch* touch) const;

    engine::CCRect m_frame;
    CCTableViewExt* m_pTableViewExt = nullptr;
    engine::CCLabelTTF* m_pLabelRecentServer1 = nullptr;
    engine::CCLabelTTF* m_pLabelRecentServer2 = nullptr;
    engine::CCSprite* m_pSpriteRecentServerState1 = nullptr;
    engine::CCSprite* m_pSpriteRecentServerState2 = nullptr;
    engine::CCMenuItem* m_pRecentServerBtn1 = nullptr;
    engine::CCMenuItem* m_pRecentServerBtn2 = nullptr;

    // What it hears, for its life.
    static NotificationHandlers<ServerListPage> notifications();
    NotificationSubscription<ServerListPage> m_notifications{*this, notifications()};
};
