// What the crawler takes for a page's tappable controls, and what it takes for a change a tap made.
#include "testsupport/DirectorTest.h"
#include "testsupport/SceneCrawlerView.h"

#include "DialogLayer.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "GUI/CCScrollView/CCTableViewCell.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItemLabel.h"
#include "menu_nodes/CCMenuItemSprite.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/DemoBundle.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace {

using namespace engine;
using testsupport::CrawlControl;
using testsupport::SceneCrawlerView;

CCMenuItemLabel* button(CCMenu* menu, const char* text, const CCPoint& at) {
    CCMenuItemLabel* item = CCMenuItemLabel::create(CCLabelTTF::create(text, "Arial", 24), nullptr, nullptr);
    item->setPosition(at);
    menu->addChild(item);
    return item;
}

CCMenu* menuOn(CCNode* parent) {
    CCMenu* menu = CCMenu::create();
    menu->setPosition(CCPointZero);
    parent->addChild(menu);
    return menu;
}

class SceneCrawlerViewTest : public testsupport::DirectorTest {
protected:
    std::vector<std::string> keys() {
        std::vector<std::string> found;
        for (const CrawlControl& control : view.controls(director->getRunningScene(), true))
            found.push_back(control.key);
        return found;
    }

    SceneCrawlerView view{testsupport::ControlNames()};
};

TEST_F(SceneCrawlerViewTest, OnlyWhatAPlayerCanTapCountsAndLikeNamesAreNumbered) {
    CCLayer* page = CCLayer::create();
    CCMenu* menu = menuOn(page);
    button(menu, "Buy", CCPoint(100, 100));
    button(menu, "Buy", CCPoint(100, 200));
    button(menu, "Close", CCPoint(100, 300));
    button(menu, "Disabled", CCPoint(100, 400))->setEnabled(false);
    button(menu, "Hidden", CCPoint(100, 500))->setVisible(false);
    button(menu, "Off the screen", CCPoint(900, 100));
    CCMenu* idle = menuOn(page);
    idle->setEnabled(false);
    button(idle, "In an idle menu", CCPoint(300, 100));
    // A list whose viewport shows only its lower 100 points.
    extension::CCScrollView* list = extension::CCScrollView::create(CCSize(640, 100));
    list->getContainer()->setContentSize(CCSize(640, 100));  // it shows all it holds
    list->setPosition(CCPoint(0, 600));
    page->addChild(list);
    CCMenu* rows = menuOn(list->getContainer());
    button(rows, "Shown row", CCPoint(300, 50));
    button(rows, "Scrolled away", CCPoint(300, 250));
    drawOneFrame(page);

    EXPECT_EQ(keys(), (std::vector<std::string>{"Buy", "Buy#1", "Close", "Shown row"}));
    const std::vector<CrawlControl> controls = view.controls(director->getRunningScene(), true);
    ASSERT_EQ(controls.size(), 4u);
    EXPECT_FALSE(controls[0].leadsBack);
    EXPECT_TRUE(controls[2].leadsBack);

    // Once the list holds more than its view, it is a control too: dragged to show the rest.
    list->getContainer()->setContentSize(CCSize(640, 300));
    const std::vector<CrawlControl> withList = view.controls(director->getRunningScene(), true);
    ASSERT_EQ(withList.size(), 5u);
    EXPECT_EQ(withList.back().key, "the list at 320,650");
    EXPECT_TRUE(withList.back().list);
    EXPECT_FALSE(withList.front().list);
}

// A strip's slots move at each tap on its arrow: a button without a name keeps the name its picture
// gives it wherever it is; one without a picture is told by its place.
TEST_F(SceneCrawlerViewTest, AnUnnamedButtonIsToldByItsPictureWhereverItIs) {
    CCLayer* page = CCLayer::create();
    CCMenu* menu = menuOn(page);
    auto picture = [](float x) {
        CCSprite* sprite = CCSprite::create();
        sprite->setTextureRect(CCRect(x, 0, 40, 40));
        return sprite;
    };
    CCMenuItemSprite* strength = CCMenuItemSprite::create(picture(40), nullptr, nullptr, nullptr, nullptr);
    strength->setPosition(CCPoint(100, 100));
    menu->addChild(strength);
    CCMenuItemSprite* clan = CCMenuItemSprite::create(picture(80), nullptr, nullptr, nullptr, nullptr);
    clan->setPosition(CCPoint(200, 100));
    menu->addChild(clan);
    button(menu, "", CCPoint(300, 100));
    drawOneFrame(page);
    const std::vector<std::string> before = keys();
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(before[0], "CCMenuItemSprite image 40,0 of 2x2");
    EXPECT_EQ(before[1], "CCMenuItemSprite image 80,0 of 2x2");
    EXPECT_EQ(before[2].rfind("CCMenuItemLabel at ", 0), 0u) << before[2];

    strength->setPosition(CCPoint(200, 100));
    clan->setPosition(CCPoint(100, 100));
    std::vector<std::string> after = keys();
    std::sort(after.begin(), after.end());
    std::vector<std::string> expected = before;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(after, expected);
}

// The count on a button's badge changes as the player plays; the button keeps its picture's name.
TEST_F(SceneCrawlerViewTest, AButtonWithABadgeIsToldByItsPictureAndACountAloneByItsText) {
    CCLayer* page = CCLayer::create();
    CCMenu* menu = menuOn(page);
    CCSprite* picture = CCSprite::create();
    picture->setTextureRect(CCRect(120, 0, 40, 40));
    CCMenuItemSprite* mail = CCMenuItemSprite::create(picture, nullptr, nullptr, nullptr, nullptr);
    mail->setPosition(CCPoint(100, 100));
    CCLabelTTF* badge = CCLabelTTF::create("4", "Arial", 20);
    mail->addChild(badge);
    menu->addChild(mail);
    button(menu, "12", CCPoint(300, 100));
    drawOneFrame(page);
    EXPECT_EQ(keys(), (std::vector<std::string>{"CCMenuItemSprite image 120,0 of 2x2", "12"}));

    badge->setString("5");
    EXPECT_EQ(keys(), (std::vector<std::string>{"CCMenuItemSprite image 120,0 of 2x2", "12"}));
}

// A text box keeps its name whether it shows its placeholder, what was typed or nothing.
TEST_F(SceneCrawlerViewTest, ATextBoxIsToldByItsPlaceWhateverItShows) {
    CCLayer* page = CCLayer::create();
    extension::CCEditBox* box = extension::CCEditBox::create(CCSize(200, 40), extension::CCScale9Sprite::create());
    box->setPosition(CCPoint(200, 300));
    box->setPlaceHolder("Up to 30 characters");
    page->addChild(box);
    drawOneFrame(page);
    const std::vector<std::string> placeholder = keys();
    ASSERT_EQ(placeholder.size(), 1u);
    EXPECT_EQ(placeholder[0].rfind("CCEditBox at ", 0), 0u) << placeholder[0];
    box->setText("typed");
    EXPECT_EQ(keys(), placeholder);
    box->setText("");
    box->setPlaceHolder("");
    EXPECT_EQ(keys(), placeholder);
}

// What a player takes for a way back: a word of leaving, or "OK" alone.
// "OK" alone leads back too, but answers a question beside a "Cancel".
TEST_F(SceneCrawlerViewTest, AButtonLeadsBackByItsWords) {
    const struct {
        const char* text;
        bool back;
        bool ok;
    } cases[] = {{"OK", true, true},         {"ok", true, true},        {"Cancel", true, false},
                 {"Back home", true, false}, {"Booking", false, false}, {"OK, buy", false, false},
                 {"Buy", false, false}};
    CCLayer* page = CCLayer::create();
    CCMenu* menu = menuOn(page);
    float y = 100;
    for (const auto& c : cases) button(menu, c.text, CCPoint(300, y += 100));
    drawOneFrame(page);
    const std::vector<CrawlControl> controls = view.controls(director->getRunningScene(), true);
    ASSERT_EQ(controls.size(), std::size(cases));
    for (size_t i = 0; i < controls.size(); ++i) {
        EXPECT_EQ(controls[i].leadsBack, cases[i].back) << cases[i].text;
        EXPECT_EQ(controls[i].saysOk, cases[i].ok) << cases[i].text;
    }
}

// A button whose word is drawn on its picture (the question box's "Cancel") leads back by the
// picture's name; an arrow back scrolls a strip, and "OK" drawn on a picture answers.
TEST_F(SceneCrawlerViewTest, AButtonLeadsBackByTheWayBackPictureItShows) {
    useDemoBundle();
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("ui_common.plist");
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("ui_happy_table.plist");
    const struct {
        const char* picture;
        bool back;
    } cases[] = {{"btn_cancel.png", true},
                 {"btn_close.png", true},
                 {"btn_ok.png", false},
                 {"btn_confirm.png", false},
                 {"happy_table_btn_arrow_back.png", false}};
    CCLayer* page = CCLayer::create();
    CCMenu* menu = menuOn(page);
    float y = 0;
    for (const auto& c : cases) {
        CCSprite* picture = CCSprite::createWithSpriteFrameName(c.picture);
        ASSERT_NE(picture, nullptr) << c.picture;
        CCMenuItemSprite* item = CCMenuItemSprite::create(picture, nullptr, nullptr, nullptr, nullptr);
        item->setPosition(CCPoint(320, y += 150));
        menu->addChild(item);
    }
    drawOneFrame(page);
    const std::vector<CrawlControl> controls = view.controls(director->getRunningScene(), true);
    ASSERT_EQ(controls.size(), std::size(cases));
    for (size_t i = 0; i < controls.size(); ++i) EXPECT_EQ(controls[i].leadsBack, cases[i].back) << cases[i].picture;
}

// The selected tab takes no taps; the others keep the names they have when another is selected.
TEST_F(SceneCrawlerViewTest, ASelectedTabLeavesTheOtherTabsTheirNames) {
    CCLayer* page = CCLayer::create();
    CCMenu* tabs = menuOn(page);
    CCMenuItemLabel* first = button(tabs, "Tab", CCPoint(100, 800));
    CCMenuItemLabel* second = button(tabs, "Tab", CCPoint(300, 800));
    button(tabs, "Tab", CCPoint(500, 800));
    drawOneFrame(page);
    first->setEnabled(false);
    EXPECT_EQ(keys(), (std::vector<std::string>{"Tab#1", "Tab#2"}));
    first->setEnabled(true);
    second->setEnabled(false);
    EXPECT_EQ(keys(), (std::vector<std::string>{"Tab", "Tab#2"}));
}

// A list's row is tapped as a button when it carries none; a row with buttons is tapped at them.
TEST_F(SceneCrawlerViewTest, ARowWithoutButtonsIsAControlOfItsOwn) {
    CCLayer* page = CCLayer::create();
    auto row = [&](const char* text, float y) {
        extension::CCTableViewCell* cell = new extension::CCTableViewCell();
        cell->autorelease();
        cell->setContentSize(CCSize(600, 100));
        cell->setPosition(CCPoint(20, y));
        CCLabelTTF* label = CCLabelTTF::create(text, "Arial", 24);
        label->setPosition(CCPoint(300, 50));
        cell->addChild(label);
        page->addChild(cell);
        return cell;
    };
    // A row named by a count on a badge would change its name as the player plays.
    CCLabelTTF* badge = CCLabelTTF::create("3", "Arial", 24);
    row("Introduction", 100)->addChild(badge, -1);
    button(menuOn(row("With a button", 300)), "Go", CCPoint(500, 50));
    drawOneFrame(page);
    EXPECT_EQ(keys(), (std::vector<std::string>{"Introduction", "Go"}));
    const std::vector<CrawlControl> controls = view.controls(director->getRunningScene(), true);
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_TRUE(controls[0].row);
    EXPECT_FALSE(controls[1].row);
}

// Rows whose buttons share a name keep it numbered by their place in the list; what the row shows
// tells the row wherever a list that added a row has moved it.
TEST_F(SceneCrawlerViewTest, AButtonOnARowCarriesWhatItsRowShows) {
    CCLayer* page = CCLayer::create();
    auto row = [&](std::vector<const char*> texts, float y) {
        extension::CCTableViewCell* cell = new extension::CCTableViewCell();
        cell->autorelease();
        cell->setContentSize(CCSize(600, 100));
        cell->setPosition(CCPoint(20, y));
        float x = 100;
        for (const char* text : texts) {
            CCLabelTTF* label = CCLabelTTF::create(text, "Arial", 24);
            label->setPosition(CCPoint(x += 100, 50));
            cell->addChild(label);
        }
        button(menuOn(cell), "Go", CCPoint(550, 50));
        page->addChild(cell);
    };
    row({"Free place", "Master"}, 100);
    row({"Brenna", "Vice master"}, 300);
    button(menuOn(page), "Back", CCPoint(300, 700));
    drawOneFrame(page);
    const std::vector<CrawlControl> controls = view.controls(director->getRunningScene(), true);
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0].key, "Go");
    EXPECT_EQ(controls[0].rowTexts, (std::vector<std::string>{"Free place", "Master", "Go"}));
    EXPECT_EQ(controls[1].key, "Go#1");
    EXPECT_EQ(controls[1].rowTexts, (std::vector<std::string>{"Brenna", "Vice master", "Go"}));
    EXPECT_TRUE(controls[2].rowTexts.empty());
}

TEST_F(SceneCrawlerViewTest, ADialogTakesTheTapsOfThePageUnderIt) {
    CCLayer* page = CCLayer::create();
    button(menuOn(page), "Under the dialog", CCPoint(100, 100));
    drawOneFrame(page);
    EXPECT_EQ(SceneCrawlerView::topDialog(director->getRunningScene()), nullptr);

    DialogLayer* dialog = new DialogLayer();
    ASSERT_TRUE(dialog->init());
    dialog->autorelease();
    button(menuOn(dialog), "On the dialog", CCPoint(300, 300));
    director->getRunningScene()->addChild(dialog, 100);
    director->mainLoop();

    EXPECT_EQ(SceneCrawlerView::topDialog(director->getRunningScene()), dialog);
    EXPECT_EQ(SceneCrawlerView::className(dialog), "DialogLayer");
    EXPECT_EQ(keys(), std::vector<std::string>{"On the dialog"});
}

// Two dialogs of one template, each of its own kind of copy, a walk tells apart by their names.
namespace copies {
struct Normal {};
struct Elite {};
template <typename Kind>
class TemplateDialog : public DialogLayer {};
template <typename Kind>
class OtherDialog : public DialogLayer {};
}  // namespace copies

TEST_F(SceneCrawlerViewTest, ATemplateDialogIsNamedByItsClassAndItsArgument) {
    copies::TemplateDialog<copies::Normal> normal;
    copies::TemplateDialog<copies::Elite> elite;
    copies::OtherDialog<copies::Normal> other;
    const std::string name = SceneCrawlerView::className(&normal);
    EXPECT_EQ(name.rfind("TemplateDialog<", 0), 0u) << name;
    EXPECT_NE(name.find("Normal>"), std::string::npos) << name;
    EXPECT_NE(SceneCrawlerView::className(&elite), name);
    EXPECT_NE(SceneCrawlerView::className(&other), name);
    EXPECT_EQ(SceneCrawlerView::className(&other).rfind("OtherDialog<", 0), 0u);
}

TEST_F(SceneCrawlerViewTest, ASnapshotTellsTextAndVisibilityChangesApartFromMoves) {
    CCLayer* page = CCLayer::create();
    CCLabelTTF* label = CCLabelTTF::create("0/7", "Arial", 24);
    CCLabelTTF* other = CCLabelTTF::create("still", "Arial", 24);
    page->addChild(label);
    page->addChild(other);
    drawOneFrame(page);
    CCScene* scene = director->getRunningScene();
    const SceneCrawlerView::Snapshot before = SceneCrawlerView::snapshot(scene);
    EXPECT_TRUE(SceneCrawlerView::changes(before, SceneCrawlerView::snapshot(scene)).empty());
    // The places of a page watched at every frame name their nodes as the snapshot does.
    const std::pair<long, long> standing = SceneCrawlerView::places(scene).at(other);
    page->setPosition(CCPoint(10, 20));
    other->setPosition(CCPoint(5, 0));
    const SceneCrawlerView::Places places = SceneCrawlerView::places(scene);
    ASSERT_TRUE(places.count(other));
    EXPECT_EQ(places.at(other), std::make_pair(standing.first + 15, standing.second + 20));
    const SceneCrawlerView::Shown shown = SceneCrawlerView::snapshot(scene).at(SceneCrawlerView::pathOf(other));
    EXPECT_EQ(std::make_pair(shown.x, shown.y), places.at(other));
    EXPECT_NE(SceneCrawlerView::pathOf(other), SceneCrawlerView::pathOf(label));
    page->setPosition(CCPointZero);
    other->setPosition(CCPointZero);

    const struct {
        const char* change;
        void (*make)(CCLabelTTF*);
        void (*undo)(CCLabelTTF*);
        size_t changes;
        size_t moves;
    } cases[] = {
        {"text", [](CCLabelTTF* l) { l->setString("1/7"); }, [](CCLabelTTF* l) { l->setString("0/7"); }, 1, 0},
        {"place", [](CCLabelTTF* l) { l->setPosition(CCPoint(40, 0)); },
         [](CCLabelTTF* l) { l->setPosition(CCPointZero); }, 0, 1},
        {"a parent's place", [](CCLabelTTF* l) { l->getParent()->setPosition(CCPoint(0, 30)); },
         [](CCLabelTTF* l) { l->getParent()->setPosition(CCPointZero); }, 0, 3},
        {"hidden", [](CCLabelTTF* l) { l->setVisible(false); }, [](CCLabelTTF* l) { l->setVisible(true); }, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.make(label);
        const SceneCrawlerView::Snapshot after = SceneCrawlerView::snapshot(scene);
        EXPECT_EQ(SceneCrawlerView::changes(before, after).size(), c.changes);
        EXPECT_EQ(SceneCrawlerView::moves(before, after).size(), c.moves);
        c.undo(label);
        EXPECT_TRUE(SceneCrawlerView::changes(before, SceneCrawlerView::snapshot(scene)).empty());
        EXPECT_TRUE(SceneCrawlerView::moves(before, SceneCrawlerView::snapshot(scene)).empty());
    }
}

// A countdown that ticks and a notice that scrolls while the page stands untouched are no effect of
// a tap; the same change on another node is.
TEST_F(SceneCrawlerViewTest, WhatChangesOrMovesByItselfIsNoChangeATapMade) {
    CCLayer* page = CCLayer::create();
    CCLabelTTF* countdown = CCLabelTTF::create("00:10", "Arial", 24);
    CCLabelTTF* notice = CCLabelTTF::create("A notice", "Arial", 24);
    CCLabelTTF* price = CCLabelTTF::create("100", "Arial", 24);
    for (CCNode* node : {countdown, notice, price}) page->addChild(node);
    drawOneFrame(page);
    CCScene* scene = director->getRunningScene();
    const SceneCrawlerView::Snapshot untouched = SceneCrawlerView::snapshot(scene);
    countdown->setString("00:09");
    notice->setPosition(CCPoint(-20, 0));
    const SceneCrawlerView::Snapshot later = SceneCrawlerView::snapshot(scene);
    std::set<std::string> changing;
    for (const std::string& path : SceneCrawlerView::changes(untouched, later)) changing.insert(path);
    std::set<std::string> moving;
    for (const std::string& path : SceneCrawlerView::moves(untouched, later)) moving.insert(path);
    ASSERT_EQ(changing.size(), 1u);
    ASSERT_EQ(moving.size(), 1u);

    countdown->setString("00:08");
    notice->setPosition(CCPoint(-40, 0));
    EXPECT_EQ(SceneCrawlerView::changeNotBy(later, SceneCrawlerView::snapshot(scene), {&changing, &moving}), "");
    EXPECT_EQ(SceneCrawlerView::moveNotBy(later, SceneCrawlerView::snapshot(scene), {&changing, &moving}), "");
    EXPECT_NE(SceneCrawlerView::changeNotBy(later, SceneCrawlerView::snapshot(scene), {&moving}), "");
    EXPECT_NE(SceneCrawlerView::moveNotBy(later, SceneCrawlerView::snapshot(scene), {&changing}), "");
    price->setString("90");
    EXPECT_EQ(SceneCrawlerView::changeNotBy(later, SceneCrawlerView::snapshot(scene), {&changing, &moving}),
              "changes what is shown: CCLabelTTF \"100\" -> CCLabelTTF \"90\"");
    price->setString("100");
    price->setPosition(CCPoint(0, 50));
    EXPECT_EQ(SceneCrawlerView::changeNotBy(later, SceneCrawlerView::snapshot(scene), {&changing, &moving}), "");
    EXPECT_EQ(SceneCrawlerView::moveNotBy(later, SceneCrawlerView::snapshot(scene), {&changing, &moving}),
              "moves CCLabelTTF \"100\"");
}

// A tap counts by what a player sees change: a node that draws nothing (a holder, a picture faded
// out, one off the window or outside its list's view) is no change, whatever it holds.
TEST_F(SceneCrawlerViewTest, WhatDrawsNothingInSightIsNoChangeATapMade) {
    CCLayer* page = CCLayer::create();
    extension::CCScrollView* list = extension::CCScrollView::create(CCSize(640, 100));
    list->setPosition(CCPoint(0, 600));
    page->addChild(list);
    drawOneFrame(page);
    CCScene* scene = director->getRunningScene();
    const struct {
        const char* added;
        CCNode* (*make)();
        CCNode* parent;
        bool seen;
    } cases[] = {
        {"an empty node", [] { return CCNode::create(); }, page, false},
        {"a layer", [] { return static_cast<CCNode*>(CCLayer::create()); }, page, false},
        {"a text", [] { return static_cast<CCNode*>(CCLabelTTF::create("Won", "Arial", 24)); }, page, true},
        {"a text faded out",
         [] {
             CCLabelTTF* text = CCLabelTTF::create("Won", "Arial", 24);
             text->setOpacity(0);
             return static_cast<CCNode*>(text);
         },
         page, false},
        {"a text off the window",
         [] {
             CCLabelTTF* text = CCLabelTTF::create("Won", "Arial", 24);
             text->setPosition(CCPoint(900, 300));
             return static_cast<CCNode*>(text);
         },
         page, false},
        {"a text scrolled out of its list's view",
         [] {
             CCLabelTTF* text = CCLabelTTF::create("Won", "Arial", 24);
             text->setPosition(CCPoint(300, 250));
             return static_cast<CCNode*>(text);
         },
         list->getContainer(), false},
        {"a text in its list's view",
         [] {
             CCLabelTTF* text = CCLabelTTF::create("Won", "Arial", 24);
             text->setPosition(CCPoint(300, 50));
             return static_cast<CCNode*>(text);
         },
         list->getContainer(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.added);
        const SceneCrawlerView::Snapshot before = SceneCrawlerView::snapshot(scene);
        CCNode* node = c.make();
        c.parent->addChild(node);
        const SceneCrawlerView::Snapshot after = SceneCrawlerView::snapshot(scene);
        EXPECT_EQ(SceneCrawlerView::changeNotBy(before, after, {}).empty(), !c.seen);
        node->setPosition(node->getPosition() + CCPoint(0, 10));
        EXPECT_EQ(SceneCrawlerView::moveNotBy(after, SceneCrawlerView::snapshot(scene), {}).empty(), !c.seen);
        node->removeFromParent();
    }
}

}  // namespace

// A page that leaves at a touch anywhere is touched where no control would take the touch: the
// middle, else the first quarter of the window no control covers.
TEST_F(SceneCrawlerViewTest, ATouchBesideTheControlsFindsAPointNoneCovers) {
    CCLayer* page = CCLayer::create();
    CCMenu* menu = menuOn(page);
    drawOneFrame(page);
    auto spot = [&] { return SceneCrawlerView::clearSpot(view.controls(director->getRunningScene(), true)); };
    ASSERT_TRUE(spot().has_value());
    EXPECT_TRUE(spot()->equals(CCPoint(320, 480)));

    // An icon over the middle, as on the award scene, and one over the upper left quarter.
    button(menu, "A", CCPoint(320, 480));
    button(menu, "B", CCPoint(160, 720));
    ASSERT_TRUE(spot().has_value());
    EXPECT_TRUE(spot()->equals(CCPoint(480, 720)));

    // Every place it would touch is a control's: there is none.
    for (const CCPoint& at : {CCPoint(480, 720), CCPoint(160, 240), CCPoint(480, 240)}) button(menu, "C", at);
    EXPECT_FALSE(spot().has_value());
}
