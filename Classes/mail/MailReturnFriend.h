#pragma once

#include <string>

#include "LayoutOwner.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "tools/CCDialog.h"

class TextArea;
namespace engine {
class CCLabelTTF;
}

// The reply to a player's message: typed in an edit box, shown over several lines in a text area,
// at most 30 characters and never empty. A send that passes posts 1239 with the dialog; the mail
// page sends the text and closes the dialog.
class MailReturnFriend : public LayoutOwner<MailReturnFriend, CCDialog>, public engine::extension::CCEditBoxDelegate {
public:
    static const int kMaxLength = 30;

    // Null when the layout cannot be read or lacks the prompt, the input or the edit-box holder.
    MailReturnFriend();
    bool layoutComplete(const char*) const { return m_pEditBox != nullptr; }

    void onLoaded() override;

    std::string getText() const;
    void editBoxEditingDidBegin(engine::extension::CCEditBox* editBox) override;
    // However the editing ends: the return key, a touch beside the box or another field.
    void editBoxEditingDidEnd(engine::extension::CCEditBox* editBox) override;
    void editBoxReturn(engine::extension::CCEditBox*) override {}

    void onClickSendBtn(engine::CCObject* sender);
    void onClickQuitBtn(engine::CCObject* sender);

    TextArea* getTextArea() const { return m_pTextArea; }
    engine::extension::CCEditBox* getEditBox() const { return m_pEditBox; }

private:
    void createTextArea();
    void createEditBox();

    engine::CCLabelTTF* m_pPrompt = nullptr;
    engine::CCNode* m_pInputHolder = nullptr;
    TextArea* m_pTextArea = nullptr;
    engine::extension::CCEditBox* m_pEditBox = nullptr;
};
