#pragma once

#include "BasePage.h"

struct CardCfg;
class CardInfo;
namespace engine {
class CCSprite;
}

// The combo and skill section of the scrolling card information dialog: five rows under a title.
class CardComboSkillNode : public BasePage {
public:
    static const char* layoutFile() { return "ui_ccb/card_combo_skill.ccbi"; }
    static CardComboSkillNode* create() { return BasePage::create<CardComboSkillNode>(); }

    // The combos are coloured by the slot holding the card: of the player's own line-up for
    // septLineup 0, else of that clan line-up (1 attack, other values defence).
    void setCardInfo(const CardInfo* card, int septLineup);
    void setCardCfg(const CardCfg* cfg);
    // Only a knight row with a combo in the table gives the section content.
    bool hasContent() const { return m_bHasContent; }
    engine::CCNode* getSkillRoot() const { return m_pSkillRoot; }

private:
    friend class ListPageSupport;
    CardComboSkillNode();

    // The section takes the size of its layout.
    bool onLoaded() override;
    void showSkills();
    void setTitleByKind(int kind);

    engine::CCNode* m_pSkillRoot = nullptr;
    const CardInfo* m_pCardInfo = nullptr;
    const CardCfg* m_pCardCfg = nullptr;
    bool m_bHasContent = false;
    engine::CCSprite* m_pSkillTitle = nullptr;
    int m_nSeptLineup = 0;
};
