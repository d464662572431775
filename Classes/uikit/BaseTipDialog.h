#pragma once

#include <string>

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "LayoutFactory.h"
#include "MemberTable.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// A small modal card that tells what something is: a name, an icon over its rarity background and
// a description, closed by its close button ("onClickCloseBtn"). The family differs only in the
// members it binds and the one call that fills them; each is made by the layout factory and is
// given up when its layout lacks one of its members.
class BaseTipDialog : public CCDialog, public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* itemInfoFile() { return "happy_table_item_info_dialog.ccbi"; }
    static constexpr int kIconHolderTag = 1001;
    static constexpr int kIconBackgroundTag = 1000;

    // Only "onClickCloseBtn" resolves, and closes the dialog.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }

    // The image on a holder inside the icon frame, the background of the star's rarity behind it.
    void setIcon(const std::string& imagePath, int star);

    engine::CCLabelTTF* getNameLabel() const { return m_pLabelName; }
    engine::CCLabelTTF* getDescLabel() const { return m_pLabelDesc; }
    engine::CCSprite* getIconSprite() const { return m_pSpriteIcon; }

protected:
    // The dialog of the family names itself; its layout binds the name, the icon and the description.
    explicit BaseTipDialog(const char* owner);
    // A dialog whose layout binds members of its own instead of those three keeps their table.
    BaseTipDialog();

private:
    void onClickCloseBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCSprite* m_pSpriteIcon = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    MemberTable m_members;
    CCAsynImageLoader m_imageLoader;
};
