#pragma once

#include <cstdint>
#include <string>

#include "LayoutOwner.h"
#include "tools/CCDialog.h"

class TextArea;
namespace engine {
class CCLabelTTF;
}

// The request for friendship sent to one player, its text edited in a text area (pre-filled by
// the opener); refused when empty or longer than 30 characters.
class MakeFriendDialog : public LayoutOwner<MakeFriendDialog, CCDialog> {
public:
    MakeFriendDialog();
    static const char* layoutFile() { return "ui_ccb/makefrienddialog.ccbi"; }
    static const int kMaxLength = 30;

    // Made, set up, addressed, pre-filled and added over the running page; null on failure.
    static MakeFriendDialog* open(uint32_t targetId, const std::string& text);
    // The language text of the first check a request text fails, 0 when it passes.
    static unsigned refusalOf(const std::string& text);

    bool initView();
    void setText(const std::string& text);
    void setTargetId(uint32_t targetId) { m_targetId = targetId; }

    uint32_t getTargetId() const { return m_targetId; }
    TextArea* getTextArea() const { return m_pTextArea; }

private:
    void onClickSendBtn(engine::CCObject* sender);
    void onClickCloseBtn(engine::CCObject* sender);

    uint32_t m_targetId = 0;
    engine::CCNode* m_pInputNode = nullptr;
    engine::CCLabelTTF* m_pLabelText = nullptr;
    engine::CCNode* m_pEditBoxBG = nullptr;
    TextArea* m_pTextArea = nullptr;
};
