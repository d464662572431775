#pragma once

#include "NotificationSubscription.h"
#include "cocoa/CCGeometry.h"

#include <cstddef>
#include "BasePage.h"

class CCTabMenu;
class MapData;
class ZintTableView;
namespace engine {
class CCArray;
class CCDictionary;
class CCLabelTTF;
class CCMenuItem;
class CCScene;
class CCSprite;
}  // namespace engine

// The list of maps, three to a row: the task maps of the campaign (a MapData handed over as the
// scene's first object), or the normal or the elite copies under two tabs with their resets left
// and the reset button. Tapping an open entry posts the list's notification with the entry's id.
class MapScene : public BasePage {
public:
    enum Mode { kTaskMaps = 0, kNormalCopies = 1, kEliteCopies = 2 };
    static const char* layoutFile() { return "ui_ccb/map_listpage.ccbi"; }
    static const char* itemFile() { return "ui_ccb/map_listitem.ccbi"; }
    // Root children and entry children found by tag.
    static const int kTableContainerTag = 2, kRowSizeTag = 3, kTitleTag = 4;
    static const int kCompleteMarkTag = 1000, kNameTag = 3, kDecorationTag = 1, kIconTag = 10;
    // The tabs' tags: the copy mode each opens.
    static const int kNormalTabTag = 1, kEliteTabTag = 2;
    static const int kNormalTabLevel = 50;

    static MapScene* create() { return BasePage::create<MapScene>(); }
    static engine::CCScene* scene();
    // Appends the campaign's maps to the list, open where the player has reached them.
    static void fillTaskMapData(MapData* data);
    ~MapScene() override;

    int getMode() const { return m_nMode; }
    engine::CCArray* getRows() const { return m_pRows; }
    // The entry of an id; null for none.
    engine::CCMenuItem* entryOf(int id) const;
    engine::CCMenuItem* getTabBtn1() const { return m_pTabBtn1; }
    engine::CCMenuItem* getTabBtn2() const { return m_pTabBtn2; }
    CCTabMenu* getTabMenu() const { return m_pTabMenu; }
    engine::CCLabelTTF* getCopyDesc() const { return m_pLabelCopyDesc; }
    engine::CCSprite* getResetFlag() const { return m_pSpriteFlag; }

    void onClickMapItem(engine::CCObject* sender);
    void onClickBackBtn(engine::CCObject* sender);
    void onClickResetBtn(engine::CCObject* sender);
    void onClickTabBtn(engine::CCObject* sender);

private:
    friend class ListPageSupport;
    MapScene();

    bool onLoaded() override;

    void startResetFlag();
    void openTab();
    void showMapData(MapData* data);
    void buildRows(const engine::CCSize& rowSize, MapData* data);
    engine::CCMenuItem* buildEntry(const MapData* data, size_t index, const engine::CCSize& rowSize,
                                   engine::CCSprite* templateRoot);
    void buildTable(engine::CCNode* container, const engine::CCSize& rowSize);
    void refreshEntries(MapData* data);
    void showResetCount();
    bool tabHasCompletedTask() const;
    int tabRemainingResets() const;
    static int roleLevel();

    engine::CCArray* m_pRows = nullptr;
    engine::CCDictionary* m_pEntriesById = nullptr;
    int m_nMode = kEliteCopies;
    int m_nNotifyId = 0;
    ZintTableView* m_pTableView = nullptr;
    engine::CCSprite* m_pSpriteFlag = nullptr;
    engine::CCNode* m_pTabMenuNode = nullptr;
    engine::CCMenuItem* m_pTabBtn1 = nullptr;
    engine::CCMenuItem* m_pTabBtn2 = nullptr;
    engine::CCMenuItem* m_pBackBtn = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    engine::CCLabelTTF* m_pLabelCopyDesc = nullptr;
    CCTabMenu* m_pTabMenu = nullptr;
    // A new list of the copies of a mode, for the caller to release.
    static MapData* listOf(int mode);
    void onListLoaded(int mode);
    void onListReset(int mode);

    // What it hears, from its layout's binding until it goes.
    static NotificationHandlers<MapScene> notifications();
    NotificationSubscription<MapScene> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
