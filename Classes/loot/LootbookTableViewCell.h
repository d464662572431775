#pragma once

#include <cstdint>
#include <vector>

#include "LayoutOwner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "CCBReader/CCNodeLoader.h"
#include "NotificationSubscription.h"
#include "GUI/CCScrollView/CCTableViewCell.h"

class CCAsynImageLoader;
class CCTimerLabelTTF;
class ConfirmDialog;
class GameItemCfg;
class LootDataManager;
struct EquipmentCfg;
namespace engine {
class CCInteger;
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One loot book of the book list: its title, picture and copies held, up to six piece slots with
// the held counts, and the compound controls of its state (idle, compounding with a count-down,
// finished). It observes the compound notifications from construction to destruction.
class LootbookTableViewCell : public LayoutOwner<LootbookTableViewCell, engine::extension::CCTableViewCell> {
public:
    static constexpr int kSlotCount = 6;
    static constexpr int kPieceIconTag = 100;
    static constexpr int kQuickFinishGold = 20;

    static LootbookTableViewCell* create();
    ~LootbookTableViewCell() override;

    // The pieces of a book: the item configurations whose value is the book's id, in table order.
    static std::vector<const GameItemCfg*> piecesOf(int bookId);
    // Whether every piece of the book is held at least once (true for a book without pieces).
    static bool holdsAllPieces(int bookId);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void setBook(const EquipmentCfg* book);
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }
    // Every member is bound once the layout is read; each one missing is logged with the layout.
    bool allBound(const char* layout) const { return members().allBound(layout); }

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void setPiece(int index, int itemId);
    void refreshCompoundState();
    bool hasAllPieces() const;

    void onClickCompositeBtn(engine::CCObject* sender);
    void onClickGetBookBtn(engine::CCObject* sender);
    void onClickQuickReceiveBtn(engine::CCObject* sender);
    void onQuickReceiveConfirmed(engine::CCObject* sender);
    void onCompoundTimerEnd(engine::CCNode* sender);

    const EquipmentCfg* getBook() const { return m_pBook; }
    engine::CCMenuItem* getPieceButton(int index) const { return m_pBookBtnArr[index]; }
    engine::CCLabelTTF* getPieceCount(int index) const { return m_pLabelBookAmountArr[index]; }
    engine::CCMenuItem* getCompositeButton() const { return m_pCompositeBtn; }
    engine::CCMenuItem* getGetBookButton() const { return m_pGetBookBtn; }
    engine::CCMenuItem* getQuickReceiveButton() const { return m_pQuickReceiveBtn; }
    CCTimerLabelTTF* getTimer() const { return m_pTimerLabelTTF; }

private:
    // Hears kSynthesesChanged: the book's synthesis as the syntheses it carries hold it.
    void onSynthesesChanged(LootDataManager* syntheses);
    void showCompoundState(const LootDataManager& syntheses);
    // Hears kSynthesisStarted.
    void onSynthesisStarted(engine::CCInteger* book);
    LootbookTableViewCell();
    void showFinished();
    void sendEndSynthesis(bool rapid);

    engine::CCLabelTTF* m_pLabelTitle = nullptr;
    engine::CCSprite* m_pSpriteBook = nullptr;
    engine::CCLabelTTF* m_pLabelBookName = nullptr;
    engine::CCLabelTTF* m_pLabelBookAmount = nullptr;
    engine::CCMenuItem* m_pBookBtnArr[kSlotCount] = {};
    engine::CCLabelTTF* m_pLabelBookAmountArr[kSlotCount] = {};
    engine::CCMenuItem* m_pCompositeBtn = nullptr;
    engine::CCMenuItem* m_pGetBookBtn = nullptr;
    engine::CCMenuItem* m_pQuickReceiveBtn = nullptr;
    CCTimerLabelTTF* m_pTimerLabelTTF = nullptr;
    engine::CCLabelTTF* m_pLabelCompositing = nullptr;
    engine::CCLabelTTF* m_pLabelCompositeFinish = nullptr;
    const EquipmentCfg* m_pBook = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    uint32_t m_compoundId = 0;
    ConfirmDialog* m_pQuickReceiveDialog = nullptr;

    // What it hears, for its life.
    static NotificationHandlers<LootbookTableViewCell> notifications();
    NotificationSubscription<LootbookTableViewCell> m_notifications{*this, notifications()};
};

// Scene-file class "LootbookTableViewCell".
class LootbookTableViewCellLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(LootbookTableViewCellLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return LootbookTableViewCell::create();
    }
};
