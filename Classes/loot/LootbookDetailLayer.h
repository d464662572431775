#pragma once

#include <vector>

#include "FreewarControls.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "NotificationSubscription.h"
#include "BasePage.h"
#include "tools/CCAsynImageLoader.h"

class CCTableViewMenu;
class CCTimerLabelTTF;
class LootbookTableViewCell;
namespace engine {
class CCInteger;
class CCDictionary;
class CCMenuItem;
}  // namespace engine

// The loot scene's book list: every loot book with its pieces and compound state, and the
// war-free shield controls. A piece slot opens the piece's information; choosing to loot it
// posts 1167 and the scene shows the players who hold it. The layer observes from construction
// to destruction, so it hears notifications also while the player list is shown.
class LootbookDetailLayer : public BasePage,
                            public engine::extension::CCTableViewDataSource,
                            public engine::extension::CCTableViewDelegate {
public:
    static LootbookDetailLayer* create() { return BasePage::create<LootbookDetailLayer>(); }
    ~LootbookDetailLayer() override;

    // The loot books: equipment of type 4 that is its own compound code, in ascending id order.
    static std::vector<unsigned> collectBooks();

    void onEnter() override;
    void onExit() override;

    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}
    void tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell*) override {}

    void onBookClick(engine::CCObject* sender);
    void onPieceChosen(engine::CCObject* sender);
    void onFreeWarClick(engine::CCObject* sender);
    void onClickFreewarStateBtn(engine::CCObject* sender);
    void onBackHomeClick(engine::CCObject* sender);
    void onShieldTimerEnd(engine::CCNode* sender);

    engine::extension::CCTableView* getTableView() const { return m_pTableView; }
    const std::vector<unsigned>& getBooks() const { return m_books; }
    LootbookTableViewCell* rowAt(unsigned index) const;

private:
    // Hears kSynthesisStarted.
    void onSynthesisStarted();
    // Hears kSynthesisEnded.
    void onSynthesisEnded();
    // Hears kFightAgain.
    void onFightAgain();
    // Hears kRemainingDurations.
    void onRemainingDurations(engine::CCDictionary* first);
    // Hears kItemUsed.
    void onItemUsed(engine::CCInteger*, engine::CCInteger* second);
    friend class ListPageSupport;
    LootbookDetailLayer();

    bool onLoaded() override;
    void createTableView();
    LootbookTableViewCell* loadBookCell();

    engine::CCNode* m_pTableViewFrame = nullptr;
    CCTimerLabelTTF* m_pLabelTimer = nullptr;
    engine::CCMenuItem* m_pFreeWarBtn = nullptr;
    engine::CCMenuItem* m_pFreeWarStateBtn = nullptr;
    engine::extension::CCTableView* m_pTableView = nullptr;
    // The menu of the row read last (the rows are read with the page as their owner): it takes
    // touches inside the table only.
    CCTableViewMenu* m_pRowMenu = nullptr;
    engine::CCSize m_cellSize;
    LootbookTableViewCell* m_pTemplateRow = nullptr;
    std::vector<unsigned> m_books;
    int m_pieceId = 0;
    CCAsynImageLoader m_imageLoader;
    FreewarControls m_shield;

    // What it hears, for its life.
    static NotificationHandlers<LootbookDetailLayer> notifications();
    NotificationSubscription<LootbookDetailLayer> m_notifications{*this, notifications()};
};
