// The chat dialogs and rows on small layouts: a dialog is made only with its list, each member of
// the wrong class is logged by name and left out, and what the layout leaves out is skipped.
#include <gtest/gtest.h>

#include "ChatDialog.h"
#include "ChatDialogDelegate.h"
#include "ChatInfo.h"
#include "ChatTableViewElement.h"
#include "PrivateChatDialog.h"
#include "label_nodes/CCLabelTTF.h"
#include "testsupport/MemberLayoutTest.h"
#include "tools/CCTableViewExt.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

using ccbtest::ownerMember;

struct ChatWindow {
    const char* name;
    CCDialog* (*create)(const char* file);
};

template <class Dialog>
ChatWindow window(const char* name) {
    return {name, [](const char* file) -> CCDialog* { return Dialog::createWithCCBI(file); }};
}

// One line to show, in a list of single lines.
class OneLine : public ChatDialogDelegate {
public:
    ChatInfo* getChatInfo(unsigned) override { return &line; }
    bool isPrivateList() override { return false; }
    void openConversation(CCString*) override {}

    ChatInfo line;
};

using ChatLayoutsTest = testsupport::MemberLayoutTest;

TEST_F(ChatLayoutsTest, EachChatWindowNeedsItsListAndDoesWithoutTheRest) {
    const ChatWindow windows[] = {window<ChatDialog>("ChatDialog"), window<PrivateChatDialog>("PrivateChatDialog")};
    const std::string listOnly = layout("list_only.ccbi", {ownerMember("CCTableViewExt", "m_pTableView")});
    // The list is a sprite, the input box a label.
    const std::string mistyped =
        layout("mistyped.ccbi", {ownerMember("CCSprite", "m_pTableView"), ownerMember("CCLabelTTF", "m_pEditBox")});
    for (const ChatWindow& chat : windows) {
        SCOPED_TRACE(chat.name);
        CCDialog* made = logging([&] { return chat.create(listOnly.c_str()); });
        ASSERT_NE(made, nullptr) << logged;
        EXPECT_NE(made->getRootNode(), nullptr);

        EXPECT_EQ(logging([&] { return chat.create(mistyped.c_str()); }), nullptr);
        for (const char* member : {"m_pTableView", "m_pEditBox"})
            EXPECT_NE(logged.find(std::string(chat.name) + "::onAssignCCBMemberVariable: " + member +
                                  " is not of the member's class"),
                      std::string::npos)
                << member << "\n"
                << logged;
    }
}

TEST_F(ChatLayoutsTest, AWorldChatWithoutItsInputRowTakesNoText) {
    ChatDialog* chat =
        ChatDialog::createWithCCBI(layout("no_input.ccbi", {ownerMember("CCTableViewExt", "m_pTableView")}).c_str());
    ASSERT_NE(chat, nullptr);
    EXPECT_NE(chat->getTableView(), nullptr);
    EXPECT_EQ(chat->getEditBox(), nullptr);
    EXPECT_FALSE(chat->setInputText("Join us"));
}

// A row reads its layout anew for each line: a label the new layout lacks is gone, not the last
// layout's label shown nowhere.
TEST_F(ChatLayoutsTest, ARowShowsItsLineOnlyInTheLayoutItReadLast) {
    const std::string both =
        layout("both_labels.ccbi", {ownerMember("CCLabelTTF", "m_pName"), ownerMember("CCLabelTTF", "m_pText")});
    const std::string nameOnly = layout("name_only.ccbi", {ownerMember("CCLabelTTF", "m_pName")});
    ChatTableViewElement* row = ChatTableViewElement::createWithCCBI(both.c_str());
    ASSERT_NE(row, nullptr);
    CCLabelTTF* firstText = row->getTextLabel();
    ASSERT_NE(firstText, nullptr);
    firstText->retain();
    OneLine delegate;
    delegate.line.sender = "Brenna";
    delegate.line.content = "Hello realm";
    row->setDelegate(&delegate);

    row->loadCCBI(nameOnly.c_str());
    row->setChatInfo(&delegate.line);
    EXPECT_EQ(row->getTextLabel(), nullptr);
    EXPECT_EQ(std::string(firstText->getString()), "");
    ASSERT_NE(row->getNameLabel(), nullptr);
    EXPECT_EQ(std::string(row->getNameLabel()->getString()), "Brenna");
    EXPECT_EQ(row->getNameLabel()->getParent()->getParent(), row);
    firstText->release();
}

}  // namespace
