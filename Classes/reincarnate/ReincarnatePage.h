#pragma once

#include "BasePage.h"
#include "CCBReader/CCBAnimationManagerDelegate.h"
#include "NotificationSubscription.h"
#include "cocoa/CCGeometry.h"
#include "tools/CCAsynImageLoader.h"

class CardInfo;
class GameItemCfg;
struct CardCfg;
struct SkillCfg;
namespace engine {
class CCInteger;
class CCDictionary;
class CCLabelTTF;
class CCMenu;
class CCMenuItem;
class CCScene;
class CCSprite;
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// The reincarnate page: a card at its maximum level before (left) and after (right), the two ways
// to pay (reincarnation items or copies of the card), and the request that turns a knight into its
// next form, a piece of equipment into its compound, or god-reincarnates a knight. The reply plays
// the material's timeline, then shows the new card.
class ReincarnatePage : public BasePage, public engine::extension::CCBAnimationManagerDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/reincarnatepage.ccbi"; }
    enum { kTabItemIndexItem, kTabItemIndexCard, kTabCount };

    static ReincarnatePage* create() { return BasePage::create<ReincarnatePage>(); }
    static engine::CCScene* scene();
    ~ReincarnatePage() override;

    void onEnter() override;
    void onExit() override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject*, const char*) override { return nullptr; }
    void completedAnimationSequenceNamed(const char* name) override;

    // Shows the card before reincarnation (showResult false) or as it came out (true); none clears.
    void setCard(CardInfo* card, bool showResult);

    int getType() const { return m_nType; }
    int getCardId() const { return m_nCardId; }
    bool isGodMode() const { return m_bGodMode; }
    CardInfo* getTarget() const { return m_pTarget; }
    engine::CCNode* getInfoNode(bool after) const { return after ? m_pNextInfoNode : m_pPreInfoNode; }
    engine::CCNode* getMaterial(int index) const { return m_pMaterals[index]; }
    engine::CCMenuItem* getTab(int index) const { return m_pMaterialBtn[index]; }
    engine::CCMenu* getMaterialMenu() const { return m_pMaterialMenu; }
    engine::CCNode* getSeperator() const { return m_pSeperator; }
    engine::CCLabelTTF* getDescSkill() const { return m_pDescSkill; }
    engine::CCLabelTTF* getComment() const { return m_pComment; }
    engine::CCSprite* getButtonText() const { return m_pBtnText; }
    engine::CCSprite* getSelectWord(bool knight) const { return knight ? m_pSelectHeroWord : m_pSelectEquipWord; }
    engine::CCNode* getCardFrame(bool after, bool god) const;
    // The card picture node inside an info node's holder.
    engine::CCNode* cardPicture(bool after) const;

private:
    // Hears kReincarnated, kCardsCompounded.
    void onReincarnated(engine::CCInteger* first, engine::CCDictionary* second);
    // Hears kRefreshShown.
    void onRefreshShown();
    friend class ListPageSupport;
    ReincarnatePage();

    bool onLoaded() override;
    engine::CCNode* readLayout(const char* layout) override;
    int rootZOrder() const override { return 10; }

    void showMode(bool withCard, bool showResult);
    void placeMaterials();
    void clearCard(bool after);
    void showCardFace(engine::CCNode* node, const CardCfg* cfg, bool isAfter);
    void showSkillInfo(engine::CCNode* panel, const SkillCfg* skill);
    void showItemMaterial(engine::CCNode* slot, const GameItemCfg* item, int need);
    void showCardMaterial(engine::CCNode* slot, const CardCfg* cfg, int need);
    void showTabs(int need, int copies);
    // The items the card's reincarnation needs on the page's route.
    int getPropNeed(const CardInfo& card) const;
    engine::CCSprite* slotIcon(engine::CCNode* slot);
    CardInfo* findCard(int type, int id) const;
    void onReincarnateReply(engine::CCObject* result, engine::CCObject* dictionary);
    void playOver(engine::CCNode* slot);

    void onBackClicked(engine::CCObject* sender);
    void onTabItemClick(engine::CCObject* sender);
    void onChangeClicked(engine::CCObject* sender);
    void onButtonClicked(engine::CCObject* sender);
    void onConfirmItemRoute(engine::CCObject* sender);
    void onConfirmCardRoute(engine::CCObject* sender);
    void unselectTab(engine::CCNode* tab);

    engine::CCNode* m_pPreInfoNode = nullptr;
    engine::CCNode* m_pNextInfoNode = nullptr;
    engine::CCNode* m_pMaterals[kTabCount] = {};
    engine::CCMenu* m_pMaterialMenu = nullptr;
    engine::CCSprite* m_pSelectHeroWord = nullptr;
    engine::CCSprite* m_pSelectEquipWord = nullptr;
    engine::CCLabelTTF* m_pDescSkill = nullptr;
    engine::CCNode* m_pItemAnimation = nullptr;
    engine::CCMenuItem* m_pMaterialBtn[kTabCount] = {};
    engine::CCSprite* m_pPreSkillTitle = nullptr;
    engine::CCSprite* m_pDstSkillTitle = nullptr;
    engine::CCSprite* m_pBtnText = nullptr;
    engine::CCLabelTTF* m_pComment = nullptr;
    engine::CCNode* m_pSeperator = nullptr;
    engine::CCNode* m_pPreCardFrame = nullptr;
    engine::CCNode* m_pDstCardFrame = nullptr;
    engine::CCNode* m_pPreExtCardFrame = nullptr;
    engine::CCNode* m_pDstExtCardFrame = nullptr;
    int m_nType = 0;
    int m_nCardId = 0;
    bool m_bGodMode = false;
    // Held, so that a card message replacing the store's cards cannot leave it dangling.
    CardInfo* m_pTarget = nullptr;
    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
    CCAsynImageLoader m_imageLoader;
    engine::CCPoint m_itemSlotHome;
    engine::CCPoint m_itemTabHome;
    bool m_bHomesTaken = false;

    // What it hears, for its life.
    static NotificationHandlers<ReincarnatePage> notifications();
    NotificationSubscription<ReincarnatePage> m_notifications{*this, notifications()};
};
