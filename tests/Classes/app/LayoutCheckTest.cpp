// The layout check on a page made for it, laid over the home page: each fault it is built with is
// reported once, by its rule and its node, and nothing else is; an allowance keeps its overlap out.
// A clear page, a bubble over a picture among its parts, has no findings. The band the banner of the
// server's notices passes along is kept clear by every page, with the banner there or not, and the
// banner hides no fault of the page's or its own; what a list row shows stays inside the row and on
// the slot of its grid it is laid on.
#include "DialogLayer.h"
#include "ServerNoticeInfo.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/LayoutCheckPages.h"
#include "testsupport/ServerNoticePush.h"

#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "GUI/CCScrollView/CCTableViewCell.h"

#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "misc_nodes/CCProgressTimer.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCHtmlTTF.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using engine::CCHtmlTTF;
using engine::CCLabelTTF;
using engine::CCLayerColor;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using testsupport::LayoutCheck;

class LayoutCheckTest : public testsupport::HomePageTest {
protected:
    // A label under its own holder, so that labels of different holders may meet.
    CCLabelTTF* label(CCNode* page, const char* text, CCPoint at, engine::ccColor3B colour = {255, 255, 255}) {
        CCNode* holder = CCNode::create();
        page->addChild(holder);
        CCLabelTTF* shown = CCLabelTTF::create(text, "Helvetica", 24);
        shown->setColor(colour);
        shown->setPosition(at);
        holder->addChild(shown);
        return shown;
    }
    CCLayerColor* panel(CCNode* page, engine::ccColor4B colour, CCPoint origin, CCSize size) {
        CCLayerColor* box = CCLayerColor::create(colour, size.width, size.height);
        box->setPosition(origin);
        page->addChild(box);
        return box;
    }
    // A frame of the sheets holding a picture file drawn before it, as a head is laid under its rim.
    void framed(CCNode* page, const char* frameName, const char* pictureFile, CCPoint at) {
        ASSERT_NE(engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName), nullptr)
            << frameName;
        engine::CCSprite* frame = engine::CCSprite::createWithSpriteFrameName(frameName);
        engine::CCSprite* picture = engine::CCSprite::create(pictureFile);
        ASSERT_NE(picture, nullptr) << pictureFile;
        picture->setScale(0.6f);
        picture->setPosition(CCPoint(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
        frame->addChild(picture, -1);
        frame->setPosition(at);
        page->addChild(frame);
    }
    // A rarity background as a card's icon stands on, with its picture over it or without one.
    void card(CCNode* page, const char* pictureFile, CCPoint at) {
        const char* frameName = "card_bg_small_star2.png";
        ASSERT_NE(engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName), nullptr)
            << frameName;
        engine::CCSprite* background = engine::CCSprite::createWithSpriteFrameName(frameName);
        background->setPosition(at);
        page->addChild(background);
        if (!pictureFile) return;
        engine::CCSprite* picture = engine::CCSprite::create(pictureFile);
        ASSERT_NE(picture, nullptr) << pictureFile;
        picture->setScale(0.8f);
        picture->setPosition(CCPoint(background->getContentSize().width / 2, background->getContentSize().height / 2));
        background->addChild(picture, 1);
    }
    // A picture in a holder with its rarity background at half the background's own size inside it,
    // as the head cells lay them: the rim stands evenly around a picture of its size only.
    void heldCard(CCNode* page, const char* pictureFile, CCPoint at) {
        engine::CCSprite* holder = engine::CCSprite::create(pictureFile);
        ASSERT_NE(holder, nullptr) << pictureFile;
        engine::CCSprite* background = engine::CCSprite::createWithSpriteFrameName("card_bg_small_star3.png");
        ASSERT_NE(background, nullptr);
        const CCSize size = background->getContentSize();
        background->setPosition(CCPoint(size.width / 2, size.height / 2));
        holder->addChild(background, -1);
        holder->setPosition(at);
        page->addChild(holder);
    }
    // A head put under the image of its button, as a list row lays a head on its head button.
    void headButton(CCNode* page, const char* frameName, const char* pictureFile, CCPoint at) {
        engine::CCMenuItemImage* button = engine::CCMenuItemImage::create();
        button->setNormalSpriteFrame(
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName));
        engine::CCSprite* picture = engine::CCSprite::create(pictureFile);
        ASSERT_NE(picture, nullptr) << pictureFile;
        picture->setScale(0.6f);
        picture->setPosition(CCPoint(button->getContentSize().width / 2, button->getContentSize().height / 2));
        button->addChild(picture, -1);
        engine::CCMenu* menu = engine::CCMenu::create();
        menu->setPosition(CCPoint(0, 0));
        button->setPosition(at);
        menu->addChild(button);
        page->addChild(menu);
    }
    // A list row of this size holding a button centred at this point of the row, and a text.
    void row(CCNode* page, CCPoint origin, CCSize size, CCPoint buttonAt, CCPoint textAt) {
        auto* cell = new engine::extension::CCTableViewCell();
        cell->autorelease();
        cell->setContentSize(size);
        cell->setPosition(origin);
        page->addChild(cell);
        engine::CCMenuItemImage* button = engine::CCMenuItemImage::create();
        button->setNormalSpriteFrame(
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("btn_ok.png"));
        button->setPosition(buttonAt);
        engine::CCMenu* menu = engine::CCMenu::create();
        menu->setPosition(CCPoint(0, 0));
        menu->addChild(button);
        cell->addChild(menu);
        CCLabelTTF* text = CCLabelTTF::create("Row words", "Helvetica", 20);
        text->setPosition(textAt);
        cell->addChild(text);
    }
    CCNode* page() {
        CCNode* made = CCNode::create();
        made->setContentSize(CCSize(640, 960));
        driver.runningScene()->addChild(made, 10000);
        panel(made, {30, 30, 30, 255}, CCPoint(0, 0), CCSize(640, 960));
        return made;
    }
};

TEST_F(LayoutCheckTest, EachFaultIsReportedByItsRuleAndNode) {
    CCNode* faults = page();
    label(faults, "First words", CCPoint(200, 850));
    label(faults, "Second words", CCPoint(215, 856));
    label(faults, "Apart", CCPoint(200, 700));
    // A name running into the text beside it in one holder, as a row lays out its columns.
    CCLabelTTF* name = label(faults, "Long combo name", CCPoint(110, 650));
    CCLabelTTF* beside = CCLabelTTF::create("its text", "Helvetica", 24);
    beside->setPosition(CCPoint(190, 652));
    name->getParent()->addChild(beside);
    label(faults, "Badge", CCPoint(450, 850));
    label(faults, "Under badge", CCPoint(460, 854));
    // A line in the band the notices pass along, a picture's file name written out, and a line
    // whose last letters a small picture drawn after it hides.
    label(faults, "In the band", CCPoint(320, 768));
    label(faults, "avatar_1", CCPoint(100, 60));
    CCLabelTTF* corner = label(faults, "Cornered words", CCPoint(420, 250));
    const engine::CCRect cornerBox = corner->boundingBox();
    panel(faults, {200, 160, 40, 255}, CCPoint(cornerBox.getMaxX() - 26, cornerBox.origin.y + 4), CCSize(26, 26));
    panel(faults, {60, 90, 120, 255}, CCPoint(590, 600), CCSize(100, 40));
    CCLayerColor* small = panel(faults, {60, 90, 120, 255}, CCPoint(160, 400), CCSize(80, 40));
    CCLabelTTF* wide = CCLabelTTF::create("A label far too long", "Helvetica", 24);
    wide->setPosition(CCPoint(40, 20));
    small->addChild(wide);
    label(faults, "Grey on grey", CCPoint(450, 300), {45, 45, 45});
    CCLabelTTF* hidden = label(faults, "Half hidden words", CCPoint(200, 200));
    const engine::CCRect box = hidden->boundingBox();
    panel(faults, {200, 40, 40, 255}, CCPoint(box.origin.x - 4, box.origin.y - 4),
          CCSize(box.size.width * 0.6f, box.size.height + 8));
    engine::CCSprite* imageless = engine::CCSprite::create();
    imageless->setContentSize(CCSize(40, 40));
    imageless->setPosition(CCPoint(500, 500));
    faults->addChild(imageless);
    // Colour markup drawn as it is written by a plain label, and read by a rich-text one.
    label(faults, "Ranks <font color=\"#ffd040\">1-10</font>", CCPoint(320, 100));
    CCHtmlTTF* rich = CCHtmlTTF::create("Ranks <font color=\"#ffd040\">11-50</font>", "Helvetica", 24, CCSize(0, 0),
                                        engine::kCCTextAlignmentLeft, engine::kCCVerticalTextAlignmentCenter);
    rich->setPosition(CCPoint(200, 600));
    faults->addChild(rich);
    // A picture under an opaque frame, which hides it, and one under a frame clear in its middle.
    framed(faults, "btn_confirm.png", "mainresource/icon/knight/1001.png.mine", CCPoint(450, 420));
    framed(faults, "home_head_cell.png", "mainresource/icon/knight/1002.png.mine", CCPoint(100, 520));
    headButton(faults, "btn_confirm.png", "mainresource/icon/knight/1004.png.mine", CCPoint(300, 900));
    // A button whose foot a band the scene lays over the page covers.
    engine::CCMenuItemImage* covered = engine::CCMenuItemImage::create();
    covered->setNormalSpriteFrame(
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("btn_ok.png"));
    covered->setPosition(CCPoint(480, 700));
    engine::CCMenu* menu = engine::CCMenu::create();
    menu->setPosition(CCPoint(0, 0));
    menu->addChild(covered);
    faults->addChild(menu);
    CCLayerColor* band = panel(driver.runningScene(), {20, 20, 20, 255}, CCPoint(380, 664), CCSize(200, 30));
    driver.runningScene()->reorderChild(band, 10001);
    // A picture laid under the panel beside it in one holder, as a dialog may put a card's face.
    CCNode* holder = CCNode::create();
    faults->addChild(holder);
    engine::CCSprite* buried = engine::CCSprite::create("mainresource/icon/knight/1005.png.mine");
    ASSERT_NE(buried, nullptr);
    buried->setScale(0.5f);
    buried->setPosition(CCPoint(560, 360));
    holder->addChild(buried, -1);
    panel(holder, {90, 60, 40, 255}, CCPoint(520, 320), CCSize(80, 80));
    // A card whose picture never came, and one that shows its picture.
    card(faults, nullptr, CCPoint(560, 180));
    card(faults, "mainresource/icon/knight/1003.png.mine", CCPoint(80, 300));
    // A rim of 96 points around a picture of 64 stands off it; around one of 96 it fits.
    heldCard(faults, "Icon.png", CCPoint(330, 330));
    heldCard(faults, "mainresource/icon/knight/1002.png.mine", CCPoint(330, 500));
    // A row whose button stands past its right edge; its text stays inside.
    row(faults, CCPoint(200, 4), CCSize(300, 90), CCPoint(210, 40), CCPoint(60, 45));

    LayoutCheck check(driver, {{LayoutCheck::kOverlap, "\"Badge\"", "a badge on purpose"}});
    const std::vector<testsupport::LayoutFinding> found = check.checkUnder(faults, "faults");
    const struct {
        const char* rule;
        const char* nodes;
    } expected[] = {
        {LayoutCheck::kOverlap, "\"First words\""},
        {LayoutCheck::kOverlap, "\"Long combo name\""},
        {LayoutCheck::kOffScreen, "CCLayerColor"},
        {LayoutCheck::kWiderThanBox, "\"A label far too long\""},
        {LayoutCheck::kContrast, "\"Grey on grey\""},
        {LayoutCheck::kCovered, "\"Half hidden words\""},
        {LayoutCheck::kCovered, "CCMenuItemImage under CCLayerColor"},
        {LayoutCheck::kMissingArt, "CCSprite"},
        {LayoutCheck::kRawMarkup, "1-10"},
        {LayoutCheck::kHiddenPicture, "under CCSprite"},
        {LayoutCheck::kHiddenPicture, "under CCMenuItemImage"},
        {LayoutCheck::kHiddenPicture, "under what is drawn after it"},
        {LayoutCheck::kEmptyCard, "CCSprite"},
        {LayoutCheck::kFrameOffPicture, "CCSprite"},
        {LayoutCheck::kOutsideRow, "CCMenuItemImage in CCTableViewCell"},
        {LayoutCheck::kUnderBanner, "\"In the band\""},
        {LayoutCheck::kFileName, "\"avatar_1\""},
        {LayoutCheck::kCovered, "\"Cornered words\""},
    };
    std::string all;
    for (const testsupport::LayoutFinding& f : found) all += f.line() + "\n";
    for (const auto& e : expected) {
        int matches = 0;
        for (const testsupport::LayoutFinding& f : found)
            matches += f.rule == e.rule && f.nodes.find(e.nodes) != std::string::npos;
        EXPECT_EQ(matches, 1) << e.rule << " " << e.nodes << " in\n" << all;
    }
    EXPECT_EQ(found.size(), std::size(expected)) << all;
    EXPECT_EQ(check.findings().size(), found.size());
    band->removeFromParentAndCleanup(true);
    faults->removeFromParentAndCleanup(true);
}

TEST_F(LayoutCheckTest, AClearPageHasNoFindingsAndTheReportSaysSo) {
    CCNode* clear = page();
    label(clear, "A title", CCPoint(320, 850));
    CCLayerColor* button = panel(clear, {40, 120, 60, 255}, CCPoint(220, 400), CCSize(200, 60));
    CCLabelTTF* caption = CCLabelTTF::create("Go", "Helvetica", 24);
    caption->setPosition(CCPoint(100, 30));
    button->addChild(caption);
    // A bubble laid over a smaller picture: its words sit on the bubble, not on the picture under it.
    panel(clear, {90, 60, 40, 255}, CCPoint(320, 150), CCSize(60, 60));
    panel(clear, {230, 230, 220, 255}, CCPoint(180, 130), CCSize(320, 100));
    label(clear, "Words in the bubble", CCPoint(340, 180), {30, 30, 30});
    // A row holding its button and its text inside its edges.
    row(clear, CCPoint(100, 560), CCSize(440, 100), CCPoint(330, 50), CCPoint(90, 50));
    LayoutCheck check(driver);
    const std::vector<testsupport::LayoutFinding> found = check.checkUnder(clear, "clear");
    std::string all;
    for (const testsupport::LayoutFinding& f : found) all += f.line() + "\n";
    EXPECT_TRUE(found.empty()) << all;
    const std::string report = home.file("report.txt");
    ASSERT_TRUE(check.writeReport(report));
    std::ifstream in(report);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "0 findings");
    clear->removeFromParentAndCleanup(true);
}

TEST_F(LayoutCheckTest, AnAllowanceDoesNotHoldOnThePageLaidOutWithoutIt) {
    CCNode* crossed = page();
    label(crossed, "Passing words", CCPoint(200, 850));
    label(crossed, "Standing words", CCPoint(215, 856));
    LayoutCheck check(driver, {{LayoutCheck::kOverlap, "\"Passing words\"", "passes by", "clear page"}});
    EXPECT_TRUE(check.checkUnder(crossed, "any page").empty());
    const std::vector<testsupport::LayoutFinding> found = check.checkUnder(crossed, "clear page");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rule, LayoutCheck::kOverlap);
    EXPECT_EQ(found[0].page, "clear page");
    // An allowance of every rule holds for this rule, and one of another rule does not.
    LayoutCheck anyRule(driver, {{nullptr, "\"Passing words\"", "passes by"}});
    EXPECT_TRUE(anyRule.checkUnder(crossed, "any page").empty());
    LayoutCheck otherRule(driver, {{LayoutCheck::kContrast, "\"Passing words\"", "passes by"}});
    EXPECT_EQ(otherRule.checkUnder(crossed, "any page").size(), 1u);
    crossed->removeFromParentAndCleanup(true);
}

// The findings of a check, one line each, for a failure's message.
std::string linesOf(const std::vector<testsupport::LayoutFinding>& found) {
    std::string all;
    for (const testsupport::LayoutFinding& f : found) all += f.line() + "\n";
    return all;
}

// A see-through strip the scene lays over every page, as the banner of the server's notices,
// passing over a line of the page: the line still shows through it at a readable contrast, yet
// the strip's own words run over it while it passes. Laid below the strip the line is clear, and
// so is a plate the page lays over its own text.
TEST_F(LayoutCheckTest, AStripOverEveryPageMustNotPassOverAPageText) {
    CCNode* card = page();
    CCLabelTTF* needs = label(card, "Needs 25", CCPoint(240, 425));
    CCLabelTTF* own = label(card, "Under its own plate", CCPoint(320, 500));
    const engine::CCRect plate = own->boundingBox();
    panel(own->getParent(), {0, 0, 0, 120}, plate.origin, plate.size);
    CCLayerColor* strip = panel(driver.runningScene(), {0, 0, 0, 100}, CCPoint(64, 400), CCSize(512, 50));
    driver.runningScene()->reorderChild(strip, 10001);

    LayoutCheck check(driver);
    const std::vector<testsupport::LayoutFinding> found = check.checkUnder(card, "card");
    ASSERT_EQ(found.size(), 1u) << linesOf(found);
    EXPECT_EQ(found[0].rule, LayoutCheck::kCovered);
    EXPECT_NE(found[0].nodes.find("\"Needs 25\" under CCLayerColor"), std::string::npos) << found[0].line();

    needs->setPositionY(300);
    const std::vector<testsupport::LayoutFinding> mended = check.checkUnder(card, "card");
    EXPECT_TRUE(mended.empty()) << linesOf(mended);
    strip->removeFromParentAndCleanup(true);
    card->removeFromParentAndCleanup(true);
}

// How many findings of the rule (of any rule when null) name the node text.
int countOf(const std::vector<testsupport::LayoutFinding>& found, const char* rule, const std::string& nodes) {
    return int(std::count_if(found.begin(), found.end(), [&](const testsupport::LayoutFinding& f) {
        return (!rule || f.rule == rule) && f.nodes.find(nodes) != std::string::npos;
    }));
}

// The banner of the server's notices over a page: what lies under its band (a button, a line of
// text) is found, as a person sees the banner cross it; what the page gets wrong of its own there
// (two lines over one another, a grey line on grey read above the band) is found too, and so are
// the banner's own faults: its words unreadable on its backing, its band leaving the screen.
TEST_F(LayoutCheckTest, TheNoticeBannerCrossesNoPageAndHidesNoFaultOfEither) {
    CCNode* under = page();
    driver.runningScene()->reorderChild(under, ServerNoticeInfo::kSceneZOrder - 1);
    // The band runs from 743 to 793 and from 64 to 576: a line and a button under it, two lines and
    // a grey one standing out of it at its top.
    label(under, "Under the notice", CCPoint(170, 768));
    engine::CCMenuItemImage* button = engine::CCMenuItemImage::create();
    button->setNormalSpriteFrame(engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("btn_ok.png"));
    button->setScale(0.5f);
    button->setPosition(CCPoint(400, 768));
    engine::CCMenu* menu = engine::CCMenu::create();
    menu->setPosition(CCPoint(0, 0));
    menu->addChild(button);
    under->addChild(menu);
    label(under, "First words", CCPoint(150, 800));
    label(under, "Second words", CCPoint(165, 806));
    label(under, "Grey on grey", CCPoint(500, 804), {45, 45, 45});
    // A picture standing across the band's top edge, its lower part under the backing and the words.
    engine::CCSprite* picture = engine::CCSprite::create("mainresource/other1/equip/4801.png.mine");
    ASSERT_NE(picture, nullptr);
    picture->setPosition(CCPoint(300, 800));
    under->addChild(picture);
    // The day's notice of the login gone first, and the home page hidden under the page made here,
    // so that the whole scene checked is that page and the banner.
    testsupport::awaitPassingOverlays(driver);
    std::vector<CCNode*> hidden;
    engine::CCArray* layers = driver.runningScene()->getChildren();
    for (unsigned i = 0; i < layers->count(); ++i) {
        auto* layer = static_cast<CCNode*>(layers->objectAtIndex(i));
        if (layer != under && layer->isVisible()) hidden.push_back(layer);
    }
    for (CCNode* layer : hidden) layer->setVisible(false);
    testsupport::pushServerNotice("The demo realm opens its gates: collect the gift in your mailbox!");
    ServerNoticeInfo* banner = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            banner = dynamic_cast<ServerNoticeInfo*>(driver.runningScene()->getChildByTag(ServerNoticeInfo::kSceneTag));
            return banner && banner->getLabel()->getPositionX() < banner->getContentSize().width / 3;
        },
        "the notice across the banner"));
    // The banner over the page, its words running over the button and the lines.
    const engine::CCRect band = banner->boundingBox();
    ASSERT_TRUE(band.containsPoint(button->getParent()->convertToWorldSpace(button->getPosition())));

    LayoutCheck check(driver);
    const std::vector<testsupport::LayoutFinding> found = check.checkRunningScene("under the notice");
    EXPECT_EQ(countOf(found, LayoutCheck::kOverlap, "\"First words\""), 1) << linesOf(found);
    EXPECT_EQ(countOf(found, LayoutCheck::kContrast, "\"Grey on grey\""), 1) << linesOf(found);
    EXPECT_EQ(countOf(found, LayoutCheck::kUnderBanner, "\"Under the notice\""), 1) << linesOf(found);
    EXPECT_EQ(countOf(found, LayoutCheck::kUnderBanner, "CCMenuItemImage"), 1) << linesOf(found);
    EXPECT_EQ(countOf(found, LayoutCheck::kUnderBanner, "CCSprite"), 1) << "the picture across the band\n"
                                                                        << linesOf(found);
    EXPECT_EQ(countOf(found, LayoutCheck::kCovered, "CCMenuItemImage under CCLayerColor#1 in ServerNoticeInfo"), 1)
        << linesOf(found);
    EXPECT_EQ(countOf(found, LayoutCheck::kPictureUnderBox, "under CCLayerColor#1 in ServerNoticeInfo"), 1)
        << linesOf(found);
    // The band is kept clear whether a notice passes or not.
    banner->setVisible(false);
    const std::vector<testsupport::LayoutFinding> waiting = check.checkRunningScene("before a notice");
    EXPECT_EQ(countOf(waiting, LayoutCheck::kUnderBanner, "\"Under the notice\""), 1) << linesOf(waiting);
    banner->setVisible(true);

    // The banner's white words on a pale backing, and its band pushed past the left edge.
    auto* backing = static_cast<CCLayerColor*>(
        banner->getChildByTag(ServerNoticeInfo::kClipTag)->getChildByTag(ServerNoticeInfo::kBackingTag));
    const engine::ccColor3B dark = backing->getColor();
    const GLubyte opacity = backing->getOpacity();
    backing->setColor({200, 200, 200});
    backing->setOpacity(255);
    const std::vector<testsupport::LayoutFinding> unreadable = check.checkRunningScene("under the notice");
    EXPECT_EQ(countOf(unreadable, LayoutCheck::kContrast, "CCHtmlTTF#2 \"The demo realm"), 1) << linesOf(unreadable);
    backing->setColor(dark);
    backing->setOpacity(opacity);
    banner->setPositionX(200);
    const std::vector<testsupport::LayoutFinding> leaving = check.checkRunningScene("under the notice");
    EXPECT_EQ(countOf(leaving, LayoutCheck::kOffScreen, "CCLayerColor#1 in ServerNoticeInfo"), 1) << linesOf(leaving);
    ServerNoticeInfo::destroyInstance();
    for (CCNode* layer : hidden) layer->setVisible(true);
    under->removeFromParentAndCleanup(true);
}

// A grid row of slots, as the strengthen page lists its materials: each slot a button holding its
// material's quality squares. Squares running past their slot's side into the gap before the next
// slot, or a picture past the row's own edge, are found; laid inside, they are not. A row's lone
// button may carry what stands past its sides (a name plate wider than its tile) inside the row.
// The banner passes over the dialogs too: a dialog's panel across its band is found, with no text
// on it there; a panel below the band and the dialog's mask over the whole window are not.
TEST_F(LayoutCheckTest, ADialogsPanelStandsClearOfTheNoticeBannersBand) {
    testsupport::awaitPassingOverlays(driver);
    struct Case {
        float top;  // of the panel, in points from the foot of the screen
        int findings;
    };
    for (const Case& c : {Case{820, 1}, Case{740, 0}}) {
        SCOPED_TRACE(c.top);
        CCNode* dialog = CCNode::create();
        dialog->setContentSize(CCSize(640, 960));
        driver.runningScene()->addChild(dialog, 10000);
        panel(dialog, {0, 0, 0, 178}, CCPoint(0, 0), CCSize(640, 960));
        CCLayerColor* body = panel(dialog, {60, 50, 80, 255}, CCPoint(60, 200), CCSize(520, c.top - 200));
        CCLabelTTF* title = CCLabelTTF::create("A dialog's words", "Helvetica", 24);
        title->setPosition(CCPoint(260, 100));
        body->addChild(title);
        LayoutCheck check(driver);
        const std::vector<testsupport::LayoutFinding> found = check.checkUnder(dialog, "dialog");
        EXPECT_EQ(countOf(found, LayoutCheck::kUnderBanner, "CCLayerColor"), c.findings) << linesOf(found);
        EXPECT_EQ(int(found.size()), c.findings) << linesOf(found);
        dialog->removeFromParentAndCleanup(true);
    }
}

TEST_F(LayoutCheckTest, WhatARowShowsStaysInsideTheRowAndOnTheSlotOfItsGrid) {
    const struct {
        const char* layout;
        int slots;
        float squaresFrom, squaresApart, pictureX;
        const char* finding;  // null when none
    } cases[] = {
        {"squares past the slot's right side", 2, 20, 20, 340, "CCLayerColor in CCMenuItemImage"},
        {"a picture past the row's right edge", 2, 14, 19, 370, "CCSprite in CCTableViewCell"},
        {"squares and picture inside", 2, 14, 19, 340, nullptr},
        {"squares past a lone button's side, inside the row", 1, 20, 20, 340, nullptr},
    };
    engine::CCSpriteFrameCache* frames = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
    ASSERT_NE(frames->spriteFrameByName("home_head_cell.png"), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        CCNode* grid = page();
        auto* row = new engine::extension::CCTableViewCell();
        row->autorelease();
        row->setContentSize(CCSize(460, 150));
        row->setPosition(CCPoint(20, 400));
        grid->addChild(row);
        // Slots of 100 x 100, from x 10 to 110 and from 120 to 220 of the row (or the first alone), the
        // first with five squares of 18 along its foot.
        engine::CCMenu* menu = engine::CCMenu::create();
        menu->setPosition(CCPoint(0, 0));
        row->addChild(menu);
        engine::CCMenuItemImage* slot = nullptr;
        for (int i = 0; i < c.slots; ++i) {
            engine::CCMenuItemImage* button = engine::CCMenuItemImage::create();
            button->setNormalSpriteFrame(frames->spriteFrameByName("home_head_cell.png"));
            button->setPosition(CCPoint(60 + 110 * i, 75));
            menu->addChild(button);
            slot = slot ? slot : button;
        }
        CCNode* squares = CCNode::create();
        squares->setPosition(CCPoint(c.squaresFrom, 20));
        for (int i = 0; i < 5; ++i) {
            CCLayerColor* square = CCLayerColor::create({240, 208, 64, 255}, 18, 18);
            square->setPosition(CCPoint(i * c.squaresApart - 9, -9));
            squares->addChild(square);
        }
        slot->addChild(squares);
        // A picture 200 points wide beside the slot.
        engine::CCSprite* picture = engine::CCSprite::createWithSpriteFrameName("btn_ok.png");
        picture->setPosition(CCPoint(c.pictureX, 75));
        row->addChild(picture);
        LayoutCheck check(driver);
        const std::vector<testsupport::LayoutFinding> found = check.checkUnder(grid, "grid");
        if (c.finding) {
            ASSERT_EQ(found.size(), 1u) << linesOf(found);
            EXPECT_EQ(found[0].rule, LayoutCheck::kOutsideRow);
            EXPECT_NE(found[0].nodes.find(c.finding), std::string::npos) << found[0].line();
        } else {
            EXPECT_TRUE(found.empty()) << linesOf(found);
        }
        grid->removeFromParentAndCleanup(true);
    }
}

// A bar runs inside its track: a bar timer laid over its track, and a bar image laid on its frame,
// each stretched past the track's end, and each at the track's length.
TEST_F(LayoutCheckTest, ABarLongerThanItsTrackIsFoundAndOneThatFitsIsNot) {
    engine::CCSpriteFrameCache* frames = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
    ASSERT_NE(frames->spriteFrameByName("progress_bg.png"), nullptr);
    ASSERT_NE(frames->spriteFrameByName("progress_bar.png"), nullptr);
    for (const bool timed : {true, false}) {
        SCOPED_TRACE(timed ? "a bar timer over its track" : "a bar image on its frame");
        CCNode* bars = page();
        engine::CCSprite* track = engine::CCSprite::createWithSpriteFrameName("progress_bg.png");
        track->setAnchorPoint(CCPoint(0, 0));
        track->setPosition(CCPoint(100, 500));
        bars->addChild(track);
        engine::CCSprite* image = engine::CCSprite::createWithSpriteFrameName("progress_bar.png");
        image->setAnchorPoint(CCPoint(0, 0));
        CCNode* bar = image;
        if (timed) {
            engine::CCProgressTimer* timer = engine::CCProgressTimer::create(image);
            timer->setType(engine::kCCProgressTimerTypeBar);
            timer->setAnchorPoint(CCPoint(0, 0));
            timer->setPercentage(40);
            timer->setPosition(CCPoint(100, 500));
            bars->addChild(timer);
            bar = timer;
        } else {
            track->addChild(image);
        }
        bar->setScaleX(1.3f);
        LayoutCheck check(driver);
        const std::vector<testsupport::LayoutFinding> found = check.checkUnder(bars, "bars");
        ASSERT_EQ(found.size(), 1u) << linesOf(found);
        EXPECT_EQ(found[0].rule, LayoutCheck::kWiderThanTrack);
        EXPECT_NE(found[0].nodes.find(timed ? "CCProgressTimer in CCSprite" : "CCSprite in CCSprite"),
                  std::string::npos)
            << found[0].line();

        bar->setScaleX(1.0f);
        const std::vector<testsupport::LayoutFinding> mended = check.checkUnder(bars, "bars");
        EXPECT_TRUE(mended.empty()) << linesOf(mended);
        bars->removeFromParentAndCleanup(true);
    }
}

// A text still showing the place of its value is found, whatever fills the rest of it; the same
// texts with their values, a share in percent, and a level caption with its level beside it or in
// it, are not.
TEST_F(LayoutCheckTest, ATextShowingThePlaceOfItsValueIsFound) {
    struct Case {
        const char* text;
        const char* beside;  // a text just after it on its line, or null
        bool found;
    } const cases[] = {
        {"LV", nullptr, true},         {"Lv. ", nullptr, true},       {"%d gold", nullptr, true},
        {"Award: %s", nullptr, true},  {"Reward #1#", nullptr, true}, {"(null)", nullptr, true},
        {"name null", nullptr, true},  {"LV", "12", false},           {"LV 12", nullptr, false},
        {"100% done", nullptr, false}, {"Rank #1", nullptr, false},   {"Nullify", nullptr, false},
    };
    CCNode* texts = page();
    float y = 900;
    for (const Case& c : cases) {
        CCLabelTTF* caption = label(texts, c.text, CCPoint(200, y));
        if (c.beside)
            label(texts, c.beside, CCPoint(caption->getPositionX() + caption->getContentSize().width / 2 + 20, y));
        y -= 60;
    }
    LayoutCheck check(driver);
    const std::vector<testsupport::LayoutFinding> found = check.checkUnder(texts, "texts");
    for (const Case& c : cases) {
        int matches = 0;
        for (const testsupport::LayoutFinding& f : found)
            matches += f.rule == LayoutCheck::kPlaceholder &&
                       f.nodes.find(std::string("\"") + c.text + "\"") != std::string::npos;
        if (std::string(c.text) == "LV") continue;  // two cases share the text: counted below
        EXPECT_EQ(matches, c.found ? 1 : 0) << c.text << " in\n" << linesOf(found);
    }
    const long placeholders = std::count_if(found.begin(), found.end(), [](const testsupport::LayoutFinding& f) {
        return f.rule == LayoutCheck::kPlaceholder;
    });
    EXPECT_EQ(placeholders, 7) << linesOf(found);
    texts->removeFromParentAndCleanup(true);
}

// A name laid under a picture larger than its place runs over the picture's bottom edge; a caption
// inside the picture and a text clear of it are their design. Moved below the picture the name is
// clear.
TEST_F(LayoutCheckTest, ATextAcrossAPicturesEdgeIsFoundAndItsCaptionInsideIsNot) {
    CCNode* book = page();
    engine::CCSprite* picture = engine::CCSprite::create("mainresource/other1/equip/4801.png.mine");
    ASSERT_NE(picture, nullptr);
    picture->setPosition(CCPoint(200, 500));
    book->addChild(picture);
    const float bottom = picture->boundingBox().getMinY();
    CCLabelTTF* name = label(book, "Tome of Flames", CCPoint(200, bottom));
    label(book, "LV 3", CCPoint(200, 560));
    label(book, "Beside it", CCPoint(450, 500));

    LayoutCheck check(driver);
    const std::vector<testsupport::LayoutFinding> found = check.checkUnder(book, "book");
    ASSERT_EQ(found.size(), 1u) << linesOf(found);
    EXPECT_EQ(found[0].rule, LayoutCheck::kAcrossPicture);
    EXPECT_NE(found[0].nodes.find("\"Tome of Flames\" across CCSprite"), std::string::npos) << found[0].line();

    name->setPositionY(bottom - 20);
    const std::vector<testsupport::LayoutFinding> mended = check.checkUnder(book, "book");
    EXPECT_TRUE(mended.empty()) << linesOf(mended);
    book->removeFromParentAndCleanup(true);
}

// A panel laid across the foot of a picture hides that foot, and a see-through strip does not; a
// plate inside the picture and a frame around it are its design. Moved below the picture the panel
// hides nothing.
TEST_F(LayoutCheckTest, APictureAPanelHidesInPartIsFoundAndItsPlatesAndFramesAreNot) {
    CCNode* figure = page();
    engine::CCSprite* picture = engine::CCSprite::create("mainresource/other1/knight/1003.png.mine");
    ASSERT_NE(picture, nullptr);
    picture->setPosition(CCPoint(200, 500));
    figure->addChild(picture);
    const engine::CCRect box = picture->boundingBox();
    CCLayerColor* frame = panel(figure, {90, 90, 90, 255}, CCPoint(box.origin.x - 6, box.origin.y - 6),
                                CCSize(box.size.width + 12, box.size.height + 12));
    figure->reorderChild(frame, -1);
    panel(figure, {200, 40, 40, 255}, CCPoint(box.origin.x + 10, box.getMaxY() - 40), CCSize(60, 30));
    CCLayerColor* across =
        panel(figure, {40, 40, 60, 255}, CCPoint(box.origin.x - 40, box.origin.y - 30), CCSize(300, 90));
    panel(figure, {0, 0, 0, 8}, CCPoint(box.origin.x - 40, box.origin.y + box.size.height / 2), CCSize(300, 40));

    LayoutCheck check(driver);
    const std::vector<testsupport::LayoutFinding> found = check.checkUnder(figure, "figure");
    ASSERT_EQ(found.size(), 1u) << linesOf(found);
    EXPECT_EQ(found[0].rule, LayoutCheck::kPictureUnderBox);
    EXPECT_NE(found[0].nodes.find("CCSprite under CCLayerColor"), std::string::npos) << found[0].line();

    across->setPositionY(box.origin.y - 100);
    const std::vector<testsupport::LayoutFinding> mended = check.checkUnder(figure, "figure");
    EXPECT_TRUE(mended.empty()) << linesOf(mended);
    figure->removeFromParentAndCleanup(true);
}

// A claim button laid over the top of a list hides the rows that scroll under it; laid above the
// list it is clear, and so is a button of a row inside the list.
TEST_F(LayoutCheckTest, AButtonOverTheRowsOfAListIsFoundAndOneAboveItIsNot) {
    CCNode* offers = page();
    engine::extension::CCScrollView* list =
        engine::extension::CCScrollView::create(CCSize(500, 400), CCLayerColor::create({50, 40, 70, 255}, 500, 400));
    list->setPosition(CCPoint(70, 200));
    offers->addChild(list);
    row(list->getContainer(), CCPoint(0, 0), CCSize(500, 100), CCPoint(300, 50), CCPoint(90, 50));
    engine::CCMenuItemImage* claim = engine::CCMenuItemImage::create();
    claim->setNormalSpriteFrame(engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("btn_ok.png"));
    claim->setPosition(CCPoint(320, 600));
    engine::CCMenu* menu = engine::CCMenu::create();
    menu->setPosition(CCPoint(0, 0));
    menu->addChild(claim);
    offers->addChild(menu);

    LayoutCheck check(driver);
    const std::vector<testsupport::LayoutFinding> found = check.checkUnder(offers, "offers");
    ASSERT_EQ(found.size(), 1u) << linesOf(found);
    EXPECT_EQ(found[0].rule, LayoutCheck::kOverList);
    EXPECT_NE(found[0].nodes.find("CCMenuItemImage over CCScrollView"), std::string::npos) << found[0].line();

    claim->setPositionY(600 + claim->getContentSize().height);
    const std::vector<testsupport::LayoutFinding> mended = check.checkUnder(offers, "offers");
    EXPECT_TRUE(mended.empty()) << linesOf(mended);
    offers->removeFromParentAndCleanup(true);
}

// A dialog's close button laid above its panel and a picture laid across the panel's foot stand on
// the mask, over the page dimmed behind; laid on the panel they are clear.
TEST_F(LayoutCheckTest, WhatADialogShowsStandsOnItsPanel) {
    page();
    auto* dialog = new DialogLayer();
    ASSERT_TRUE(dialog->init());
    dialog->autorelease();
    driver.runningScene()->addChild(dialog, 10001);
    panel(dialog, {70, 60, 50, 255}, CCPoint(120, 300), CCSize(400, 360));
    label(dialog, "Dialog words", CCPoint(320, 520));
    engine::CCMenu* menu = engine::CCMenu::create();
    menu->setPosition(CCPoint(0, 0));
    dialog->addChild(menu);
    engine::CCMenuItemImage* close = engine::CCMenuItemImage::create();
    close->setNormalSpriteFrame(engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("btn_ok.png"));
    close->setPosition(CCPoint(480, 700));
    menu->addChild(close);
    engine::CCSprite* icon = engine::CCSprite::create("mainresource/icon/knight/1001.png.mine");
    ASSERT_NE(icon, nullptr);
    icon->setPosition(CCPoint(320, 300));
    dialog->addChild(icon);

    LayoutCheck check(driver);
    const std::vector<testsupport::LayoutFinding> found = check.checkUnder(dialog, "dialog");
    ASSERT_EQ(found.size(), 2u) << linesOf(found);
    for (const testsupport::LayoutFinding& f : found) EXPECT_EQ(f.rule, LayoutCheck::kOutsidePanel) << f.line();
    EXPECT_NE(found[0].nodes.find("CCMenuItemImage in DialogLayer outside CCLayerColor"), std::string::npos)
        << found[0].line();
    EXPECT_NE(found[1].nodes.find("CCSprite in DialogLayer outside CCLayerColor"), std::string::npos)
        << found[1].line();

    close->setPosition(CCPoint(320, 615));
    icon->setPosition(CCPoint(220, 450));
    const std::vector<testsupport::LayoutFinding> mended = check.checkUnder(dialog, "dialog");
    EXPECT_TRUE(mended.empty()) << linesOf(mended);
    dialog->removeFromParentAndCleanup(true);
}

// A stretched frame given less height or width than one of its corners draws that corner past its
// size; a frame squeezed below its corners together, but not below one, still draws inside it.
TEST_F(LayoutCheckTest, AStretchedFrameSmallerThanItsCornersIsFound) {
    CCNode* frames = page();
    auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameName("scale9sprite_input_bg.png");
    ASSERT_NE(frame, nullptr);
    frame->setAnchorPoint(CCPoint(0, 0));
    frame->setPosition(CCPoint(100, 400));
    frames->addChild(frame);
    LayoutCheck check(driver);
    struct Case {
        CCSize size;
        bool past;
    };
    // The frame's picture is 64 points square, a third of it in each corner.
    for (const Case& c :
         {Case{{300, 15}, true}, Case{{15, 64}, true}, Case{{300, 30}, false}, Case{{64, 200}, false}}) {
        SCOPED_TRACE(std::to_string(c.size.width) + " x " + std::to_string(c.size.height));
        frame->setContentSize(c.size);
        ASSERT_TRUE(driver.step());  // the frame lays its pieces out as it is drawn
        const std::vector<testsupport::LayoutFinding> found = check.checkUnder(frames, "frames");
        if (!c.past) {
            EXPECT_TRUE(found.empty()) << linesOf(found);
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << linesOf(found);
        EXPECT_EQ(found[0].rule, LayoutCheck::kPastItsSize);
        EXPECT_NE(found[0].nodes.find("CCScale9Sprite"), std::string::npos) << found[0].line();
    }
    frames->removeFromParentAndCleanup(true);
}

TEST(LayoutContrastTest, RatiosFollowRelativeLuminance) {
    EXPECT_NEAR(LayoutCheck::contrastRatio(0xFFFFFF, 0x000000), 21.0, 0.01);
    EXPECT_NEAR(LayoutCheck::contrastRatio(0x777777, 0x777777), 1.0, 0.001);
    EXPECT_NEAR(LayoutCheck::contrastRatio(0xA70404, 0xD8C8A0), LayoutCheck::contrastRatio(0xD8C8A0, 0xA70404), 1e-9);
    EXPECT_GT(LayoutCheck::contrastRatio(0xA70404, 0xD8C8A0), 3.0);
    EXPECT_LT(LayoutCheck::contrastRatio(0xA70404, 0x4A3826), 3.0);
}

}  // namespace
