#pragma once

#include "LayoutOwner.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "SeptBaseDialog.h"

#include <string>

class TextArea;
namespace engine {
class CCLabelTTF;
}

// Edits the clan notice: the text shows in a text area and is typed in a single-line box over it;
// when editing starts the text moves into the box and the return key moves it back. Confirming
// sends a notice of 1 to 50 characters with C2S_SetNotify.
class SeptChangeNotifyDialog : public LayoutOwner<SeptChangeNotifyDialog, SeptBaseDialog>,
                               public engine::extension::CCEditBoxDelegate {
public:
    SeptChangeNotifyDialog();
    static const char* layoutFile() { return "ui_ccb/sept_notice_dialog.ccbi"; }
    static const int kMaxNoticeCharacters = 50;

    ~SeptChangeNotifyDialog() override;

    // Builds the text area and the edit box and shows the stored notice; true.
    virtual bool initNotice();
    // However the editing ends: the return key, a touch beside the box or another field.
    void editBoxEditingDidEnd(engine::extension::CCEditBox* editBox) override;
    void editBoxReturn(engine::extension::CCEditBox*) override {}
    void editBoxTextChanged(engine::extension::CCEditBox*, const std::string&) override {}
    void editBoxEditingDidBegin(engine::extension::CCEditBox* editBox) override;

    // The language text refusing the notice, or 0 when it may be sent.
    static unsigned noticeRefusal(const std::string& notice);

    TextArea* getTextArea() const { return m_pTextArea; }
    engine::extension::CCEditBox* getEditBox() const { return m_pEditBox; }

private:
    void createTextArea();
    void createEditBox();
    void onClickConfirmBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelText = nullptr;
    engine::CCNode* m_pInputNode = nullptr;
    engine::CCNode* m_pEditBoxNode = nullptr;
    TextArea* m_pTextArea = nullptr;
    engine::extension::CCEditBox* m_pEditBox = nullptr;
};
