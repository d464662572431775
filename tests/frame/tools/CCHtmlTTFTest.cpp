#include "tools/CCHtmlTTF.h"

#include <functional>

#include "WidgetTestSupport.h"
#include "cocoa/CCString.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "platform/CCImage.h"
#include "tools/CCBOwner.h"
#include "tools/CCHtmlEventDelegate.h"
#include "UIKit/UIStringDrawing.h"

using namespace engine;
using namespace widgettest;

namespace {

class LinkCatcher : public CCHtmlEventDelegate {
public:
    void onHtmlEvent(int eventType, CCObject* data) override {
        events.push_back(eventType);
        links.push_back(static_cast<CCString*>(data)->getCString());
    }
    std::vector<int> events;
    std::vector<std::string> links;
};

class CCHtmlTTFTest : public WidgetTest {
protected:
    CCHtmlTTF* label(const std::string& markup, float width = 400, float height = 200) {
        return CCHtmlTTF::create(markup.c_str(), "Liberation Sans", 24, CCSize(width, height), kCCTextAlignmentLeft,
                                 kCCVerticalTextAlignmentTop);
    }
    static std::vector<std::string> texts(const CCHtmlTTF::Line& line) {
        std::vector<std::string> out;
        for (const html_element& run : line) {
            out.push_back(run.text);
        }
        return out;
    }
    static bool sameColor(const ccColor3B& a, int r, int g, int b) { return a.r == r && a.g == g && a.b == b; }
};

TEST_F(CCHtmlTTFTest, ParagraphsStartLinesAndTextAfterThemStays) {
    CCHtmlTTF* html = label("one<p>two</p>three<br>four");
    ASSERT_EQ(html->getLines().size(), 2u);
    EXPECT_EQ(texts(html->getLines()[0]), std::vector<std::string>{"one"});
    EXPECT_EQ(texts(html->getLines()[1]), (std::vector<std::string>{"two", "three", "four"}));

    CCHtmlTTF* plain = label("Hello", 200);
    ASSERT_EQ(plain->getLines().size(), 1u);
    const CCRect& r = plain->getLines()[0][0].rect;
    EXPECT_FLOAT_EQ(r.origin.x, r.size.width / 2);
    EXPECT_FLOAT_EQ(r.origin.y, r.size.height / 2);
    EXPECT_FLOAT_EQ(plain->getTextSize().width, static_cast<int>(r.size.width));
}

TEST_F(CCHtmlTTFTest, FontAttributesAndTheirFailures) {
    struct Case {
        std::string markup;
        int r, g, b;
        float size;
    };
    for (const Case& c :
         {Case{"<font color=#00ff00 size=20>x</font>", 0, 255, 0, 20}, Case{"<font size=0>x</font>", 255, 255, 255, 12},
          Case{"<font color=ff8000>x</font>", 15, 128, 0, 24},
          Case{"<font color='#0000ff' size=0x10>x</font>", 0, 0, 255, 16},
          Case{"<font color=#zz0000 size=big>x</font>", 255, 255, 255, 24},
          Case{"<font color=#ff000000000000000000000000>x</font>", 255, 255, 255, 24},
          Case{"<FONT color=#00ff00>x</FONT>", 255, 255, 255, 24}}) {
        CCHtmlTTF* html = label(c.markup);
        ASSERT_EQ(html->getLines().size(), 1u) << c.markup;
        ASSERT_EQ(html->getLines()[0].size(), 1u) << c.markup;
        const html_element& run = html->getLines()[0][0];
        EXPECT_TRUE(sameColor(run.color, c.r, c.g, c.b)) << c.markup;
        EXPECT_FLOAT_EQ(run.fontSize, c.size) << c.markup;
    }
    CCHtmlTTF* family = label("<font family=\"Liberation Serif\">x</font><a href='2:15' font-family=Courier>y</a>");
    EXPECT_EQ(family->getLines()[0][0].fontName, "Liberation Serif");
    EXPECT_EQ(family->getLines()[0][1].fontName, "Courier");
    EXPECT_EQ(family->getLines()[0][1].link, "2:15");
}

TEST_F(CCHtmlTTFTest, StylesFallBackToTheParagraphAfterEachText) {
    CCHtmlTTF* html = label("<font color=#ff0000>one<b>two</b></font>three");
    const CCHtmlTTF::Line& line = html->getLines()[0];
    ASSERT_EQ(texts(line), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_TRUE(sameColor(line[0].color, 255, 0, 0));
    EXPECT_TRUE(sameColor(line[1].color, 255, 255, 255));
    EXPECT_EQ(line[1].flags, 1 << 8);
    EXPECT_TRUE(sameColor(line[2].color, 255, 255, 255));
    EXPECT_EQ(line[2].flags, 0);
}

TEST_F(CCHtmlTTFTest, EscapedPlayerTextIsShownAsTextNotMarkup) {
    std::string name = "<font color=#ff0000>Boss</font> & 'co'";
    CCHtmlTTF* html = label("<font color=#00ff00>" + CCHtmlTTF::escapeText(name) + "</font>", 2000);
    ASSERT_EQ(html->getLines()[0].size(), 1u);
    EXPECT_EQ(html->getLines()[0][0].text, name);
    EXPECT_TRUE(sameColor(html->getLines()[0][0].color, 0, 255, 0));
    EXPECT_EQ(CCHtmlTTF::escapeText("a<b>\"c\"&"), "a&lt;b&gt;&quot;c&quot;&amp;");
}

TEST_F(CCHtmlTTFTest, SpacesBetweenAndInsideRunsKeepTheirWidth) {
    // The width of a space in the label's font, as the renderer draws it between two letters.
    CCHtmlTTF* joined = label("AB", 2000);
    CCHtmlTTF* spaced = label("A B", 2000);
    const float space = spaced->getTextSize().width - joined->getTextSize().width;
    ASSERT_GT(space, 3.0f);
    const struct {
        std::string markup;
        std::string text;
    } cases[] = {
        {"<font color=#ff0000>RED</font> <font color=#00ff00>GREEN</font>", "RED GREEN"},
        {"<font color=#ff0000>RED </font><font color=#00ff00>GREEN</font>", "RED GREEN"},
        {"<font color=#ff0000>RED</font><font color=#00ff00> GREEN</font>", "RED GREEN"},
    };
    CCHtmlTTF* together = label("<font color=#ff0000>RED</font><font color=#00ff00>GREEN</font>", 2000);
    for (const auto& c : cases) {
        CCHtmlTTF* html = label(c.markup, 2000);
        std::string text;
        for (const html_element& run : html->getLines()[0]) text += run.text;
        EXPECT_EQ(text, c.text) << c.markup;
        EXPECT_GE(html->getTextSize().width - together->getTextSize().width + 1, space)
            << c.markup << ": the space takes its width";
    }
}

TEST_F(CCHtmlTTFTest, PunctuationAndCjkTextFollowARunWithoutAGap) {
    // Each joins its runs as tightly as the same words written as one run.
    const struct {
        std::string markup;
        std::string plain;
    } cases[] = {
        {"<a href='1:4'>activity page</a>.", "activity page."},
        {"<a href='2:1'>shop</a><font color=#ffd040>?!</font>", "shop?!"},
        {"\xe5\x89\x8d\xe5\xbe\x80<a href='1:4'>\xe6\xb4\xbb\xe5\x8a\xa8</a>\xe3\x80\x82",
         "\xe5\x89\x8d\xe5\xbe\x80\xe6\xb4\xbb\xe5\x8a\xa8\xe3\x80\x82"},
    };
    for (const auto& c : cases) {
        CCHtmlTTF* runs = label(c.markup, 2000);
        CCHtmlTTF* plain = label(c.plain, 2000);
        ASSERT_EQ(runs->getLines().size(), 1u) << c.markup;
        EXPECT_GT(runs->getLines()[0].size(), 1u) << c.markup;
        EXPECT_NEAR(runs->getTextSize().width, plain->getTextSize().width, 1.0f) << c.markup;
    }
    // A word after a run keeps its room, as the label has always laid it out.
    CCHtmlTTF* words = label("<font color=#ff0000>RED</font><font color=#00ff00>GREEN</font>", 2000);
    CCHtmlTTF* word = label("REDGREEN", 2000);
    EXPECT_GE(words->getTextSize().width - word->getTextSize().width, 1.0f);
}

TEST_F(CCHtmlTTFTest, LongRunsWrapAtCharacterBoundaries) {
    std::string longText =
        "The quick brown fox jumps over the lazy dog, again and again and again, until the "
        "dog finally gets up and runs after it";
    CCHtmlTTF* html = CCHtmlTTF::create();
    html->setDimensions(CCSize(200, 40));
    html->setAutoHeight(true);
    html->setString(longText.c_str());
    const CCHtmlTTF::Line& line = html->getLines()[0];
    ASSERT_GE(line.size(), 3u);
    std::string joined;
    float lastTop = -1;
    for (const html_element& run : line) {
        joined += run.text;
        EXPECT_LE(run.rect.size.width, 200 + 2) << run.text;
        EXPECT_GT(run.rect.origin.y, lastTop) << run.text;  // each piece on a line of its own
        lastTop = run.rect.origin.y;
    }
    EXPECT_EQ(joined, longText);
    EXPECT_GT(html->getTextSize().height, 40);
    EXPECT_FLOAT_EQ(html->getContentSize().height, html->getTextSize().height);  // grown

    std::string cyrillic;
    for (int i = 0; i < 30; ++i) {
        cyrillic += "\xD0\x96";
    }
    html->setString(cyrillic.c_str());
    std::string again;
    for (const html_element& run : html->getLines()[0]) {
        EXPECT_EQ(run.text.size() % 2, 0u) << "cut inside a character";
        again += run.text;
    }
    EXPECT_EQ(again, cyrillic);

    html->setDimensions(CCSize(30, 40));  // narrower than one character: one per line
    html->setString("<font size=40>WWW</font>");
    ASSERT_EQ(html->getLines()[0].size(), 3u);
    EXPECT_EQ(html->getLines()[0][2].text, "W");
}

// Lines end between words: every piece but a line's last ends with a space or at the text's end,
// a word that does not fit the rest of a line starts the next one whole, and text of ideographs
// ends its lines between any two of them.
TEST_F(CCHtmlTTFTest, LinesEndBetweenWordsAndBetweenIdeographs) {
    const struct {
        const char* markup;
        const char* text;
        float width;
        size_t atLeastLines;
    } cases[] = {
        {"Corwin plundered you. Take revenge!", "Corwin plundered you. Take revenge!", 200, 2},
        {"<font color=#ff0000>Corwin</font> plundered you. Take revenge!", "Corwin plundered you. Take revenge!", 200,
         2},
        {"The realm sends you 50 gold. Collect it here.", "The realm sends you 50 gold. Collect it here.", 160, 3},
        {"Brenna says: Shall we raid together?", "Brenna says: Shall we raid together?", 120, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        CCHtmlTTF* html = label(c.markup, c.width, 200);
        const CCHtmlTTF::Line& line = html->getLines()[0];
        std::string joined;
        size_t lines = 1;
        for (size_t i = 0; i < line.size(); ++i) {
            const html_element& run = line[i];
            EXPECT_LE(run.rect.size.width, c.width + 2) << run.text;
            const bool startsLine = i > 0 && run.rect.origin.y > line[i - 1].rect.origin.y;
            if (startsLine) {
                ++lines;
                // The line before ended between words.
                EXPECT_TRUE(joined.back() == ' ' || run.text.front() == ' ') << joined << " | " << run.text;
            }
            joined += run.text;
        }
        EXPECT_EQ(joined, c.text);
        EXPECT_GE(lines, c.atLeastLines);
    }

    // Ten ideographs in a box of about four: cut between them, none lost.
    const std::string ideograph = "\xE4\xB8\xAD";
    std::string cjk;
    for (int i = 0; i < 10; ++i) cjk += ideograph;
    CCHtmlTTF* html = label(cjk, 4 * 24 + 10, 200);
    const CCHtmlTTF::Line& line = html->getLines()[0];
    ASSERT_GE(line.size(), 3u);
    std::string joined;
    for (const html_element& run : line) {
        EXPECT_EQ(run.text.size() % 3, 0u);
        EXPECT_LE(run.rect.size.width, 4 * 24 + 10 + 2);
        joined += run.text;
    }
    EXPECT_EQ(joined, cjk);
}

// A text goes through the platform's text layout once: what measured a run draws it. A banner's
// long line costs the glyphs of one rendering of its text, as does drawing it again in a new colour,
// and runs of one text and style cost one rendering between them.
TEST_F(CCHtmlTTFTest, ALongLineIsLaidOutOnce) {
    auto glyphsLaidOut = [](const std::function<void()>& work) {
        const size_t before = UIStringGlyphsLaidOut();
        work();
        return UIStringGlyphsLaidOut() - before;
    };
    auto bannerLabel = [] {
        CCHtmlTTF* label = CCHtmlTTF::create();
        label->setAutoWidth(true);
        label->setAutoHeight(true);
        label->setAutoWrap(false);
        label->setFontSize(22);
        return label;
    };
    CCHtmlTTF* banner = bannerLabel();
    auto renderedOnce = [&](const std::string& text) {
        return glyphsLaidOut([&] {
            CCImage image;
            image.initWithString(text.c_str(), 0, 0, CCImage::kAlignTopLeft, banner->getFontName(), 22);
        });
    };
    std::string text;
    while (text.size() < 500) text += "The realm opens its gates tonight, ";
    text += "come!";
    const size_t once = renderedOnce(text);
    ASSERT_GT(once, text.size() / 2);
    EXPECT_EQ(glyphsLaidOut([&] { banner->setString(text.c_str()); }), once);
    ASSERT_EQ(banner->getLines().size(), 1u);
    EXPECT_EQ(banner->getLines()[0].size(), 1u);
    EXPECT_GT(banner->getTextSize().width, 3000);
    ASSERT_TRUE(banner->getTexture());
    EXPECT_FLOAT_EQ(banner->getTexture()->getContentSize().width, banner->getTextSize().width);
    EXPECT_EQ(glyphsLaidOut([&] { banner->setColor(ccColor3B{255, 0, 0}); }), once);

    std::string pieces;
    for (int i = 0; i < 200; ++i) pieces += "<b>ab</b><i>cd</i>";
    CCHtmlTTF* label = bannerLabel();
    EXPECT_EQ(glyphsLaidOut([&] { label->setString(pieces.c_str()); }), renderedOnce("ab") + renderedOnce("cd"));
    EXPECT_EQ(label->getLines()[0].size(), 400u);
}

TEST_F(CCHtmlTTFTest, AppendedTextGoesBelow) {
    CCHtmlTTF* html = label("a");
    CCTexture2D* before = html->getTexture();
    html->setString("a");
    EXPECT_EQ(html->getTexture(), before);  // the same markup: nothing done
    float height = html->getTextSize().height;
    html->appendString("x");
    html->appendString(nullptr);
    EXPECT_STREQ(html->getString(), "ax");
    ASSERT_EQ(html->getLines().size(), 2u);
    EXPECT_GT(html->getLines()[1][0].rect.origin.y, height);
    EXPECT_NE(html->getTexture(), before);

    html->setFontSize(40);  // laid out again from the top
    EXPECT_FLOAT_EQ(html->getLines()[0][0].rect.origin.y, html->getLines()[0][0].rect.size.height / 2);
}

TEST_F(CCHtmlTTFTest, TouchedLinkReachesTheDelegate) {
    CCScene* scene = runScene();
    CCHtmlTTF* html = label("go <a href=\"2:15\">there</a>", 300, 100);
    html->setAnchorPoint(CCPoint(1, 1));
    html->setPosition(CCPoint(500, 700));
    html->setTouchEnabled(true);
    scene->addChild(html);
    const html_element& link = html->getLines()[0][1];
    // The run's centre in window points: the label's bottom-left corner is at (200, 600).
    float x = 200 + link.rect.origin.x;
    float y = 600 + 100 - link.rect.origin.y;

    tap(x, y);  // no delegate yet: nothing
    LinkCatcher catcher;
    html->setDelegate(&catcher);
    tap(x, y);
    tap(200 + html->getLines()[0][0].rect.origin.x, y);  // the plain run
    ASSERT_EQ(catcher.links.size(), 1u);
    EXPECT_EQ(catcher.links[0], "2:15");
    EXPECT_EQ(catcher.events[0], 0);
    html->setTouchEnabled(false);
    tap(x, y);
    EXPECT_EQ(catcher.links.size(), 1u);
}

TEST_F(CCHtmlTTFTest, RunsAreDrawnInTheirColours) {
    CCScene* scene = runScene();
    scene->addChild(CCLayerColor::create(ccColor4B{0, 0, 0, 255}));
    CCHtmlTTF* html =
        label("<font color=#ff0000 size=40>MMMMMM</font><font color=#00ff00 size=40>MMMMMM</font>", 300, 200);
    html->setAnchorPoint(CCPoint(0, 0));
    html->setPosition(CCPoint(100, 500));
    scene->addChild(html);
    const PresentedFrame& frame = drawFrame();
    // The best-lit pixel inside a run's rectangle, as 0xRRGGBB.
    auto brightest = [&](const html_element& run) {
        std::uint32_t best = 0;
        int bestSum = -1;
        for (int dx = -static_cast<int>(run.rect.size.width / 2) + 2; dx < run.rect.size.width / 2 - 2; ++dx) {
            for (int dy = -static_cast<int>(run.rect.size.height / 2) + 2; dy < run.rect.size.height / 2 - 2; ++dy) {
                int px = 100 + static_cast<int>(run.rect.origin.x) + dx;
                int py = 960 - (500 + 200 - static_cast<int>(run.rect.origin.y)) + dy;
                std::uint32_t rgb = frame.pixel(px, py) >> 8;
                int sum = static_cast<int>((rgb >> 16) + ((rgb >> 8) & 255) + (rgb & 255));
                if (sum > bestSum) {
                    bestSum = sum;
                    best = rgb;
                }
            }
        }
        return best;
    };
    std::vector<const html_element*> runs;
    for (const html_element& run : html->getLines()[0]) {
        runs.push_back(&run);
    }
    ASSERT_GE(runs.size(), 2u);  // the second colour, one word, does not fit on the first line
    EXPECT_GT(runs.back()->rect.origin.y, runs.front()->rect.origin.y);
    std::uint32_t red = brightest(*runs.front());
    std::uint32_t green = brightest(*runs.back());
    EXPECT_GT(red >> 16, 200u) << std::hex << red;
    EXPECT_LT((red >> 8) & 255, 60u) << std::hex << red;
    EXPECT_GT((green >> 8) & 255, 200u) << std::hex << green;
    EXPECT_LT(green >> 16, 60u) << std::hex << green;
}

TEST_F(CCHtmlTTFTest, LoadsFromASceneFileWithItsCustomProperties) {
    Node html =
        member(custom(node("CCHtmlTTF", {fontSize(24),
                                         text("string",
                                              "<font color=#00ff00>long text that "
                                              "wraps over a few lines</font>"),
                                         Property{extension::kCCBPropTypeSize, "dimensions", {F(150), F(20), U(0)}}}),
                      {check("AutoHeight", true), string("FontEffect", "Stroke")}),
               "m_pHtml");
    saveLayout("notice", document(node("CCNode", {}, {html})));
    CCBOwner* owner = CCBOwner::create();
    ASSERT_NE(owner->readNodeGraphFromFile("notice", owner, owner, nullptr, nullptr), nullptr);
    CCHtmlTTF* label = dynamic_cast<CCHtmlTTF*>(owner->getMemberVariable("m_pHtml"));
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->getLines()[0].size(), 1u);
    EXPECT_GT(label->getContentSize().height, 20);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 150);
}

}  // namespace
