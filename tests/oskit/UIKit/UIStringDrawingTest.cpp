#include "UIKit/UIStringDrawing.h"

#include "CoreGraphics/CGContext.h"
#include "UIKit/UIGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Words of a notice, as many as asked for.
std::string words(size_t count) {
    static const char* const kWords[] = {"the", "servers", "restart", "at", "noon", "for", "maintenance", "today"};
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += kWords[i % 8];
        text += ' ';
    }
    return text;
}

// A bitmap with a context over it in UIKit's coordinates (origin top left, y down), current for
// text drawing while the bitmap lives.
struct Canvas {
    int width, height;
    std::vector<uint8_t> pixels;
    CGContextRef context = nullptr;

    Canvas(int w, int h) : width(w), height(h), pixels(size_t(w) * h * 4, 0) {
        CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
        context = CGBitmapContextCreate(pixels.data(), size_t(w), size_t(h), 8, size_t(w) * 4, space,
                                        kCGImageAlphaPremultipliedLast | kCGBitmapByteOrder32Big);
        CGColorSpaceRelease(space);
        CGContextTranslateCTM(context, 0, h);
        CGContextScaleCTM(context, 1, -1);
        UIGraphicsPushContext(context);
    }
    ~Canvas() {
        UIGraphicsPopContext();
        CGContextRelease(context);
    }
    uint8_t alpha(int x, int row) const { return pixels[(size_t(row) * width + x) * 4 + 3]; }
    int inkedRows(int from, int to) const {
        int rows = 0;
        for (int y = from; y < to; ++y) {
            bool inked = false;
            for (int x = 0; x < width && !inked; ++x) {
                inked = alpha(x, y) > 0;
            }
            rows += inked;
        }
        return rows;
    }
};

std::shared_ptr<UIFont> font() { return UIFont::systemFontOfSize(13); }

TEST(UIStringDrawingTest, OnlyTheLinesThatFitInTheHeightAreLaidOut) {
    const std::string text = words(4000);
    const std::string twice = words(8000);
    const CGSize box = CGSizeMake(200, 100);
    auto cost = [](auto work) {
        const size_t before = UIStringGlyphsLaidOut();
        work();
        return UIStringGlyphsLaidOut() - before;
    };
    CGSize measured{}, measuredTwice{};
    const size_t measuring =
        cost([&] { measured = UIStringSizeWithFont(text, *font(), box, UILineBreakModeWordWrap); });
    const size_t measuringTwice =
        cost([&] { measuredTwice = UIStringSizeWithFont(twice, *font(), box, UILineBreakModeWordWrap); });
    EXPECT_LE(measured.height, box.height);
    EXPECT_EQ(measured.height, measuredTwice.height);
    // Twice the text costs nothing more, and far less than the text holds.
    EXPECT_EQ(measuring, measuringTwice);
    EXPECT_LT(measuring, text.size() / 10);

    Canvas canvas(200, 100);
    const size_t drawing = cost([&] {
        UIStringDrawInRect(text, CGRectMake(0, 0, box.width, box.height), *font(), UILineBreakModeWordWrap,
                           UITextAlignmentLeft);
    });
    EXPECT_EQ(drawing, measuring);
    EXPECT_GT(canvas.inkedRows(0, 100), 0);
}

TEST(UIStringDrawingTest, ARectFarTallerThanTheContextDrawsTheLinesThatShow) {
    // More lines than a cairo surface has rows.
    std::string text = "Line";
    for (int i = 1; i < 3000; ++i) {
        text += "\nLine";
    }
    Canvas canvas(100, 60);
    const CGSize drawn =
        UIStringDrawInRect(text, CGRectMake(0, 0, 100, 60000), *font(), UILineBreakModeWordWrap, UITextAlignmentLeft);
    EXPECT_EQ(drawn.height, 3000 * font()->lineHeight());
    EXPECT_GT(canvas.inkedRows(0, 20), 0);
    EXPECT_GT(canvas.inkedRows(40, 60), 0);
}

TEST(UIStringDrawingTest, AClippedDrawingMatchesTheSameDrawingUnclipped) {
    const std::string text = words(60);
    const CGRect rect = CGRectMake(3.5, 2.5, 150, 90);
    Canvas whole(160, 100);
    UIStringDrawInRect(text, rect, *font(), UILineBreakModeWordWrap, UITextAlignmentCenter);
    ASSERT_GT(whole.inkedRows(0, 100), 0);
    // Clips that cut the text's box on each side; inside them every pixel is as drawn unclipped.
    for (const CGRect clip : {CGRectMake(0, 40, 160, 60), CGRectMake(0, 0, 160, 30), CGRectMake(70, 0, 90, 100),
                              CGRectMake(0, 0, 41, 100), CGRectMake(30, 20, 50, 40)}) {
        Canvas part(160, 100);
        CGContextClipToRect(part.context, clip);
        UIStringDrawInRect(text, rect, *font(), UILineBreakModeWordWrap, UITextAlignmentCenter);
        int differing = 0;
        for (int y = int(clip.origin.y); y < int(clip.origin.y + clip.size.height); ++y) {
            for (int x = int(clip.origin.x); x < int(clip.origin.x + clip.size.width); ++x) {
                differing += part.alpha(x, y) != whole.alpha(x, y);
            }
        }
        EXPECT_EQ(differing, 0) << clip.origin.x << "," << clip.origin.y;
        EXPECT_GT(part.inkedRows(0, 100), 0);
    }
}

TEST(UIStringDrawingTest, AMixedChineseAndEnglishParagraphBreaksByUnicodesRules) {
    // "服务器将于今天中午重启，维护时间约为一小时。请提前下线，以免 progress is lost 或 data 丢失。"
    const std::string text =
        "\xE6\x9C\x8D\xE5\x8A\xA1\xE5\x99\xA8\xE5\xB0\x86\xE4\xBA\x8E\xE4\xBB\x8A\xE5\xA4\xA9"
        "\xE4\xB8\xAD\xE5\x8D\x88\xE9\x87\x8D\xE5\x90\xAF\xEF\xBC\x8C\xE7\xBB\xB4\xE6\x8A\xA4"
        "\xE6\x97\xB6\xE9\x97\xB4\xE7\xBA\xA6\xE4\xB8\xBA\xE4\xB8\x80\xE5\xB0\x8F\xE6\x97\xB6"
        "\xE3\x80\x82\xE8\xAF\xB7\xE6\x8F\x90\xE5\x89\x8D\xE4\xB8\x8B\xE7\xBA\xBF\xEF\xBC\x8C"
        "\xE4\xBB\xA5\xE5\x85\x8D progress is lost \xE6\x88\x96 data \xE4\xB8\xA2\xE5\xA4\xB1"
        "\xE3\x80\x82";
    const std::string comma = "\xEF\xBC\x8C", stop = "\xE3\x80\x82";
    // Widths that would put a break right before a full-width comma or stop, or inside a word.
    for (CGFloat width = 60; width <= 200; width += 7) {
        SCOPED_TRACE(width);
        const std::vector<std::string> lines = UIStringLines(text, *font(), width);
        ASSERT_GT(lines.size(), 1u);
        const CGSize size = UIStringSizeWithFont(text, *font(), CGSizeMake(width, 0), UILineBreakModeWordWrap);
        EXPECT_EQ(size.height, lines.size() * font()->lineHeight());
        EXPECT_LE(size.width, width);
        EXPECT_EQ(size.width, std::floor(size.width));
        std::string joined;
        for (const std::string& line : lines) {
            joined += line;
        }
        EXPECT_EQ(joined, text);
        for (const std::string& line : lines) {
            EXPECT_NE(line.rfind(comma, 0), 0u) << line;
            EXPECT_NE(line.rfind(stop, 0), 0u) << line;
            for (const char* word : {"rogress", "ogress", "ost", "ata", "s "}) {
                EXPECT_NE(line.rfind(word, 0), 0u) << line;
            }
        }
    }
}

TEST(UIStringDrawingTest, KernedPairsAreCloserThanTheirLettersApart) {
    const CGSize unlimited = CGSizeMake(0, 0);
    auto width = [&](const char* text) {
        return UIStringSizeWithFont(text, *font(), unlimited, UILineBreakModeWordWrap).width;
    };
    // "AV" is kerned in Liberation Sans; "AA" is not.
    EXPECT_LT(width("AVAVAVAV"), width("AAAA") + width("VVVV"));
    EXPECT_EQ(width("AAAAAAAA"), 2 * width("AAAA"));
}

TEST(UIStringDrawingTest, AHugeTextCostsOnlyTheLinesThatFit) {
    // A megabyte in one paragraph without spaces, one with, and one of ideographs.
    const std::string ideograph = "\xE4\xB8\xAD";
    std::string ideographs;
    for (size_t i = 0; i < (1u << 20) / 3; ++i) {
        ideographs += ideograph;
    }
    for (const std::string& text : {std::string(1u << 20, 'x'), words(1u << 17), ideographs}) {
        const size_t before = UIStringGlyphsLaidOut();
        const CGSize size = UIStringSizeWithFont(text, *font(), CGSizeMake(300, 200), UILineBreakModeWordWrap);
        EXPECT_EQ(size.height, std::floor(200 / font()->lineHeight()) * font()->lineHeight());
        EXPECT_LT(UIStringGlyphsLaidOut() - before, 4000u);
    }
}

}  // namespace

TEST(UIStringDrawingTest, AClosingMarkStaysOnTheLineOfTheWordItCloses) {
    // Latin words and their closing marks wider than the narrow boxes, where the layout breaks
    // between characters: "请在「Settings」里打开（notifications），再点 OK、Apply。然后 reconnect！"
    const std::string text =
        "\xE8\xAF\xB7\xE5\x9C\xA8\xE3\x80\x8CSettings\xE3\x80\x8D\xE9\x87\x8C\xE6\x89\x93\xE5\xBC\x80"
        "\xEF\xBC\x88notifications\xEF\xBC\x89\xEF\xBC\x8C\xE5\x86\x8D\xE7\x82\xB9 OK\xE3\x80\x81"
        "Apply\xE3\x80\x82\xE7\x84\xB6\xE5\x90\x8E reconnect\xEF\xBC\x81";
    const std::vector<std::string> closing = {"\xEF\xBC\x8C", "\xE3\x80\x82", "\xE3\x80\x81",
                                              "\xE3\x80\x8D", "\xEF\xBC\x89", "\xEF\xBC\x81"};
    size_t broken = 0;
    for (CGFloat width = 40; width <= 400; width += 1) {
        SCOPED_TRACE(width);
        const std::vector<std::string> lines = UIStringLines(text, *font(), width);
        std::string joined;
        for (const std::string& line : lines) {
            joined += line;
            for (const std::string& mark : closing) {
                EXPECT_NE(line.rfind(mark, 0), 0u) << line;
            }
        }
        EXPECT_EQ(joined, text);
        broken += lines.size() > 1;
    }
    EXPECT_GT(broken, 300u);
}
