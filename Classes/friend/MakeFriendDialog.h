#pragma once

#include <cstdint>
#include <string>

#include "LayoutFactory.h"
#include "CCBReader/CCBMemberVariableAssigner.h"
#include "MemberTable.h"
#include "tools/CCDialog.h"

class TextArea;
namespace engine {
class CCLabelTTF;
}

// The request for friendship sent to one player, its text edited in a text area (pre-filled by
// the opener); refused when empty or longer than 30 characters.
class MakeFriendDialog : public CCDialog, public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* layoutFile() { return "ui_ccb/makefrienddialog.ccbi"; }
    static const int kMaxLength = 30;

    // Null when the layout cannot be read or lacks a member.
    static MakeFriendDialog* createWithCCBI(const char* file) { return LayoutFactory::create<MakeFriendDialog>(file); }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }
    // Made, set up, addressed, pre-filled and added over the running page; null on failure.
    static MakeFriendDialog* open(uint32_t targetId, const std::string& text);
    // The language text of the first check a request text fails, 0 when it passes.
    static unsigned refusalOf(const std::string& text);

    bool initView();
    void setText(const std::string& text);
    void setTargetId(uint32_t targetId) { m_targetId = targetId; }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;

    uint32_t getTargetId() const { return m_targetId; }
    TextArea* getTextArea() const { return m_pTextArea; }

private:
    friend class LayoutFactory;
    MakeFriendDialog();

    void onClickSendBtn(engine::CCObject* sender);
    void onClickCloseBtn(engine::CCObject* sender);

    uint32_t m_targetId = 0;
    engine::CCNode* m_pInputNode = nullptr;
    engine::CCLabelTTF* m_pLabelText = nullptr;
    engine::CCNode* m_pEditBoxBG = nullptr;
    MemberTable m_members;
    TextArea* m_pTextArea = nullptr;
};
