#pragma once

#include "LayoutOwner.h"
#include "CardBlockView.h"
#include "CardDialogActions.h"
#include "NotificationSubscription.h"
#include "cocoa/CCGeometry.h"
#include "tools/CCDialog.h"

namespace engine {
class CCMenuItem;
class CCSprite;
}  // namespace engine

// The modal card information dialog of a book or a skill: the card block, its description, up to
// five combo and skill rows, a close button and, by mode, a left and a right action button. Its
// subclasses show a table row, a card for strengthening or a book piece.
class CardInfoDialog : public LayoutOwner<CardInfoDialog, CCDialog> {
public:
    // A subclass names itself and the members it adds; every member is optional.
    explicit CardInfoDialog(const char* owner = "CardInfoDialog", Members own = {});
    static const char* layoutFile() { return "ui_ccb/cardinfopage.ccbi"; }
    enum Mode { kNormal, kHeroChange, kHeroReincarnate, kEquipTakeoff, kEquipCompound, kBookPiece, kSkill };

    static CardInfoDialog* createWithCard(int mode, const CardInfo* card, engine::CCObject* leftTarget,
                                          engine::SEL_MenuHandler leftSelector, engine::CCObject* rightTarget,
                                          engine::SEL_MenuHandler rightSelector);
    static const char* timelineOfMode(int mode);
    static const char* titleOfKind(int kind);

    ~CardInfoDialog() override;

    virtual void setCardCfg(const CardCfg* cfg);
    virtual void setCardInfo(const CardInfo* card);
    virtual void setTitle(int kind);
    virtual void onLeftButton();
    virtual void onRightButton();
    virtual void onFrameTouched();
    virtual bool onAvatarTouched();
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    void bindMembers();
    void setMode(int mode);
    void setCallbacks(engine::CCObject* leftTarget, engine::SEL_MenuHandler leftSelector, engine::CCObject* rightTarget,
                      engine::SEL_MenuHandler rightSelector);
    void setButtonsCardId(int cardId);

    int getMode() const { return m_nMode; }
    const CardInfo* getCardInfo() const { return m_pCardInfo; }
    engine::CCMenuItem* getLeftButton() const { return m_pLeftBtn; }
    engine::CCMenuItem* getRightButton() const { return m_pRightBtn; }

protected:
    void showCardCfgAttributes(const CardCfg* cfg);
    void showCardState();
    void showSkills(const CardCfg* cfg);
    bool buttonsHidden();
    const CardBlockMembers& blockMembers() const { return m_block; }
    CCAsynImageLoader* imageLoader() const { return m_pImageLoader; }

    const CardInfo* m_pCardInfo = nullptr;
    engine::CCRect m_origionRect;
    engine::CCRect m_avatarRect;
    CCAsynImageLoader* m_pImageLoader;
    DialogCallback m_left;
    DialogCallback m_right;
    int m_nMode = kNormal;
    engine::CCSprite* m_pTitleSprite = nullptr;
    CardBlockMembers m_block;

private:
    void onCloseBtnClicked(engine::CCObject* sender);
    void onLeftBtnClicked(engine::CCObject* sender);
    void onRightBtnClicked(engine::CCObject* sender);
    bool inRect(const engine::CCRect& rect, engine::CCTouch* touch);

    engine::CCMenuItem* m_pLeftBtn = nullptr;
    engine::CCMenuItem* m_pRightBtn = nullptr;
    engine::CCNode* m_pOrigionNode = nullptr;
    engine::CCNode* m_pAvatarNodeRoot = nullptr;
    engine::CCNode* m_pSkillRoot = nullptr;
    // What it hears, for its life.
    NotificationSubscription<CardInfoDialog> m_notifications{*this,
                                                             CardDialogActions::closingHandlers<CardInfoDialog>()};
};
