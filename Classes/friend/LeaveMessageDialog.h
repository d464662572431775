#pragma once

#include <cstdint>
#include <string>

#include "LayoutOwner.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "tools/CCDialog.h"

class TextArea;
namespace engine {
class CCLabelTTF;
}

// A message of up to 30 characters for another player, typed in an edit box and shown over
// several lines in a text area; refused when empty, too long or holding a forbidden word. Closing
// it, or sending, posts notification 1302.
class LeaveMessageDialog : public LayoutOwner<LeaveMessageDialog, CCDialog>,
                           public engine::extension::CCEditBoxDelegate {
public:
    LeaveMessageDialog();
    static const char* layoutFile() { return "ui_ccb/friend_leave_message.ccbi"; }
    static const int kMaxLength = 30;

    // Made, set up, addressed and added over the running page (the friend screens) or shown on the
    // running scene (other pages); null on failure.
    static LeaveMessageDialog* openOverPage(uint32_t targetId);
    static LeaveMessageDialog* openShown(uint32_t targetId);
    // The language text of the first check a message fails, 0 when it passes.
    static unsigned refusalOf(const std::string& text);

    bool initView();
    void setTargetId(uint32_t targetId) { m_targetId = targetId; }
    void editBoxEditingDidBegin(engine::extension::CCEditBox* editBox) override;
    // However the editing ends: the return key, a touch beside the box or another field.
    void editBoxEditingDidEnd(engine::extension::CCEditBox* editBox) override;
    void editBoxReturn(engine::extension::CCEditBox*) override {}

    uint32_t getTargetId() const { return m_targetId; }
    TextArea* getTextArea() const { return m_pTextArea; }
    engine::extension::CCEditBox* getEditBox() const { return m_pEditBox; }

private:
    static LeaveMessageDialog* make(uint32_t targetId);
    void onClickSendBtn(engine::CCObject* sender);
    void onClickCloseBtn(engine::CCObject* sender);
    void closeAndTell();

    uint32_t m_targetId = 0;
    engine::CCLabelTTF* m_pLabelText = nullptr;
    engine::CCNode* m_pInputNode = nullptr;
    engine::CCNode* m_pEditBoxBG = nullptr;
    engine::CCNode* m_pEditBoxNode = nullptr;
    TextArea* m_pTextArea = nullptr;
    engine::extension::CCEditBox* m_pEditBox = nullptr;
};
