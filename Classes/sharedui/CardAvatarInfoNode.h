#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CardBlockView.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"

// The card block of the scrolling card information dialog: picture on its star frame, name,
// description, stars, kind label, reincarnation mark, level, experience and values.
class CardAvatarInfoNode : public engine::CCLayer, public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* layoutFile() { return "ui_ccb/card_avatar_info.ccbi"; }
    static CardAvatarInfoNode* create();
    ~CardAvatarInfoNode() override;

    bool init() override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;

    void setCardCfg(const CardCfg* cfg);
    void setCardInfo(const CardInfo* card);
    const CardBlockMembers& members() const { return m_members; }

private:
    CardAvatarInfoNode();
    bool allBound() const;

    CardBlockMembers m_members;
    CCAsynImageLoader* m_pImageLoader;
};
