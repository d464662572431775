#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"

struct BeautyCfg;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// The layer over the beauty list that describes the beauty of the current page: stars, level,
// attack, defence and buff, her chat bubble, two panels that slide aside, and the buttons back
// home, to the rules and to the ranking. It shows the tips after a level-up (1377) and a love (1375).
class BeautyInfoPage : public BasePage {
public:
    static const int kStarCount = 10;

    // Null when the layout cannot be read or lacks a member.
    static BeautyInfoPage* create() { return BasePage::create<BeautyInfoPage>(); }

    void onEnter() override;
    void onExit() override;

    void showBeauty(int nameId);
    void flashStar(int star);
    void flashLevel();
    void showTalk(bool play);
    // Which of the ten star children show for a star count: stars 6 to 10 take the places of 1 to 5.
    static bool isStarShown(int tag, int star);

    engine::CCNode* getStarList() const { return m_pStarList; }
    engine::CCLabelTTF* getLevelLabel() const { return m_pLabelLevel; }
    engine::CCLabelTTF* getAttackLabel() const { return m_pLabelAttack; }
    engine::CCLabelTTF* getDefenceLabel() const { return m_pLabelDefence; }
    engine::CCLabelTTF* getBuffValueLabel() const { return m_pLabelBuffValue; }
    engine::CCLabelTTF* getChatLabel() const { return m_pLabelChat; }
    engine::CCSprite* getBubble() const { return m_pSpriteBubble; }
    engine::CCNode* getInfoPanel() const { return m_pInfoPanel; }
    bool isInfoPanelInPlace() const { return m_infoInPlace; }

private:
    friend class ListPageSupport;
    BeautyInfoPage();

    // The two lightings start hidden.
    bool onLoaded() override;
    // The row, level and star the page shows for the beauty of that name id.
    const BeautyCfg* beautyState(int nameId, int& level, int& star) const;
    void slidePanel(engine::CCObject* sender, engine::CCNode* panel, bool& inPlace);
    void enableButton(engine::CCNode* button);
    void flashLightings();
    void showLevelupTip(int nameId);
    void showLoveTip(int nameId);

    void onClickInfoBtn(engine::CCObject* sender);
    void onClickAttrBtn(engine::CCObject* sender);
    void onClickBackBtn(engine::CCObject* sender);
    void onClickHelpBtn(engine::CCObject* sender);
    void onClickRankBtn(engine::CCObject* sender);

    engine::CCNode* m_pInfoPanel = nullptr;
    engine::CCNode* m_pAttrPanel = nullptr;
    engine::CCLabelTTF* m_pLabelAttack = nullptr;
    engine::CCLabelTTF* m_pLabelDefence = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCLabelTTF* m_pLabelBuffValue = nullptr;
    engine::CCSprite* m_pSpriteBuffType = nullptr;
    engine::CCNode* m_pStarList = nullptr;
    engine::CCSprite* m_pSpriteBubble = nullptr;
    engine::CCLabelTTF* m_pLabelChat = nullptr;
    engine::CCMenuItem* m_pInfoBtn = nullptr;
    engine::CCMenuItem* m_pAttrBtn = nullptr;
    engine::CCSprite* m_pSpriteLighting1 = nullptr;
    engine::CCSprite* m_pSpriteLighting2 = nullptr;
    bool m_infoInPlace = true;
    bool m_attrInPlace = true;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<BeautyInfoPage> notifications();
    NotificationSubscription<BeautyInfoPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
