#pragma once

#include "BasePage.h"
#include "CardBlockView.h"

// The card block of the scrolling card information dialog: picture on its star frame, name,
// description, stars, kind label, reincarnation mark, level, experience and values. The block's
// members come first among its bases, so that the page's member table can point at them.
class CardAvatarInfoNode : private CardBlockMembers, public BasePage {
public:
    static const char* layoutFile() { return "ui_ccb/card_avatar_info.ccbi"; }
    static CardAvatarInfoNode* create() { return BasePage::create<CardAvatarInfoNode>(); }
    ~CardAvatarInfoNode() override;

    void setCardCfg(const CardCfg* cfg);
    void setCardInfo(const CardInfo* card);
    const CardBlockMembers& members() const { return *this; }

private:
    friend class ListPageSupport;
    CardAvatarInfoNode();

    // The block takes the size of its layout.
    bool onLoaded() override;

    CCAsynImageLoader* m_pImageLoader;
};
