#include "ChatModel.h"
#include "NotificationIds.h"

#include "ChatInfo.h"
#include "ChatReceivers.h"
#include "ConfigDataManager.h"
#include "tools/CCHtmlTTF.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "testsupport/GameStateFixture.h"
#include "testsupport/TempTable.h"

namespace gamestate_test {
namespace {

brel::S2C_Chat chat(uint32_t type, const std::string& sender, uint32_t senderId, const std::string& content,
                    const std::string& receiver = "") {
    brel::S2C_Chat message;
    message.set_type(type);
    message.set_sender(sender);
    message.set_sender_id(senderId);
    message.set_content(content);
    if (!receiver.empty()) message.set_reciver(receiver);
    return message;
}

class ChatModelTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerChatReceivers(dispatcher); }
    void SetUp() override {
        GameStateTest::SetUp();
        ChatModel::destroyInstance();
        RoleInfo& role = DataManager::getInstance()->getRoleInfo();
        role.id = 7;
        role.name = "Me";
    }
    void TearDown() override {
        ChatModel::destroyInstance();
        GameStateTest::TearDown();
    }
    std::string lineOf(const brel::S2C_Chat& message) { return model()->addChat(message)->getCString(); }
    ChatModel* model() { return ChatModel::getInstance(); }
};

TEST(ChatMarkupTest, PlayerTextCannotOpenMarkup) {
    EXPECT_EQ("&lt;b&gt;A &amp; B&lt;/b&gt; &quot;q&quot; &#39;s&#39;",
              engine::CCHtmlTTF::escapeText("<b>A & B</b> \"q\" 's'"));
    EXPECT_EQ("plain 文字", engine::CCHtmlTTF::escapeText("plain 文字"));
}

TEST_F(ChatModelTest, PlayerNamesAndWordsStayText) {
    const std::string line = lineOf(chat(2, "<font color='red'>Boss\"", 42, "<a href='x'>free gold</a>"));
    EXPECT_EQ(std::string::npos, line.find("<font color='red'>"));
    EXPECT_EQ(std::string::npos, line.find("<a href='x'>"));
    EXPECT_NE(std::string::npos, line.find("<a href=\"&lt;font color=&#39;red&#39;&gt;Boss&quot;\">"));
    EXPECT_NE(std::string::npos, line.find("&lt;a href=&#39;x&#39;&gt;free gold&lt;/a&gt;"));
    EXPECT_NE(std::string::npos, line.find("<a href='[$add-friend$]42'>"));
    // The record keeps the words as they were said.
    auto* info = static_cast<ChatInfo*>(model()->world_messages->objectAtIndex(0));
    EXPECT_EQ("<a href='x'>free gold</a>", info->content);
    EXPECT_STREQ("<font color='red'>Boss\"",
                 static_cast<engine::CCString*>(model()->sender_names->objectForKey(42))->getCString());
}

TEST_F(ChatModelTest, OwnWorldLinesOfferNoFriendLink) {
    const std::string line = lineOf(chat(2, "Me", 7, "hello"));
    EXPECT_EQ(std::string::npos, line.find("add-friend"));
    EXPECT_NE(std::string::npos, line.find("hello"));
}

TEST_F(ChatModelTest, PrivateMessagesAreFiledUnderThePartner) {
    lineOf(chat(1, "Me", 7, "hi", "Bo"));
    lineOf(chat(1, "Bo", 9, "hey", "Me"));
    auto* conversation = dynamic_cast<engine::CCArray*>(model()->conversations->objectForKey(std::string("Bo")));
    ASSERT_NE(nullptr, conversation);
    EXPECT_EQ(2u, conversation->count());
    EXPECT_EQ(1u, model()->conversations->count());
    EXPECT_TRUE(model()->isConversationUnread("Bo"));
    EXPECT_TRUE(model()->hasUnreadConversation());
    model()->markConversationRead("Bo");
    EXPECT_FALSE(model()->hasUnreadConversation());
    EXPECT_TRUE(model()->has_unread_private);
}

// Removing a conversation keeps its unread mark; reading it clears only that partner's mark.
TEST_F(ChatModelTest, RemovingAConversationKeepsItsUnreadMark) {
    lineOf(chat(1, "Bo", 9, "hey", "Me"));
    lineOf(chat(1, "Al", 8, "yo", "Me"));
    model()->removeConversation("Bo");
    EXPECT_EQ(nullptr, model()->conversations->objectForKey(std::string("Bo")));
    EXPECT_TRUE(model()->isConversationUnread("Bo"));
    model()->markConversationRead("Bo");
    EXPECT_FALSE(model()->isConversationUnread("Bo"));
    EXPECT_TRUE(model()->isConversationUnread("Al"));
    EXPECT_TRUE(model()->hasUnreadConversation());
    EXPECT_FALSE(model()->isConversationUnread("nobody"));
}

TEST_F(ChatModelTest, ListsKeepTheirNewestEntries) {
    for (int i = 0; i < 102; ++i) lineOf(chat(2, "Bo", 9, "w" + std::to_string(i)));
    EXPECT_EQ(101u, model()->world_messages->count());
    EXPECT_EQ("w1", static_cast<ChatInfo*>(model()->world_messages->objectAtIndex(0))->content);
    for (int i = 0; i < 101; ++i) lineOf(chat(3, "Bo", 9, "c"));
    EXPECT_EQ(201u, model()->all_messages->count());
    EXPECT_EQ(101u, model()->clan_messages->count());
    lineOf(chat(4, "Bo", 9, "<odd>"));
    EXPECT_EQ(101u, model()->world_messages->count());
    EXPECT_EQ("<odd>", static_cast<ChatInfo*>(model()->all_messages->objectAtIndex(200))->content);
}

TEST_F(ChatModelTest, ReceiversPostTheLineAndTheSendResult) {
    deliver(brel::ID_S2C_Chat, chat(4, "Bo", 9, "<b>x</b>"));
    brel::S2C_Chat_Request sent;
    sent.set_ret(5);
    deliver(brel::ID_S2C_Chat_Request, sent);
    ASSERT_EQ((std::vector<int>{kChatArrived, kChatAnswered}), observer.ids());
    EXPECT_EQ(4, static_cast<engine::CCInteger*>(observer.posted[0].first)->getValue());
    EXPECT_STREQ("&lt;b&gt;x&lt;/b&gt;", static_cast<engine::CCString*>(observer.posted[0].second)->getCString());
    EXPECT_EQ(5, static_cast<engine::CCInteger*>(observer.posted[1].first)->getValue());
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_TRUE(model()->has_new_message);
}

TEST_F(ChatModelTest, TheConversationAvatarIsThePartnersHero) {
    loadTempTable({{{"id", "1002"}, {"icon", "k2"}}, {{"id", "128"}, {"icon", "k128"}}},
                  [](const std::string& path) { return ConfigDataManager::getInstance()->loadHeroCfgs(path); });
    brel::S2C_Chat mine = chat(1, "Me", 7, "hi", "Bo");
    mine.set_default_avatar_id(1001);
    brel::S2C_Chat his = chat(1, "Bo", 9, "hey", "Me");
    his.set_default_avatar_id(1002);
    brel::S2C_Chat unknown = chat(1, "Cy", 11, "yo", "Me");
    unknown.set_default_avatar_id(4444);
    for (const brel::S2C_Chat& message : {mine, his, unknown}) lineOf(message);

    const struct {
        const char* partner;
        const char* icon;
    } cases[] = {
        {"Bo", "mainresource/icon/knight/k2.png.mine"},     // the player's own message is passed over
        {"Cy", "mainresource/icon/knight/k128.png.mine"},   // a hero the table lacks
        {"Zed", "mainresource/icon/knight/k128.png.mine"},  // no such conversation
    };
    for (const auto& c : cases) EXPECT_EQ(c.icon, model()->getConversationAvatarIcon(c.partner)) << c.partner;
}

}  // namespace
}  // namespace gamestate_test
