#pragma once

#include <string>

#include "LayoutOwner.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "tools/CCDialog.h"

class TextArea;
namespace engine {
class CCLabelTTF;
}

// A problem report of up to 150 characters, typed in a one-line edit box and shown over several
// lines in a text area, sent to the game server; the publisher's contact lines for the player's
// package under it.
class BugFeedbackDialog : public LayoutOwner<BugFeedbackDialog, CCDialog>, public engine::extension::CCEditBoxDelegate {
public:
    BugFeedbackDialog();
    static const int kMaxLength = 150;

    // The language texts of the two contact lines (0: empty) for a package source and the bundle's
    // identifier; false when the layout's own texts stay. The forum edition has a line of its own.
    static bool contactTexts(int packageSource, const std::string& bundleIdentifier, unsigned& qqText,
                             unsigned& phoneText);
    static const char* forumEdition();

    // Once, before the dialog is added to the scene: the contact lines, the text area, the edit box.
    void initView();
    void editBoxEditingDidBegin(engine::extension::CCEditBox* editBox) override;
    // However the editing ends: the return key, a touch beside the box or another field.
    void editBoxEditingDidEnd(engine::extension::CCEditBox* editBox) override;
    void editBoxReturn(engine::extension::CCEditBox*) override {}

    std::string getText() const;
    TextArea* getTextArea() const { return m_pTextArea; }
    engine::extension::CCEditBox* getEditBox() const { return m_pEditBox; }

private:
    void showContactLines();
    void createTextArea();
    void createEditBox();
    void onClickSendBtn(engine::CCObject* sender);
    void onClickCloseBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelText = nullptr;
    engine::CCNode* m_pInputNode = nullptr;
    engine::CCNode* m_pEditBoxNode = nullptr;
    engine::CCLabelTTF* m_pLabelQQ = nullptr;
    engine::CCLabelTTF* m_pLabelPhone = nullptr;
    TextArea* m_pTextArea = nullptr;
    engine::extension::CCEditBox* m_pEditBox = nullptr;
};
