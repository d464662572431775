#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"

class DrawCardInfo;
namespace engine {
class CCDictionary;
class CCInteger;
class CCArray;
class CCLabelTTF;
class CCMenuItem;
class CCScene;
class CCSprite;
namespace extension {
class CCBAnimationManager;
class CCRevolvingDoorNode;
}  // namespace extension
}  // namespace engine

// One card-draw offer: its title and description, its preview cards (turning from four on), the
// prices and left counts of the single and the ten draw and their buttons. A successful draw
// shows each won card in the award scene, one at a time. Back returns to the list where it was.
class ActivityPickCardContent : public BasePage {
public:
    static engine::CCScene* scene();
    static ActivityPickCardContent* create() { return BasePage::create<ActivityPickCardContent>(); }
    ~ActivityPickCardContent() override;

    void onEnter() override;
    void onExit() override;

    void setInfo(DrawCardInfo* info);
    // The left-count text of a draw: "not available" with 0, "unlimited", or the count.
    static std::string leftCountText(int count);

    int getDrawInfoId() const { return m_drawInfoId; }
    engine::CCLabelTTF* getTitle() const { return m_pTitle; }
    engine::CCNode* getPriceNode(int draw) const { return draw == 1 ? m_pPriceNode1 : m_pPriceNode2; }
    engine::extension::CCRevolvingDoorNode* getCardList() const { return m_pCardList; }
    unsigned getPendingAwardCount() const;

private:
    // Hears kCardDrawn.
    void onCardDrawn(engine::CCInteger* first, engine::CCDictionary* second);
    // Hears kCardDrawStatusesApplied.
    void onCardDrawStatusesApplied();
    friend class ListPageSupport;
    ActivityPickCardContent();

    // The preview row, the draw buttons' timelines and the offer the scene was opened with.
    bool onLoaded() override;
    void showPrice(engine::CCNode* node, unsigned currency, unsigned price, int leftCount);
    void showPreview();
    void pickCard(int drawType);
    void onDrawResult(engine::CCObject* code, engine::CCObject* result);
    void showNextAward();

    void onRechargeClicked(engine::CCObject* sender);
    void onBackClicked(engine::CCObject* sender);
    void onPickCard1Clicked(engine::CCObject* sender);
    void onPickCard2Clicked(engine::CCObject* sender);

    engine::CCLabelTTF* m_pTitle = nullptr;
    engine::CCLabelTTF* m_pDesc = nullptr;
    engine::extension::CCRevolvingDoorNode* m_pCardList = nullptr;
    engine::CCNode* m_pPriceNode1 = nullptr;
    engine::CCNode* m_pPriceNode2 = nullptr;
    engine::CCMenuItem* m_pPickCardBtn1 = nullptr;
    engine::CCMenuItem* m_pPickCardBtn2 = nullptr;
    engine::CCSprite* m_pFlagRechargeGift = nullptr;

    int m_drawInfoId = 0;
    DrawCardInfo* m_pInfo = nullptr;
    engine::CCArray* m_pPendingAwards = nullptr;
    CCAsynImageLoader m_imageLoader;
    engine::extension::CCBAnimationManager* m_pButtonAnimation = nullptr;
    float m_listOffset = 0;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<ActivityPickCardContent> notifications();
    NotificationSubscription<ActivityPickCardContent> m_notifications{*this, notifications(),
                                                                      SubscriptionStart::kStopped};
};
