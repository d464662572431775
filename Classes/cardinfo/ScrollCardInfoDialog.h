#pragma once

#include <vector>

#include "LayoutOwner.h"
#include "CardDialogActions.h"
#include "NotificationSubscription.h"
#include "cocoa/CCGeometry.h"
#include "tools/CCDialog.h"

struct SkillInfo;
class CardAvatarInfoNode;
class CardComboSkillNode;
class CardItemInfoNode;
namespace engine {
class CCMenuItem;
class CCSprite;
namespace extension {
class CCScrollView;
}
}  // namespace engine

// The information dialog of knights, weapons, armour and horses: the card block on the left and a
// scrolling column of combo, talent and strengthen sections, each only when it has lines.
class ScrollCardInfoDialog : public LayoutOwner<ScrollCardInfoDialog, CCDialog> {
public:
    ScrollCardInfoDialog();
    static const char* layoutFile() { return "ui_ccb/scroll_card_info_page.ccbi"; }
    static constexpr float kSectionGap = 30.0f;
    static constexpr float kTopGapWithoutCombos = 20.0f;

    // Made by the layout factory; null when the layout cannot be read, lacks a member or the card
    // block cannot be made.
    static ScrollCardInfoDialog* create();
    static ScrollCardInfoDialog* createWithCard(int mode, const CardInfo* card, engine::CCObject* leftTarget,
                                                engine::SEL_MenuHandler leftSelector, engine::CCObject* rightTarget,
                                                engine::SEL_MenuHandler rightSelector, int septLineup);
    static ScrollCardInfoDialog* createWithCardCfg(int mode, const CardCfg* cfg, engine::CCObject* leftTarget,
                                                   engine::SEL_MenuHandler leftSelector, engine::CCObject* rightTarget,
                                                   engine::SEL_MenuHandler rightSelector);
    // The timeline of a mode.
    static const char* timelineOfMode(int mode);

    void onLoaded() override;
    bool layoutComplete(const char*) const { return m_pAvatarNode != nullptr; }
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    virtual void setTitle(int kind);
    virtual bool onAvatarTouched();
    virtual void onLeftButton();
    virtual void onRightButton();

    void setModeAndCallbacks(int mode, engine::CCObject* leftTarget, engine::SEL_MenuHandler leftSelector,
                             engine::CCObject* rightTarget, engine::SEL_MenuHandler rightSelector);
    void setCardInfo(const CardInfo* card, int septLineup);
    void setCardCfg(const CardCfg* cfg);
    void setAvatarCallback(engine::CCObject* target, SEL_CardCfgHandler selector);
    void setButtonsCardId(int cardId);
    void hideButtons();

    int getMode() const { return m_nMode; }
    const CardInfo* getCardInfo() const { return m_pCardInfo; }
    const CardCfg* getCardCfg() const { return m_pCardCfg; }
    CardAvatarInfoNode* getAvatarNode() const { return m_pAvatarNode; }
    CardComboSkillNode* getComboNode() const { return m_pComboNode; }
    CardItemInfoNode* getTalentNode() const { return m_pTalentNode; }
    CardItemInfoNode* getStrengthenNode() const { return m_pStrengthenNode; }
    engine::CCMenuItem* getLeftButton() const { return m_pLeftBtn; }
    engine::CCMenuItem* getRightButton() const { return m_pRightBtn; }
    float getTotalHeight() const { return m_fTotalHeight; }

private:
    void setMode(int mode);
    void addComboSection(CardComboSkillNode* node);
    // Adds a list section when it has lines; the node or null.
    CardItemInfoNode* addListSection(CardItemInfoNode* previous, const std::vector<SkillInfo>& lines,
                                     const char* title);
    void addTalentSection(const std::vector<SkillInfo>& lines, bool knight);
    void addStrengthenSection(const std::vector<SkillInfo>& lines);
    void layoutSections();
    void closeIfNoButtons();
    bool inRect(const engine::CCRect& rect, engine::CCTouch* touch);
    void onCloseBtnClicked(engine::CCObject* sender);
    void onLeftBtnClicked(engine::CCObject* sender);
    void onRightBtnClicked(engine::CCObject* sender);

    int m_nMode = 0;
    engine::extension::CCScrollView* m_pScrollView = nullptr;
    engine::CCSprite* m_pTitleSprite = nullptr;
    engine::CCNode* m_pContainer = nullptr;
    CardAvatarInfoNode* m_pAvatarNode = nullptr;
    CardItemInfoNode* m_pStrengthenNode = nullptr;
    CardItemInfoNode* m_pTalentNode = nullptr;
    CardComboSkillNode* m_pComboNode = nullptr;
    const CardInfo* m_pCardInfo = nullptr;
    float m_fTotalHeight = 0.0f;
    DialogCallback m_left;
    DialogCallback m_right;
    const CardCfg* m_pCardCfg = nullptr;
    AvatarCallback m_avatar;
    engine::CCNode* m_pOrigionNode = nullptr;
    engine::CCNode* m_pAvatarClickRect = nullptr;
    engine::CCRect m_origionRect;
    engine::CCRect m_avatarRect;
    engine::CCRect m_scrollRect;
    engine::CCMenuItem* m_pLeftBtn = nullptr;
    engine::CCMenuItem* m_pRightBtn = nullptr;
    bool m_bTouchBeganInScroll = false;
    // What it hears, for its life.
    NotificationSubscription<ScrollCardInfoDialog> m_notifications{
        *this, CardDialogActions::closingHandlers<ScrollCardInfoDialog>()};
};
