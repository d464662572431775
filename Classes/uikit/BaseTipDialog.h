#pragma once

#include <string>

#include "platform/CCLog.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// A small modal card that tells what something is: a name, an icon over its rarity background and
// a description, closed by its close button ("onClickCloseBtn"). The family differs only in the
// members it binds and the one call that fills them.
class BaseTipDialog : public CCDialog {
public:
    static const char* itemInfoFile() { return "happy_table_item_info_dialog.ccbi"; }
    static constexpr int kIconHolderTag = 1001;
    static constexpr int kIconBackgroundTag = 1000;

    ~BaseTipDialog() override;

    // Only "onClickCloseBtn" resolves, and closes the dialog.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    void onLoaded() override;

    // The image on a holder inside the icon frame, the background of the star's rarity behind it.
    void setIcon(const std::string& imagePath, int star);

    engine::CCLabelTTF* getNameLabel() const { return m_pLabelName; }
    engine::CCLabelTTF* getDescLabel() const { return m_pLabelDesc; }
    engine::CCSprite* getIconSprite() const { return m_pSpriteIcon; }

protected:
    BaseTipDialog() = default;

    // Reads, constructs and checks a tip dialog of the family; null when the layout cannot be read
    // or lacks a member the dialog binds.
    template <class Dialog>
    static Dialog* createTip(const char* ccbi) {
        Dialog* dialog = new Dialog();
        if (!dialog->initWithCCBI(ccbi) || !dialog->getRootNode() || !dialog->m_bBound) {
            engine::CCLog("%s: %s cannot be read or lacks its members", dialog->className(), ccbi ? ccbi : "(null)");
            dialog->release();
            return nullptr;
        }
        dialog->autorelease();
        return dialog;
    }

    // Binds the members the dialog fills; false when one is missing or of another class.
    virtual bool bindMembers();
    virtual const char* className() const { return "BaseTipDialog"; }
    // The node bound under the name when it has the class; retained for the dialog.
    template <class Node>
    bool bindMember(Node*& member, const char* name);

private:
    void onClickCloseBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCSprite* m_pSpriteIcon = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    CCAsynImageLoader m_imageLoader;
    bool m_bBound = false;
};
