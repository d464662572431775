// The world chat reached as a player reaches it: the home page's chat bubble opens it, a typed line
// goes to the world channel and comes back from the demo world as the player's own row.
#include <gtest/gtest.h>

#include "ChatBubble.h"
#include "BuyItemPage.h"
#include "ChatDialog.h"
#include "ChatDialogManager.h"
#include "ChatModel.h"
#include "DataManager.h"
#include "GameServices.h"
#include "IGuideSteps.h"
#include "ChatTableViewElement.h"
#include "HomePage.h"
#include "NoticePage.h"
#include "PrivateChatDialog.h"
#include "SceneManager.h"
#include "ServerNoticeInfo.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/NodeClipping.h"
#include "menu_nodes/CCMenuItem.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/UIDriver.h"
#include "tools/CCBOwner.h"
#include "GLES/PresentedFrame.h"
#include "tools/CCEditBoxExt.h"
#include "tools/CCHtmlTTF.h"
#include "cocoa/CCDictionary.h"
#include "tools/CCTableViewExt.h"
#include "tools/CCTableViewItem.h"
#include "UIKit/UIWindowInput.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace engine;
using testsupport::UIDriver;

// The labels, pictures and buttons under the layer that stand outside its panel (its first child),
// the lists skipped, whose rows scroll under their clip.
void collectOutside(CCNode* node, CCNode* panel, std::vector<std::string>& out) {
    if (!node->isVisible() || dynamic_cast<CCTableViewExt*>(node)) return;
    const CCRect box = nodeWorldRect(node, node->getContentSize()),
                 inside = nodeWorldRect(panel, panel->getContentSize());
    const bool shown = dynamic_cast<CCSprite*>(node) || dynamic_cast<CCMenuItem*>(node);
    if (node != panel && shown && box.size.width > 0 &&
        (box.getMinX() < inside.getMinX() || box.getMaxX() > inside.getMaxX() || box.getMinY() < inside.getMinY() ||
         box.getMaxY() > inside.getMaxY()))
        out.push_back(UIDriver::labelText(node) + " at " + std::to_string(int(box.getMinX())) + "," +
                      std::to_string(int(box.getMinY())));
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        collectOutside(static_cast<CCNode*>(children->objectAtIndex(i)), panel, out);
}

// The words laid beside the dialog's speaker count, which alone shows a bare number: a label of
// the dialog's own within a few points of it.
std::string speakerCountWords(CCNode* layer, CCNode* count) {
    const CCPoint at = count->convertToWorldSpace(CCPoint(count->getContentSize().width / 2, 0));
    CCArray* children = layer->getChildren();
    for (unsigned i = 0; i < children->count(); ++i) {
        auto* label = dynamic_cast<CCLabelTTF*>(children->objectAtIndex(i));
        if (!label || label == count || !label->isVisible()) continue;
        const CCPoint centre = label->convertToWorldSpace(CCPoint(label->getContentSize().width / 2, 0));
        if (std::abs(centre.x - at.x) < 80 && std::abs(centre.y - at.y) < 80) return label->getString();
    }
    return "";
}

void expectOnItsPanel(CCNode* layer) {
    std::vector<std::string> outside;
    collectOutside(layer, static_cast<CCNode*>(layer->getChildren()->objectAtIndex(0)), outside);
    for (const std::string& node : outside) ADD_FAILURE() << "outside the chat's panel: " << node;
}

class ChatDialogEndToEndTest : public testsupport::HomePageTest {
protected:
    ChatBubble* bubble() {
        HomePage* page = mainLayer<HomePage>();
        return page ? dynamic_cast<ChatBubble*>(page->getRootNode()->getChildByTag(HomePage::kChatBubbleTag)) : nullptr;
    }
    std::vector<brel::C2S_Chat_Request> sentLines() { return received<brel::C2S_Chat_Request>(); }
    bool typeInto(CCNode* box, const std::string& text) { return driver.typeIntoBox(box, text); }
    ChatDialog* openChat() {
        if (!driver.stepUntil([&] { return bubble() != nullptr; }, "the chat bubble") || !driver.tap(bubble()) ||
            !driver.stepUntil([] { return ChatDialogManager::getInstance()->isChatShowing(); }, "the chat"))
            return nullptr;
        return ChatDialogManager::getInstance()->getChatDialog();
    }
    // Taps a member of this dialog: the chat window under the private dialog binds the same names.
    bool tapIn(CCDialog* dialog, const char* member) { return driver.tap(driver.findByMemberUnder(dialog, member)); }
    std::string rowLabel(CCTableViewExt* table, unsigned index, const char* member) {
        CCNode* row = table->cellAtIndex(index);
        return row ? UIDriver::labelText(driver.findByMemberUnder(row, member)) : "";
    }
};

TEST_F(ChatDialogEndToEndTest, ATypedWorldLineComesBackAsThePlayersOwnRow) {
    ASSERT_TRUE(driver.stepUntil([&] { return bubble() != nullptr; }, "the chat bubble")) << driver.lastError();
    ASSERT_TRUE(driver.tap(bubble())) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([] { return ChatDialogManager::getInstance()->isChatShowing(); }, "the chat"))
        << driver.lastError();
    ChatDialog* chat = ChatDialogManager::getInstance()->getChatDialog();
    EXPECT_EQ(0, chat->getCurrentTab());
    EXPECT_EQ(0u, chat->getTableView()->m_uRowCount);

    ASSERT_TRUE(driver.tap(driver.findByMember("m_pSendBtn"))) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return driver.findByText("Type a line first") != nullptr; }, "the tip"))
        << driver.lastError();
    EXPECT_TRUE(sentLines().empty());

    ASSERT_TRUE(typeInto(chat->getEditBox(), "Hello realm")) << driver.lastError();
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pSendBtn"))) << driver.lastError();

    ASSERT_TRUE(driver.stepUntil([&] { return chat->getTableView()->m_uRowCount == 1; }, "the line back"))
        << driver.lastError();
    ASSERT_EQ(1u, sentLines().size());
    const brel::C2S_Chat_Request sent = sentLines().front();
    EXPECT_EQ(2u, sent.type());
    EXPECT_EQ(0u, sent.content().rfind("Hello realm [", 0)) << sent.content();
    EXPECT_EQ(std::string("Hello realm").size() + 11, sent.content().size());
    EXPECT_EQ("", std::string(chat->getEditBox()->getText()));

    ASSERT_TRUE(driver.step(5));
    ChatTableViewElement* row = dynamic_cast<ChatTableViewElement*>(chat->getTableView()->cellAtIndex(0));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->isMine());
    const std::string name = world.world().state<brel::S2C_GetRole>().role().name();
    EXPECT_EQ(name, UIDriver::labelText(driver.findByMemberUnder(row, "m_pName")));
    EXPECT_EQ(sent.content(), UIDriver::labelText(driver.findByMemberUnder(row, "m_pText")));
    ASSERT_TRUE(driver.saveFrame(home.file("shots/chat.png"))) << driver.lastError();
    EXPECT_TRUE(std::filesystem::exists(home.file("shots/chat.png")));
    // The close button, the tabs, the input row and the speaker count stand on the chat's panel,
    // clear of the home page around it.
    expectOnItsPanel(chat->getTableView()->getParent());
    // The row's plate stands out from the panel under the list: at its left, clear of the words, and
    // on the panel just below it the colours differ plainly.
    CCNode* plate = row->getCellBg();
    ASSERT_NE(plate, nullptr);
    const PresentedFrame* frame = driver.redrawnFrame();
    ASSERT_NE(frame, nullptr);
    const CCRect box = driver.pixelRectOnWindow(plate);
    const uint32_t onPlate =
        frame->pixel(int(box.origin.x + box.size.width / 10), int(box.origin.y + box.size.height / 2));
    const uint32_t onPanel =
        frame->pixel(int(box.origin.x + box.size.width / 2), int(box.getMaxY() + box.size.height / 4));
    int apart = 0;
    for (int shift : {8, 16, 24}) apart += std::abs(int((onPlate >> shift) & 255) - int((onPanel >> shift) & 255));
    EXPECT_GE(apart, 60) << std::hex << onPlate << " on " << onPanel;

    ASSERT_TRUE(driver.tap(driver.findByMember("m_pCloseBtn"))) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([] { return !ChatDialogManager::getInstance()->isChatShowing(); }, "chat closed"))
        << driver.lastError();
}

// The guide's chat step: the chat opens with a greeting from the phrase table in the box, and the
// line sent tells the world the step is done.
class GuideChatStep : public IGuideSteps {
public:
    void initWithGuideId(int) override {}
    void setWeakGuideGroups(const std::string&) override {}
    int getCurrentGuideId() const override { return 31; }
    void setGuideAward(const GuideAwardInfo&) override {}
    GuideChatStep() : m_pGuide(GameServices::guide()) { GameServices::setGuide(this); }
    ~GuideChatStep() override { GameServices::setGuide(m_pGuide); }

private:
    IGuideSteps* m_pGuide;
};

TEST_F(ChatDialogEndToEndTest, AtTheGuidesChatStepTheBoxHoldsAGreetingAndSendingEndsTheStep) {
    GuideChatStep step;
    ChatDialog* chat = openChat();
    ASSERT_TRUE(chat) << driver.lastError();
    EXPECT_EQ("Greetings, knights of the realm!", std::string(chat->getEditBox()->getText()));
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pSendBtn"))) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return !received<brel::C2S_Guide>().empty(); }, "the guide step sent"))
        << driver.lastError();
    ASSERT_EQ(1u, sentLines().size());
    EXPECT_EQ(0u, sentLines().front().content().rfind("Greetings, knights of the realm! [", 0));
    const std::vector<brel::C2S_Guide> steps = received<brel::C2S_Guide>();
    ASSERT_EQ(1u, steps.size());
    EXPECT_EQ(31u, steps.front().guide_info_id());
    EXPECT_EQ(0u, steps.front().guide_group_id());
}

// The demo player without VIP privileges.
class ChatWithoutVipEndToEndTest : public ChatDialogEndToEndTest {
protected:
    void prepareWorld() override { world.world().state<brel::S2C_GetRole>().mutable_role()->set_vip(0); }
};

// Without VIP privileges a world line costs a speaker: a player without one is offered it.
TEST_F(ChatWithoutVipEndToEndTest, WithoutVipOrASpeakerSendOffersTheSpeaker) {
    ChatDialog* chat = openChat();
    ASSERT_TRUE(chat) << driver.lastError();
    ASSERT_EQ(0, DataManager::getInstance()->getItemCountByInfoId(108));
    ASSERT_EQ(0, DataManager::getInstance()->getRoleInfo().vip);
    ASSERT_TRUE(typeInto(chat->getEditBox(), "Hello realm")) << driver.lastError();
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pSendBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findInScene<BuyItemPage>() != nullptr; }, "the speaker's purchase"))
        << driver.lastError();
    BuyItemPage* offer = findInScene<BuyItemPage>();
    auto* buy = dynamic_cast<CCNode*>(offer->getCCBOwner()->getMemberVariable("m_pBuyBtn"));
    ASSERT_TRUE(driver.stepUntil([&] { return buy && UIDriver::isShown(buy); }, "the offer opened"))
        << driver.lastError();
    EXPECT_NE(driver.findByText("Speaker"), nullptr);
    ASSERT_TRUE(driver.step(30));  // its opening over
    shoot("chat_speaker_purchase.png");
    EXPECT_TRUE(sentLines().empty());
}

TEST_F(ChatDialogEndToEndTest, TheWorldsNoticeScrollsAcrossTheHomePage) {
    const std::string notice = world.world().state<brel::S2C_ServerNoticeData>().msg();
    ServerNoticeInfo* banner = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            CCScene* scene = driver.runningScene();
            banner =
                scene ? dynamic_cast<ServerNoticeInfo*>(scene->getChildByTag(ServerNoticeInfo::kSceneTag)) : nullptr;
            return banner && notice == banner->getLabel()->getString();
        },
        "the notice on the home page"))
        << driver.lastError();
    EXPECT_EQ("homepage", SceneManager::getInstance()->getCurrentSceneName());
    const float x = banner->getLabel()->getPositionX();
    ASSERT_TRUE(driver.step(10));
    EXPECT_LT(banner->getLabel()->getPositionX(), x);
    // The notice's white text shows over the banner's dark backing once some of it is in.
    ASSERT_TRUE(driver.stepUntil([&] { return banner->getLabel()->getPositionX() < x - 120; }, "the notice in view"))
        << driver.lastError();
    EXPECT_GT(driver.presentedPixelsOver(banner->getChildByTag(ServerNoticeInfo::kClipTag), 0xffffff), 100);
    ASSERT_TRUE(driver.saveFrame(home.file("shots/servernotice.png"))) << driver.lastError();
    EXPECT_TRUE(std::filesystem::exists(home.file("shots/servernotice.png")));
}

}  // namespace

namespace {

// The tapped tab stays highlighted and the one shown before lets go of its highlight; a tap on the
// tab shown changes nothing.
TEST_F(ChatDialogEndToEndTest, TheTappedTabAloneStaysHighlighted) {
    ChatDialog* chat = openChat();
    ASSERT_TRUE(chat) << driver.lastError();
    auto tab = [&](const char* member) { return dynamic_cast<CCMenuItem*>(driver.findByMember(member)); };
    auto highlighted = [&] {
        std::vector<std::string> on;
        for (const char* member : {"m_tabBtn_1", "m_tabBtn_2", "m_tabBtn_3", "m_tabBtn_4"})
            if (tab(member) && tab(member)->isSelected()) on.push_back(member);
        return on;
    };
    EXPECT_EQ(highlighted(), std::vector<std::string>{"m_tabBtn_1"});

    const struct {
        const char* tapped;
        int shown;
    } taps[] = {{"m_tabBtn_2", 1}, {"m_tabBtn_4", 3}, {"m_tabBtn_4", 3}, {"m_tabBtn_3", 2}, {"m_tabBtn_1", 0}};
    for (const auto& t : taps) {
        SCOPED_TRACE(t.tapped);
        ASSERT_TRUE(tapMember(t.tapped)) << driver.lastError();
        ASSERT_TRUE(driver.step(2));
        EXPECT_EQ(t.shown, chat->getCurrentTab());
        EXPECT_EQ(highlighted(), std::vector<std::string>{t.tapped});
    }
}

// A conversation started by name on the private tab, answered by the friend, continued in the
// private dialog with a line that looks like markup and a format, then deleted.
TEST_F(ChatDialogEndToEndTest, APrivateConversationGoesBothWaysAndCanBeDeleted) {
    ChatDialog* chat = openChat();
    ASSERT_TRUE(chat) << driver.lastError();
    ASSERT_TRUE(tapMember("m_tabBtn_3")) << driver.lastError();
    ASSERT_EQ(2, chat->getCurrentTab());
    ASSERT_TRUE(typeInto(driver.findByMember("m_pEditBoxSearch"), "Nobody")) << driver.lastError();
    ASSERT_TRUE(tapMember("m_pSearchBtn")) << driver.lastError();
    EXPECT_TRUE(tipShown("No player of that name")) << driver.lastError();

    ASSERT_TRUE(typeInto(driver.findByMember("m_pEditBoxSearch"), "Brenna")) << driver.lastError();
    ASSERT_TRUE(tapMember("m_pSearchBtn")) << driver.lastError();
    // The friend's answer makes the conversation unread: the new-private mark shows.
    ASSERT_TRUE(driver.stepUntil([] { return ChatModel::getInstance()->isConversationUnread("Brenna"); },
                                 "the friend's answer"))
        << driver.lastError();
    EXPECT_TRUE(driver.findByMember("m_pNewPrivate")->isVisible());
    ASSERT_TRUE(driver.step(5));
    EXPECT_EQ(1u, chat->getTableView()->m_uRowCount);
    EXPECT_EQ("Brenna", rowLabel(chat->getTableView(), 0, "m_pName"));
    EXPECT_EQ("Got it: Hi", rowLabel(chat->getTableView(), 0, "m_pText"));

    ASSERT_TRUE(tapMember("m_pCheckBtn")) << driver.lastError();
    ASSERT_TRUE(
        driver.stepUntil([] { return ChatDialogManager::getInstance()->isPrivateChatShowing(); }, "the private chat"))
        << driver.lastError();
    PrivateChatDialog* talk = ChatDialogManager::getInstance()->getPrivateChatDialog();
    EXPECT_FALSE(chat->isVisible());
    EXPECT_FALSE(ChatModel::getInstance()->isConversationUnread("Brenna"));
    EXPECT_EQ("Talking with Brenna", UIDriver::labelText(driver.findByMember("m_pChatToName")));
    EXPECT_EQ(2u, talk->getTableView()->m_uRowCount);

    ASSERT_TRUE(tapIn(talk, "m_pSendBtn")) << driver.lastError();
    EXPECT_TRUE(tipShown("Type a line first")) << driver.lastError();
    const std::string line = "<b>soon</b> %s %d";
    ASSERT_TRUE(typeInto(talk->getEditBox(), line)) << driver.lastError();
    ASSERT_TRUE(tapIn(talk, "m_pSendBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return talk->getTableView()->m_uRowCount == 4; }, "both lines back"))
        << driver.lastError();
    const brel::C2S_Chat_Request sent = sentLines().back();
    EXPECT_EQ(1u, sent.type());
    EXPECT_EQ("Brenna", sent.reciver());
    EXPECT_EQ(0u, sent.content().rfind(line + " [", 0)) << sent.content();
    EXPECT_EQ(line.size() + 11, sent.content().size());
    EXPECT_EQ("", std::string(talk->getEditBox()->getText()));
    ASSERT_TRUE(driver.step(5));
    // Both lines show the words as typed: no markup is read and no format is filled in.
    EXPECT_EQ(sent.content(), rowLabel(talk->getTableView(), 2, "m_pText"));
    EXPECT_EQ("Got it: " + sent.content(), rowLabel(talk->getTableView(), 3, "m_pText"));
    EXPECT_EQ("Brenna", rowLabel(talk->getTableView(), 3, "m_pName"));
    ASSERT_TRUE(driver.saveFrame(home.file("shots/privatechat.png"))) << driver.lastError();
    EXPECT_TRUE(std::filesystem::exists(home.file("shots/privatechat.png")));
    // The back and delete buttons, the input row and the speaker count stand on the panel.
    expectOnItsPanel(talk->getTableView()->getParent());
    // The speaker count says what it counts.
    EXPECT_EQ(speakerCountWords(talk->getTableView()->getParent(), driver.findByMemberUnder(talk, "m_pSpeakerNum")),
              "Speakers");

    ASSERT_TRUE(tapIn(talk, "m_pDeleteBtn")) << driver.lastError();
    EXPECT_EQ(0u, talk->getTableView()->m_uRowCount);
    EXPECT_EQ(nullptr, ChatModel::getInstance()->conversations->objectForKey("Brenna"));
    ASSERT_TRUE(tapIn(talk, "m_pBackBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([] { return !ChatDialogManager::getInstance()->isPrivateChatShowing(); },
                                 "the private chat closed"))
        << driver.lastError();
    EXPECT_TRUE(chat->isVisible());
    EXPECT_EQ(0u, chat->getTableView()->m_uRowCount);
}

}  // namespace

namespace {

// The main menu on the home page carries the notice bar; its first standing notice scrolls left.
TEST_F(ChatDialogEndToEndTest, TheNoticeBarScrollsTheStandingNoticesOverTheMainMenu) {
    ASSERT_TRUE(driver.stepUntil([&] { return findNode<NoticePage>() != nullptr; }, "the notice bar"))
        << driver.lastError();
    NoticePage* bar = findNode<NoticePage>();
    EXPECT_EQ(NoticePage::getInstance(), bar);
    ASSERT_TRUE(bar->getLabel());
    EXPECT_EQ("Welcome to the demo realm! Knights gather at the arena every evening.",
              std::string(bar->getLabel()->getString()));
    const float x = bar->getLabel()->getPositionX();
    ASSERT_TRUE(driver.step(30));
    EXPECT_LT(bar->getLabel()->getPositionX(), x - 40);
    ASSERT_TRUE(driver.saveFrame(home.file("shots/noticebar.png"))) << driver.lastError();
    EXPECT_TRUE(std::filesystem::exists(home.file("shots/noticebar.png")));
}

}  // namespace

namespace {

// A world line of another player, sent by the demo world as a listener hears it.
bool pushWorldLine(testsupport::DevServerFixture& world, const std::string& content) {
    brel::S2C_Chat line;
    line.set_type(2);
    line.set_sender("Brenna");
    line.set_content(content);
    line.set_sender_id(20001);
    line.set_default_avatar_id(1002);
    devserver::World::Replies frames;
    world.world().reply(line, frames);
    bool sent = !frames.empty();
    for (const devserver::Frame& frame : frames) sent = world.server().game().sendFrame(frame) && sent;
    return sent;
}

// Lines the player has not seen make the bubble bob and show its new-line mark; a line that comes
// while the chat is open does not, and a tap on the bubble puts the mark away again.
TEST_F(ChatDialogEndToEndTest, ALineWhileTheChatIsClosedMarksTheBubble) {
    ChatDialog* chat = openChat();
    ASSERT_TRUE(chat) << driver.lastError();
    CCNode* mark = bubble()->getChildByTag(10);
    ASSERT_TRUE(mark);
    ASSERT_TRUE(pushWorldLine(world, "Heard in the open chat"));
    ASSERT_TRUE(driver.stepUntil([&] { return chat->getTableView()->m_uRowCount == 1; }, "the line in the chat"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    EXPECT_FALSE(mark->isVisible());
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pCloseBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([] { return !ChatDialogManager::getInstance()->isChatShowing(); }, "chat closed"))
        << driver.lastError();

    ASSERT_TRUE(pushWorldLine(world, "Heard with the chat closed"));
    float largest = 0;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            largest = std::max(largest, bubble()->getScale());
            return mark->isVisible() && largest > 1.05f;
        },
        "the bubble bobbing with its mark"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(60));
    EXPECT_FLOAT_EQ(1.0f, bubble()->getScale());  // the bob ends where it began
    EXPECT_TRUE(UIDriver::isShown(mark));

    ASSERT_TRUE(driver.tap(bubble())) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([] { return ChatDialogManager::getInstance()->isChatShowing(); }, "the chat again"))
        << driver.lastError();
    EXPECT_FALSE(mark->isVisible());
}

}  // namespace

// How far below the lower edge of the node above the first row of the list starts: what a player
// sees as the empty band between a window's header and its lines.
float bandAbove(CCNode* above, CCTableViewExt* list) {
    CCNode* row = list->cellAtIndex(0);
    if (!above || !row) return -1;
    const CCRect over = nodeWorldRect(above, above->getContentSize()), first = nodeWorldRect(row, list->m_tCellSize);
    return over.getMinY() - first.getMaxY();
}

// The lines of each list start just under the row above them: the tabs (world), the name search
// under the tabs (private), the title's row (a conversation). All clicked and typed on the window.
TEST_F(ChatDialogEndToEndTest, EachListStartsJustUnderTheRowAboveIt) {
    const float kMostBand = 16;
    ASSERT_TRUE(driver.stepUntil([&] { return bubble() != nullptr; }, "the chat bubble")) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(bubble())) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([] { return ChatDialogManager::getInstance()->isChatShowing(); }, "the chat"))
        << driver.lastError();
    ChatDialog* chat = ChatDialogManager::getInstance()->getChatDialog();
    ASSERT_TRUE(driver.clickAndType(chat->getEditBox(), "Hello realm")) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMemberUnder(chat, "m_pSendBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return chat->getTableView()->cellAtIndex(0) != nullptr; }, "the line shown"))
        << driver.lastError();
    const float worldBand = bandAbove(driver.findByMember("m_tabBtn_1"), chat->getTableView());
    EXPECT_GE(worldBand, 0);
    EXPECT_LE(worldBand, kMostBand);

    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_tabBtn_3"))) << driver.lastError();
    ASSERT_TRUE(driver.clickAndType(driver.findByMember("m_pEditBoxSearch"), "Brenna")) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pSearchBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([] { return ChatModel::getInstance()->isConversationUnread("Brenna"); },
                                 "the friend's answer"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(5));
    CCNode* search = driver.findByMember("m_pSearchNode");
    const CCRect searchRow = nodeWorldRect(search, search->getContentSize());
    const CCRect tab =
        nodeWorldRect(driver.findByMember("m_tabBtn_3"), driver.findByMember("m_tabBtn_3")->getContentSize());
    EXPECT_GE(tab.getMinY() - searchRow.getMaxY(), 0);
    EXPECT_LE(tab.getMinY() - searchRow.getMaxY(), kMostBand);
    const float privateBand = bandAbove(search, chat->getTableView());
    EXPECT_GE(privateBand, 0);
    EXPECT_LE(privateBand, kMostBand);

    ASSERT_TRUE(driver.tapOnWindow(driver.findByMemberUnder(chat->getTableView()->cellAtIndex(0), "m_pCheckBtn")))
        << driver.lastError();
    ASSERT_TRUE(
        driver.stepUntil([] { return ChatDialogManager::getInstance()->isPrivateChatShowing(); }, "the private chat"))
        << driver.lastError();
    PrivateChatDialog* talk = ChatDialogManager::getInstance()->getPrivateChatDialog();
    ASSERT_TRUE(driver.stepUntil([&] { return talk->getTableView()->cellAtIndex(0) != nullptr; }, "its lines"))
        << driver.lastError();
    const float talkBand = bandAbove(driver.findByMemberUnder(talk, "m_pBackBtn"), talk->getTableView());
    EXPECT_GE(talkBand, 0);
    EXPECT_LE(talkBand, kMostBand);
}

// One tap on Send while the line is still being typed sends it; Escape then closes the chat as its
// close button does.
TEST_F(ChatDialogEndToEndTest, SendWhileTypingSendsAtOnceAndEscapeClosesTheChat) {
    ChatDialog* chat = openChat();
    ASSERT_NE(chat, nullptr) << driver.lastError();
    ASSERT_TRUE(driver.tap(chat->getEditBox())) << driver.lastError();
    ASSERT_TRUE(driver.typeOnWindow("hello 你好")) << driver.lastError();
    ASSERT_TRUE(tapIn(chat, "m_pSendBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return sentLines().size() == 1; }, "the line sent")) << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    ASSERT_EQ(sentLines().size(), 1u);
    EXPECT_EQ(sentLines().front().content().rfind("hello 你好", 0), 0u);
    // The chat with a line in it is laid out cleanly: the line stands below the notice banner's
    // band, its bubble behind it, the sender's picture in its frame.
    ASSERT_TRUE(driver.stepUntil([&] { return chat->getTableView()->cellAtIndex(0) != nullptr; }, "the line shown"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    testsupport::LayoutCheck layout(driver);
    for (const testsupport::LayoutFinding& finding : layout.checkShown("chat")) ADD_FAILURE() << finding.line();

    ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape)) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([] { return !ChatDialogManager::getInstance()->isChatShowing(); }, "the chat closed"))
        << driver.lastError();
}

namespace {

// A line typed past the length the chat takes stops in the field at that length, so Send sends
// what the field shows instead of refusing it.
TEST_F(ChatDialogEndToEndTest, TheLineFieldStopsAtTheLengthALineMayHave) {
    ChatDialog* chat = openChat();
    ASSERT_NE(chat, nullptr) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(chat->getEditBox())) << driver.lastError();
    ASSERT_TRUE(driver.clearFocusedField()) << driver.lastError();
    const std::string longest(ChatDialog::kMaxLength - 1, 'a');
    ASSERT_TRUE(driver.typeOnWindow(longest + "bcdefghij")) << driver.lastError();
    ASSERT_TRUE(driver.pressKey(UIWindowKeyReturn)) << driver.lastError();
    EXPECT_EQ(longest, std::string(chat->getEditBox()->getText()));
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMemberUnder(chat, "m_pSendBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return sentLines().size() == 1; }, "the line sent")) << driver.lastError();
    EXPECT_EQ(sentLines().front().content().rfind(longest + " [", 0), 0u);
    EXPECT_EQ(driver.findByText("A line has fewer than 50 characters"), nullptr);
}

}  // namespace
