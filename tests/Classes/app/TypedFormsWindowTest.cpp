// Every form of the game that takes typed text, typed as a person types at the window, one table of
// forms through the same steps: a click on a field, ASCII and Chinese typed (the text stands in the
// field while it has the keyboard), Return, a click on another field, a click beside the fields,
// the form's button pressed while a field has the keyboard, and Escape. Each form is opened from
// the start of the client by clicks on the window, as a player opens it.
#include <gtest/gtest.h>

#include "AccountPage.h"
#include "ActiviteCodeGiftDialog.h"
#include "BugFeedbackDialog.h"
#include "ChatDialog.h"
#include "ChatDialogManager.h"
#include "CreateAccountPage.h"
#include "FriendInfoDialog.h"
#include "FriendListLayer.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "GUI/CCEditBox/CCEditBoxImplIOS.h"
#include "GUI/CCEditBox/EditBoxImplIOS.h"
#include "HomePage.h"
#include "LeaveMessageDialog.h"
#include "LoginPage.h"
#include "PlatformHandlerVantro.h"
#include "SceneManager.h"
#include "SearchFriendListLayer.h"
#include "SelectHeroPage.h"
#include "SeptChangeNotifyDialog.h"
#include "SettingPage.h"
#include "SimpleAudioEngine.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UITextField.h"
#include "UIKit/UITextView.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/FunctionStrip.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/PlayerRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"
#include "tools/CCEditBoxExt.h"
#include "tools/CCSceneBase.h"
#include "tools/CCTableViewExt.h"
#include "tools/TextArea.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace engine;
using engine::extension::CCEditBox;
using engine::extension::CCEditBoxImplIOS;
using testsupport::DevServerFixture;
using testsupport::UIDriver;

const int kFriendIconTag = 5;
const int kSetupIconTag = 9;
const int kClanLevel = 40;

UITextField* nativeField(CCEditBox* box) {
    return static_cast<CCEditBoxImplIOS*>(box->getImpl())->systemControl()->textField();
}

// The edit box whose field has the keyboard; null when none has.
CCEditBox* focused(const std::vector<CCEditBox*>& fields) {
    for (CCEditBox* box : fields)
        if (UIResponder::firstResponder() == nativeField(box)) return box;
    return nullptr;
}

// The first node of this class under the root, depth first; null when none.
template <class Node>
Node* findUnder(CCNode* root) {
    if (!root) return nullptr;
    if (auto* typed = dynamic_cast<Node*>(root)) return typed;
    CCArray* children = root->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (Node* found = findUnder<Node>(static_cast<CCNode*>(children->objectAtIndex(i)))) return found;
    return nullptr;
}

// The client played against the demo world on a home of its own: what a form's road needs.
struct Player {
    DevServerFixture& world;
    UIDriver& driver;
    std::string home;

    ClientOptions options() const { return world.clientOptions(home); }

    template <class Node>
    Node* find() {
        return findUnder<Node>(driver.runningScene());
    }
    template <class Page>
    Page* mainLayer() {
        CCScene* scene = driver.runningScene();
        return scene ? dynamic_cast<Page*>(scene->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
    }
    template <class Node>
    Node* await(const std::string& what) {
        return driver.stepUntil([&] { return find<Node>() != nullptr; }, what) && driver.step(10) ? find<Node>()
                                                                                                  : nullptr;
    }
    std::string sceneName() {
        auto* scene = dynamic_cast<CCSceneBase*>(driver.runningScene());
        return scene && scene->getSceneName() ? scene->getSceneName() : "";
    }
    size_t requests(uint32_t command) {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        size_t count = 0;
        for (const devserver::Frame& frame : world.server().game().received()) count += frame.command == command;
        return count;
    }
    size_t webHits(const char* path) { return size_t(world.server().web().hits(path)); }
    bool click(CCNode* node) { return node && driver.tapOnWindow(node) && driver.step(2); }
    bool clickMember(const char* member) {
        CCNode* node = nullptr;
        return driver.stepUntil([&] { return (node = driver.findByMember(member)) && UIDriver::isShown(node); },
                                member) &&
               click(node);
    }
    bool homePage() { return testsupport::startAtHomePage(driver, options()); }
};

// A form: how a player opens it, what it holds, what its button does.
struct TypedForm {
    const char* name;
    // The demo world as the form needs it: the player without a role, or without a clan.
    bool newPlayer;
    bool clanless;
    // Opens the form from the start of the client; its fields in the form's order.
    std::function<std::vector<CCEditBox*>(Player&)> open;
    // What the form holds of the field once its editing ended: some move it into a text area.
    std::function<std::string(Player&, CCEditBox*)> held;
    // Fills the fields but the last, and what the last takes, so that the button's action can go.
    std::function<void(const std::vector<CCEditBox*>&)> prefill;
    const char* lastText;
    std::function<CCNode*(Player&)> button;
    // How many times the button's action has been done.
    std::function<size_t(Player&)> actions;
    // Whether the form still shows; Escape closes the forms in dialogs and ends the editing on a page.
    std::function<bool(Player&)> shown;
    bool escapeCloses;
    // The message is typed in a box drawn for several lines: Return starts a new line there.
    bool severalLines = false;
};

std::string boxText(Player&, CCEditBox* box) { return box->getText(); }
void noPrefill(const std::vector<CCEditBox*>&) {}

AccountPage* accountPage(Player& player) {
    LoginPage* login = testsupport::awaitLoginPage(player.driver);
    return login ? dynamic_cast<AccountPage*>(login->getChildByTag(LoginPage::kAccountPageTag)) : nullptr;
}

std::vector<CCEditBox*> openAccount(Player& player) {
    if (!player.driver.start(player.options()) || !testsupport::awaitLoginPage(player.driver) ||
        !player.click(player.driver.findByMember("m_pSpriteBG1")))
        return {};
    AccountPage* page = accountPage(player);
    return page ? std::vector<CCEditBox*>{page->getMailBox(), page->getPasswordBox()} : std::vector<CCEditBox*>{};
}

std::vector<CCEditBox*> openNewAccount(Player& player) {
    if (openAccount(player).empty() || !player.click(player.driver.findByText("New account")) ||
        !player.driver.stepUntil([&] { return player.sceneName() == CreateAccountPage::kSceneName; },
                                 "the new account form"))
        return {};
    auto* form = player.mainLayer<CreateAccountPage>();
    std::vector<CCEditBox*> fields;
    for (int index = 0; form && index < CreateAccountPage::kInputBoxCount; ++index)
        fields.push_back(form->getEditBox(index));
    return fields;
}

std::vector<CCEditBox*> openHeroName(Player& player) {
    if (!player.driver.start(player.options())) return {};
    PlatformHandlerVantro::saveAccount(DevServerFixture::demoUuid(), "demo@cardgame.local",
                                       DevServerFixture::demoPassword());
    UIDriver& driver = player.driver;
    if (!testsupport::awaitLoginPage(driver) || !testsupport::tapEnter(driver) || !testsupport::awaitOpening(driver) ||
        !testsupport::skipOpening(driver) ||
        !driver.stepUntil([&] { return player.mainLayer<SelectHeroPage>() != nullptr; }, "hero selection") ||
        !driver.step(30))
        return {};
    return {player.mainLayer<SelectHeroPage>()->getNameBox()};
}

std::vector<CCEditBox*> openChat(Player& player) {
    ChatDialogManager* chats = ChatDialogManager::getInstance();
    auto bubble = [&]() -> CCNode* {
        HomePage* page = player.mainLayer<HomePage>();
        return page ? page->getRootNode()->getChildByTag(HomePage::kChatBubbleTag) : nullptr;
    };
    if (!player.homePage() || !player.driver.stepUntil([&] { return bubble() != nullptr; }, "the chat bubble") ||
        !player.click(bubble()) || !player.driver.stepUntil([&] { return chats->isChatShowing(); }, "the chat"))
        return {};
    return {chats->getChatDialog()->getEditBox()};
}

FriendListLayer* openFriends(Player& player) {
    if (!player.homePage() || !testsupport::tapFunctionIcon(player.driver, kFriendIconTag) ||
        !player.driver.stepUntil([&] { return player.mainLayer<FriendListLayer>() != nullptr; }, "the friend page"))
        return nullptr;
    FriendListLayer* page = player.mainLayer<FriendListLayer>();
    return player.driver.stepUntil([&] { return page->getTableView()->cellAtIndex(0) != nullptr; },
                                   "the friend rows") &&
                   player.driver.step(10)
               ? page
               : nullptr;
}

std::vector<CCEditBox*> openLeaveMessage(Player& player) {
    FriendListLayer* page = openFriends(player);
    if (!page || !player.click(page->getTableView()->cellAtIndex(0))) return {};
    FriendInfoDialog* info = player.await<FriendInfoDialog>("the friend's information");
    if (!info || !player.click(player.driver.findByMemberUnder(info, "m_pLeaveMessageBtn"))) return {};
    LeaveMessageDialog* message = player.await<LeaveMessageDialog>("the leave-message dialog");
    return message ? std::vector<CCEditBox*>{message->getEditBox()} : std::vector<CCEditBox*>{};
}

std::vector<CCEditBox*> openFriendSearch(Player& player) {
    if (!openFriends(player) || !player.clickMember("m_pAddFriendBtn") ||
        !player.driver.stepUntil([&] { return player.mainLayer<SearchFriendListLayer>() != nullptr; },
                                 "the search page") ||
        !player.driver.step(20))
        return {};
    return {player.mainLayer<SearchFriendListLayer>()->getEditBox()};
}

// The home page's clan button: the function strip's item showing the clan icon.
bool openClan(Player& player, const char* scene) {
    if (!player.homePage()) return false;
    CCSpriteFrame* icon = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("homepage_icon_btn_sept.png");
    CCNode* button = nullptr;
    auto find = [&] {
        std::vector<CCNode*> pending{player.driver.runningScene()};
        for (size_t i = 0; i < pending.size() && !button; ++i) {
            auto* item = dynamic_cast<CCMenuItemImage*>(pending[i]);
            auto* image = item ? dynamic_cast<CCSprite*>(item->getNormalImage()) : nullptr;
            if (image && icon && image->isFrameDisplayed(icon)) button = item;
            CCArray* children = pending[i] ? pending[i]->getChildren() : nullptr;
            for (unsigned c = 0; children && c < children->count(); ++c)
                pending.push_back(static_cast<CCNode*>(children->objectAtIndex(c)));
        }
        return button != nullptr;
    };
    return player.driver.stepUntil(find, "the clan button") && player.click(button) &&
           player.driver.stepUntil([&] { return SceneManager::getInstance()->getCurrentSceneName() == scene; }, scene,
                                   1200);
}

std::vector<CCEditBox*> openClanForm(Player& player, const char* scene, const char* opener, const char* area) {
    CCEditBox* box = nullptr;
    if (!openClan(player, scene) || !player.clickMember(opener) ||
        !player.driver.stepUntil([&] { return (box = findUnder<CCEditBox>(player.driver.findByMember(area))); },
                                 "the form") ||
        !player.driver.step(10))
        return {};
    return {box};
}

SettingPage* openSettings(Player& player) {
    if (!player.homePage() || !testsupport::tapFunctionIcon(player.driver, kSetupIconTag) ||
        !player.driver.stepUntil([&] { return player.mainLayer<SettingPage>() != nullptr; }, "the settings page"))
        return nullptr;
    SettingPage* page = player.mainLayer<SettingPage>();
    return player.driver.stepUntil([&] { return page->getTableView()->cellAtIndex(3) != nullptr; },
                                   "the settings rows") &&
                   player.driver.step(5)
               ? page
               : nullptr;
}

template <class Dialog>
std::vector<CCEditBox*> openSettingsForm(Player& player, unsigned row, const char* opener) {
    SettingPage* page = openSettings(player);
    if (!page || !player.click(player.driver.findByMemberUnder(page->getTableView()->cellAtIndex(row), opener)))
        return {};
    Dialog* dialog = player.await<Dialog>("the form");
    return dialog ? std::vector<CCEditBox*>{dialog->getEditBox()} : std::vector<CCEditBox*>{};
}

// The button of the form's dialog bound to the member.
template <class Dialog>
std::function<CCNode*(Player&)> memberOf(const char* member) {
    return [member](Player& player) -> CCNode* {
        Dialog* dialog = player.find<Dialog>();
        return dialog ? player.driver.findByMemberUnder(dialog, member) : nullptr;
    };
}

template <class Dialog>
bool showing(Player& player) {
    return player.find<Dialog>() != nullptr;
}

const TypedForm kForms[] = {
    {"Account", false, false, openAccount, boxText,
     [](const std::vector<CCEditBox*>& fields) { fields[0]->setText("demo@cardgame.local"); },
     DevServerFixture::demoPassword(), [](Player& player) { return player.driver.findByText("Log in"); },
     [](Player& player) { return player.webHits("/platform/login"); },
     [](Player& player) { return accountPage(player) != nullptr; }, false},
    {"NewAccount", false, false, openNewAccount, boxText,
     [](const std::vector<CCEditBox*>& fields) {
         fields[0]->setText("newcomer@cardgame.local");
         fields[1]->setText("fresh-1");
         fields[2]->setText("fresh-1");
     },
     "13800138000", [](Player& player) { return player.driver.findByText("Create"); },
     [](Player& player) { return player.webHits("/platform/register"); },
     [](Player& player) { return player.sceneName() == CreateAccountPage::kSceneName; }, false},
    {"HeroName", true, false, openHeroName, boxText, noPrefill, "阿兰",
     [](Player& player) { return player.driver.findByMember("m_pConfirmBtn"); },
     [](Player& player) { return player.requests(brel::ID_C2S_Create); },
     [](Player& player) { return player.mainLayer<SelectHeroPage>() != nullptr; }, false},
    {"Chat", false, false, openChat, boxText, noPrefill, "hello 你好", memberOf<ChatDialog>("m_pSendBtn"),
     [](Player& player) { return player.requests(brel::ID_C2S_Chat_Request); },
     [](Player&) { return ChatDialogManager::getInstance()->isChatShowing(); }, true},
    {"LeaveMessage", false, false, openLeaveMessage,
     [](Player& player, CCEditBox*) { return player.find<LeaveMessageDialog>()->getTextArea()->getString(); },
     noPrefill, "Hilda 你好", memberOf<LeaveMessageDialog>("m_pSendBtn"),
     [](Player& player) { return player.requests(brel::ID_C2S_LeaveMessage); }, showing<LeaveMessageDialog>, true,
     true},
    {"FriendSearch", false, false, openFriendSearch, boxText, noPrefill, "Hilda",
     [](Player& player) { return player.driver.findByMember("m_pSearchBtn"); },
     [](Player& player) { return player.requests(brel::ID_C2S_SearchFriend); },
     [](Player& player) { return player.mainLayer<SearchFriendListLayer>() != nullptr; }, false},
    {"ClanName", false, true,
     [](Player& player) { return openClanForm(player, "sept_list_page", "m_pCreateSeptBtn", "m_pInputNode"); }, boxText,
     noPrefill, "Oak氏族", [](Player& player) { return player.driver.findByMember("m_pCreateBtn"); },
     [](Player& player) { return player.requests(brel::ID_C2S_CreateSept); },
     [](Player& player) {
         CCNode* create = player.driver.findByMember("m_pCreateBtn");
         return create && UIDriver::isShown(create);
     },
     true},
    {"ClanNotice", false, false,
     [](Player& player) { return openClanForm(player, "sept_main_page", "m_pChangeNotifyBtn", "m_pEditBoxNode"); },
     [](Player& player, CCEditBox*) { return player.find<SeptChangeNotifyDialog>()->getTextArea()->getString(); },
     noPrefill, "Oak氏族", [](Player& player) { return player.driver.findByMember("m_pConfirmBtn"); },
     [](Player& player) { return player.requests(brel::ID_C2S_SetNotify); }, showing<SeptChangeNotifyDialog>, true},
    {"GiftCode", false, false,
     [](Player& player) { return openSettingsForm<ActiviteCodeGiftDialog>(player, 3, "m_pExchangeBtn"); }, boxText,
     noPrefill, "DEMO 礼物", memberOf<ActiviteCodeGiftDialog>("m_pExchangeBtn"),
     [](Player& player) { return player.requests(brel::ID_C2S_UseActiviteCode); }, showing<ActiviteCodeGiftDialog>,
     true},
    {"BugReport", false, false,
     [](Player& player) { return openSettingsForm<BugFeedbackDialog>(player, 2, "m_pFeedbackBtn"); },
     [](Player& player, CCEditBox*) { return player.find<BugFeedbackDialog>()->getText(); }, noPrefill, "DEMO 礼物",
     memberOf<BugFeedbackDialog>("m_pSendBtn"), [](Player& player) { return player.requests(brel::ID_C2S_SubmitBug); },
     showing<BugFeedbackDialog>, true, true},
};

devserver::WorldSwitches switchesOf(const TypedForm& form) {
    devserver::WorldSwitches switches;
    switches.newPlayer = form.newPlayer;
    return switches;
}

class TypedFormsWindowTest : public ::testing::TestWithParam<TypedForm> {
protected:
    TypedFormsWindowTest() : world(switchesOf(GetParam())) {}

    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        world.world().state<brel::S2C_GetRole>().mutable_role()->set_level(kClanLevel);
        if (GetParam().clanless) world.world().state<brel::S2C_Sept>().mutable_sm()->set_id(0);
    }
    void TearDown() override {
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }

    std::vector<CCEditBox*> open() {
        std::vector<CCEditBox*> fields = GetParam().open(player);
        for (CCEditBox* box : fields)
            if (!box) return {};
        return fields;
    }
    // The field clicked on the window, emptied with the backspace key and typed into.
    void clickAndType(CCEditBox* box, const std::string& text) {
        ASSERT_TRUE(driver.tapOnWindow(box)) << driver.lastError();
        ASSERT_EQ(UIResponder::firstResponder(), nativeField(box)) << "a click on the field gives it the keyboard";
        ASSERT_TRUE(driver.clearFocusedField()) << driver.lastError();
        ASSERT_TRUE(driver.typeOnWindow(text)) << driver.lastError();
        EXPECT_EQ(nativeField(box)->text(), text) << "the typed text stands in the field";
    }
    std::vector<std::string> held(const std::vector<CCEditBox*>& fields) {
        std::vector<std::string> all;
        for (CCEditBox* box : fields) all.push_back(GetParam().held(player, box));
        return all;
    }
    // A click on the form beside its fields: just below the last one's left end.
    bool clickBeside(const std::vector<CCEditBox*>& fields) {
        const CCRect box = fields.back()->boundingBox();
        const CCPoint corner = fields.back()->getParent()->convertToWorldSpace(CCPoint(box.getMinX(), box.getMinY()));
        return driver.tapOnWindowAt(CCPoint(corner.x + 4, corner.y - 12)) && driver.step(5);
    }

    TempDirectory home;
    DevServerFixture world;
    UIDriver driver;
    Player player{world, driver, home.file("home")};
};

// Each field takes what is typed, ASCII and Chinese alike, and shows it while typed; Return goes on
// to the next field or, in the last, ends the editing.
// The forms of one-line fields, and those whose message box takes several lines.
class OneLineFormsWindowTest : public TypedFormsWindowTest {};
class SeveralLinesFormsWindowTest : public TypedFormsWindowTest {};

std::vector<TypedForm> formsOfSeveralLines(bool severalLines) {
    std::vector<TypedForm> forms;
    for (const TypedForm& form : kForms)
        if (form.severalLines == severalLines) forms.push_back(form);
    return forms;
}

TEST_P(OneLineFormsWindowTest, ReturnGoesOnToTheNextFieldAndEndsEditingInTheLast) {
    const std::vector<CCEditBox*> fields = open();
    ASSERT_FALSE(fields.empty()) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(fields.front())) << driver.lastError();
    for (size_t index = 0; index < fields.size(); ++index) {
        SCOPED_TRACE(index);
        ASSERT_EQ(focused(fields), fields[index]);
        ASSERT_TRUE(driver.clearFocusedField()) << driver.lastError();
        ASSERT_TRUE(driver.typeOnWindow("ab")) << driver.lastError();
        ASSERT_TRUE(driver.typeOnWindow("名字")) << driver.lastError();
        EXPECT_EQ(nativeField(fields[index])->text(), "ab名字") << "the typed text stands in the field";
        ASSERT_TRUE(driver.pressKey(UIWindowKeyReturn)) << driver.lastError();
        ASSERT_TRUE(driver.step(2));
        EXPECT_EQ(GetParam().held(player, fields[index]), "ab名字");
    }
    EXPECT_EQ(UIResponder::firstResponder(), nullptr) << "Return in the last field ends the editing";
    EXPECT_FALSE(UIKeyboard::shared().isShown());
}

// In a box drawn for several lines the message is typed there, over its lines: the text wraps at the
// box's width, Return starts a new line and the keyboard stays; a box full of lines shows the last,
// where the typing goes on; a click beside the box ends the editing and the whole message, line
// breaks and all, stays in the box.
TEST_P(SeveralLinesFormsWindowTest, ReturnStartsANewLineInABoxOfSeveralLines) {
    const std::vector<CCEditBox*> fields = open();
    ASSERT_FALSE(fields.empty()) << driver.lastError();
    CCEditBox* box = fields.front();
    clickAndType(box, "ab名字");
    auto* lines = dynamic_cast<UITextView*>(nativeField(box));
    ASSERT_NE(lines, nullptr) << "the message is typed in a field of several lines";
    EXPECT_GE(box->getContentSize().height, 100.f) << "the field covers the box drawn for the lines";
    ASSERT_TRUE(driver.pressKey(UIWindowKeyReturn) && driver.step(2)) << driver.lastError();
    EXPECT_EQ(UIResponder::firstResponder(), lines) << "Return keeps the keyboard";
    ASSERT_TRUE(driver.typeOnWindow("cd")) << driver.lastError();
    EXPECT_EQ(lines->text(), "ab名字\ncd");
    EXPECT_EQ(lines->visibleLines(), (std::vector<std::string>{"ab名字", "cd"}));
    // Lines beyond the box: the last ones show, the first scrolled away.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(driver.pressKey(UIWindowKeyReturn) && driver.typeOnWindow("e"));
    ASSERT_TRUE(driver.step(2));
    const std::vector<std::string> shown = lines->visibleLines();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "e");
    EXPECT_NE(shown.front(), "ab名字") << "a full box shows its last lines while typed";
    ASSERT_TRUE(clickBeside(fields)) << driver.lastError();
    EXPECT_EQ(UIResponder::firstResponder(), nullptr);
    EXPECT_EQ(GetParam().held(player, box), "ab名字\ncd\ne\ne\ne\ne\ne\ne\ne\ne");
}

// A click on another field takes the keyboard there; a click beside the fields ends the editing and
// changes nothing else: no field takes the focus, nothing is sent and the form stays as it was.
TEST_P(TypedFormsWindowTest, AClickElsewhereMovesTheFocusOrEndsEditingAndChangesNothingElse) {
    const std::vector<CCEditBox*> fields = open();
    ASSERT_FALSE(fields.empty()) << driver.lastError();
    const size_t actions = GetParam().actions(player);
    clickAndType(fields.back(), "ab");
    if (fields.size() > 1) {
        clickAndType(fields.front(), "cd");
        EXPECT_EQ(focused(fields), fields.front()) << "the click moved the focus";
        EXPECT_EQ(GetParam().held(player, fields.back()), "ab");
    }
    ASSERT_TRUE(clickBeside(fields)) << driver.lastError();
    EXPECT_EQ(UIResponder::firstResponder(), nullptr) << "a click beside the fields ends the editing";
    const std::vector<std::string> before = held(fields);
    EXPECT_EQ(before.back(), "ab");
    ASSERT_TRUE(driver.typeOnWindow("x") && driver.step(5)) << driver.lastError();
    EXPECT_EQ(held(fields), before) << "no field took the focus";
    EXPECT_TRUE(GetParam().shown(player)) << "the form stays";
    EXPECT_EQ(GetParam().actions(player), actions) << "nothing was sent";
}

// A click anywhere on a field's box gives it the keyboard: near each end and each edge, not only
// where its hint is written.
TEST_P(TypedFormsWindowTest, AClickAnywhereOnAFieldsBoxGivesItTheKeyboard) {
    const std::vector<CCEditBox*> fields = open();
    ASSERT_FALSE(fields.empty()) << driver.lastError();
    for (CCEditBox* box : fields) {
        const CCRect frame = box->boundingBox();
        const CCPoint low = box->getParent()->convertToWorldSpace(CCPoint(frame.getMinX(), frame.getMinY()));
        const CCPoint high = box->getParent()->convertToWorldSpace(CCPoint(frame.getMaxX(), frame.getMaxY()));
        const float left = low.x + 6, right = high.x - 6, bottom = low.y + 6, top = high.y - 6;
        const float middle = (low.y + high.y) / 2;
        for (const CCPoint& point : {CCPoint(left, middle), CCPoint(right, middle), CCPoint(left, top),
                                     CCPoint(right, bottom), CCPoint((left + right) / 2, bottom)}) {
            if (UIResponder* editing = UIResponder::firstResponder()) editing->resignFirstResponder();
            ASSERT_TRUE(driver.step(2) && driver.tapOnWindowAt(point)) << driver.lastError();
            EXPECT_EQ(UIResponder::firstResponder(), nativeField(box))
                << box->getPlaceHolder() << " at " << point.x << "," << point.y;
        }
    }
}

// The form's button pressed while the last field still has the keyboard does the form's action,
// once.
TEST_P(TypedFormsWindowTest, TheButtonPressedWhileAFieldIsEditedDoesItsActionOnce) {
    const std::vector<CCEditBox*> fields = open();
    ASSERT_FALSE(fields.empty()) << driver.lastError();
    const size_t actions = GetParam().actions(player);
    GetParam().prefill(fields);
    clickAndType(fields.back(), GetParam().lastText);
    ASSERT_TRUE(driver.tapOnWindow(GetParam().button(player))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return GetParam().actions(player) > actions; }, "the form's action"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(30));
    EXPECT_EQ(GetParam().actions(player), actions + 1);
}

// Escape while a field has the keyboard closes a form that stands in a dialog, as its close button
// does; on a page it ends the editing and the typed text stays.
TEST_P(TypedFormsWindowTest, EscapeWhileTypingClosesTheDialogOrEndsTheEditing) {
    const std::vector<CCEditBox*> fields = open();
    ASSERT_FALSE(fields.empty()) << driver.lastError();
    const size_t actions = GetParam().actions(player);
    clickAndType(fields.front(), "ab名字");
    ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape)) << driver.lastError();
    ASSERT_TRUE(driver.step(5));
    EXPECT_EQ(UIResponder::firstResponder(), nullptr) << "Escape ends the editing";
    if (GetParam().escapeCloses) {
        EXPECT_TRUE(driver.stepUntil([&] { return !GetParam().shown(player); }, "the form closed"))
            << driver.lastError();
    } else {
        EXPECT_TRUE(GetParam().shown(player)) << "the page stays";
        EXPECT_EQ(GetParam().held(player, fields.front()), "ab名字");
    }
    EXPECT_EQ(GetParam().actions(player), actions) << "nothing was sent";
}

std::string formName(const ::testing::TestParamInfo<TypedForm>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Forms, TypedFormsWindowTest, ::testing::ValuesIn(kForms), formName);
INSTANTIATE_TEST_SUITE_P(Forms, OneLineFormsWindowTest, ::testing::ValuesIn(formsOfSeveralLines(false)), formName);
INSTANTIATE_TEST_SUITE_P(Forms, SeveralLinesFormsWindowTest, ::testing::ValuesIn(formsOfSeveralLines(true)), formName);

}  // namespace
