#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"

class CCTimerLabelTTF;
class DrawTurnTableInfo;
class HappyTableManager;
class HeldItems;
class TurnTableAwardInfo;
namespace engine {
class CCInteger;
class CCLabelTTF;
class CCMenu;
class CCMenuItem;
class CCScene;
class CCSprite;
}  // namespace engine

// The rotary table: eight award cells of the normal or the honour table, three draw buttons that
// spend tickets, the refresh, the ticket count, score and point, and the countdown to the end.
// A draw runs a light round the cells to each awarded cell in turn, tips each award and ends with
// a summary; a tap skips straight to the summary.
class HappyRotaryTablePage : public BasePage {
public:
    static const int kCellCount = 8;
    static const int kTicketItem = 3011;

    static engine::CCScene* scene();
    static HappyRotaryTablePage* create() { return BasePage::create<HappyRotaryTablePage>(); }
    ~HappyRotaryTablePage() override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    // The tickets a draw of the type (1, 2 or 3) takes from the table of the type (1 normal, 2 honour).
    static unsigned ticketsNeeded(int tableType, int drawType);
    // The steps a spin takes to land on the cell (1 to 8): four rounds, then up to the cell.
    static int stepsToLand(int targetIndex);

    int getTableType() const { return m_tableType; }
    bool isSpinning() const { return m_spinning; }
    int getLightIndex() const { return m_lightIndex; }
    engine::CCMenuItem* getCell(int index) const { return m_pBtns[index]; }
    engine::CCLabelTTF* getCellName(int index) const { return m_itemNames[index]; }
    engine::CCSprite* getLight() const { return m_pSpriteLight; }
    engine::CCSprite* getPrompt() const { return m_pSpritePrompt; }
    engine::CCLabelTTF* getTicketLabel() const;
    engine::CCLabelTTF* getScoreLabel() const { return m_pLabelHappyMoney; }
    engine::CCLabelTTF* getPointLabel() const { return m_pLabelHappyScore; }
    engine::CCLabelTTF* getDescLabel() const { return m_pLabelDesc; }
    CCTimerLabelTTF* getRemainTimeLabel() const { return m_pLabelRemainTime; }

private:
    // Hears kItemPurchased.
    void onItemPurchased(engine::CCInteger* first, engine::CCInteger* second);
    // Hears kItemUsed: the tickets among the items it carries.
    void onItemUsed(engine::CCInteger* result, engine::CCInteger* item, HeldItems* items);
    // Hears kItemsChanged: the tickets among the items it carries.
    void onItemsChanged(HeldItems* items);
    // Hears kRotaryTableChanged.
    void onRotaryTableChanged();
    // Hears kRotaryTableDrawn: the draw, the money and the points of the table it carries.
    void onRotaryTableDrawn(HappyTableManager* table);
    friend class ListPageSupport;
    HappyRotaryTablePage();

    // The light leaves the layout until a draw runs it; the page takes touches to skip a draw.
    bool onLoaded() override;
    void showTable(int type);
    void refreshTicketCount(const HeldItems& items);
    void refreshTable();
    void fillCell(unsigned awardId);
    using engine::CCLayer::draw;
    void draw(int drawType);
    void startDraw(DrawTurnTableInfo& draw);
    void setSpinning(bool on);
    void spinTick(float dt);
    void land();
    void spinNext();
    void finishDraw();
    void showDrawSummary();
    void onPurchaseResult(engine::CCInteger* result, engine::CCInteger* itemId);
    void moveLightTo(int index);
    void openTicketShop();

    void onClickRankBtn(engine::CCObject* sender);
    void onClickShopBtn(engine::CCObject* sender);
    void onClickNormalBtn(engine::CCObject* sender);
    void onClickHonorBtn(engine::CCObject* sender);
    void onClickBuyBtn(engine::CCObject* sender);
    void onClickRefreshBtn(engine::CCObject* sender);
    void onClickRotateBtn(engine::CCObject* sender);
    void onClickRotateBtn1(engine::CCObject* sender);
    void onClickRotateBtn2(engine::CCObject* sender);
    void onClickCellBtn(engine::CCObject* sender);
    void onClickBackBtn(engine::CCObject* sender);
    void onClickHelpBtn(engine::CCObject* sender);

    CCTimerLabelTTF* m_pLabelLeftTime = nullptr;
    engine::CCLabelTTF* m_pLabelHappyMoney = nullptr;
    engine::CCLabelTTF* m_pLabelHappyScore = nullptr;
    engine::CCMenuItem* m_pBtns[kCellCount] = {};
    engine::CCLabelTTF* m_itemNames[kCellCount] = {};
    engine::CCSprite* m_pSpriteLight = nullptr;
    engine::CCSprite* m_pNormalTitle = nullptr;
    engine::CCSprite* m_pHonorTitle = nullptr;
    engine::CCMenuItem* m_pNormalArrowBtn = nullptr;
    engine::CCMenuItem* m_pHonorArrowBtn = nullptr;
    engine::CCSprite* m_pSpriteBG = nullptr;
    engine::CCSprite* m_pSpritePrompt = nullptr;
    engine::CCMenu* m_pMenu = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    CCTimerLabelTTF* m_pLabelRemainTime = nullptr;

    int m_tableType = 1;
    CCAsynImageLoader m_imageLoader;
    bool m_spinning = false;
    int m_lightIndex = 0;
    int m_targetIndex = 0;
    int m_stepCount = 0;
    const TurnTableAwardInfo* m_currentAward = nullptr;
    bool m_touchLock = false;
    int m_savedTouchPriority = 0;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<HappyRotaryTablePage> notifications();
    NotificationSubscription<HappyRotaryTablePage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
