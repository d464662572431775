#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewItem.h"

class BeautyInfo;
class HeldItems;
class TipsNum;
struct BeautyCfg;
namespace engine {
class CCInteger;
class CCLabelTTF;
class CCMenuItem;
class CCParticleSystemQuad;
class CCSprite;
}  // namespace engine

// One full-screen row of the beauty page: row i shows the beauty of name id i + 1, open (play,
// level-up and love with the counts of the items they use and two badges) or locked (unlock level,
// open condition and the open button). It sends the beauty requests and plays their effects.
class BeautyCell : public LayoutOwner<BeautyCell, CCTableViewItem> {
public:
    BeautyCell();
    static const int kFlowerItem = 301;
    static const int kCandleItem = 302;

    ~BeautyCell() override;

    void onEnter() override;
    void onExit() override;
    void updateItem(CCTableViewExt* table, unsigned int index) override;

    // Plays left today: the role level's plays, one per beauty held and the bought ones, less those made.
    static int playsLeft();
    // The love badge shows for a beauty not yet loved, below ten stars, at her row's top level.
    static bool canLove(const BeautyInfo* beauty);

    int getNameId() const { return m_nameId; }
    TipsNum* getPlaysBadge() const { return m_pPlaysBadge; }
    TipsNum* getLoveBadge() const { return m_pLoveBadge; }
    engine::CCNode* getOpenNode() const { return m_pOpenNode; }
    engine::CCNode* getLockNode() const { return m_pLockNode; }
    engine::CCLabelTTF* getFlowerLabel() const { return m_pLabelFlower; }
    engine::CCLabelTTF* getCandleLabel() const { return m_pLabelCandle; }
    engine::CCLabelTTF* getConditionLabel1() const { return m_pLabelCondition1; }
    engine::CCLabelTTF* getConditionLabel2() const { return m_pLabelCondition2; }
    engine::CCNode* getBeautyNode() const { return m_pBeautyNode; }
    engine::CCMenuItem* getLevelupButton() const { return m_pLevelupBtn; }

private:
    // Hears kBeautyOpened and kBeautyLevelledUp: this cell's beauty shown opened, with the level-up's
    // effect after a level-up; another beauty's leaves it.
    void showOpened(engine::CCInteger* nameId, bool levelledUp);
    void makeBadges();
    void showOpenBeauty(BeautyInfo* beauty);
    void showLockedBeauty(BeautyCfg* row);
    void showPictures(const BeautyCfg* row);
    // The flowers and candles among those items, against what the shown beauty asks.
    void refreshItemCounts(const HeldItems& items);
    void refreshBadges();
    // The stored beauty of the shown name id, looked up again.
    BeautyInfo* currentBeauty() const;
    // One of the play sounds, unless in the alternative edition.
    void playBeautySound();
    void playEffect();
    void levelupEffect();
    void endLevelupEffect();
    void loveReaction();

    void onClickPlayBtn(engine::CCObject* sender);
    void onClickLevelupBtn(engine::CCObject* sender);
    void onClickLoveBtn(engine::CCObject* sender);
    void onClickOpenBtn(engine::CCObject* sender);
    // The use-item dialog's answers: more plays (item 3008), a further love (item 3007).
    void useExtraPlaysItem(engine::CCObject* sender);
    void useLoveExtraItem(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelFlower = nullptr;
    engine::CCLabelTTF* m_pLabelCandle = nullptr;
    engine::CCSprite* m_pSpriteBeauty = nullptr;
    engine::CCSprite* m_pSpriteClothes = nullptr;
    engine::CCSprite* m_pSpriteClothes1 = nullptr;
    engine::CCNode* m_pOpenNode = nullptr;
    engine::CCNode* m_pLockNode = nullptr;
    engine::CCLabelTTF* m_pLabelCondition1 = nullptr;
    engine::CCLabelTTF* m_pLabelCondition2 = nullptr;
    engine::CCSprite* m_pSpriteTitle = nullptr;
    engine::CCLabelTTF* m_pLabelPos1 = nullptr;
    engine::CCLabelTTF* m_pLabelPos2 = nullptr;
    engine::CCNode* m_pBeautyNode = nullptr;
    engine::CCParticleSystemQuad* m_pParticleSystem = nullptr;
    engine::CCMenuItem* m_pLevelupBtn = nullptr;

    bool m_open = false;
    BeautyCfg* m_pLockedRow = nullptr;
    int m_nameId = 0;
    TipsNum* m_pPlaysBadge = nullptr;
    TipsNum* m_pLoveBadge = nullptr;
    CCAsynImageLoader m_imageLoader;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<BeautyCell> notifications();
    NotificationSubscription<BeautyCell> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
