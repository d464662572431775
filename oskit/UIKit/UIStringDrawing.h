#pragma once

#include "CoreGraphics/CGGeometry.h"
#include "UIKit/UIFont.h"

#include <cstddef>
#include <string>
#include <vector>

enum UILineBreakMode {
    UILineBreakModeWordWrap = 0,
};

enum UITextAlignment {
    UITextAlignmentLeft = 0,
    UITextAlignmentCenter = 1,
    UITextAlignmentRight = 2,
};

// Size of the text laid out in lines no wider than constrained.width, shaped and kerned, lines
// breaking at "\n" and where Unicode's line breaking rules allow (between words, between
// ideographs but not before a closing "，" or "。"; inside a word only when it alone is too wide);
// only as many lines as fit in constrained.height count, at least one. Whole pixels: the widest
// line without its trailing spaces, and the lines times the font's line height.
CGSize UIStringSizeWithFont(const std::string& text, const UIFont& font, CGSize constrained,
                            UILineBreakMode lineBreakMode);

// Draws the text laid out in the rectangle's width from its top, each line aligned within
// the width, into the current UIKit context with its colours, text mode and shadow; y grows
// downwards. Only the lines that fit in the rectangle's height are laid out, and only what the
// context's clip shows is rendered (so only that casts a shadow). Answers the size drawn; draws
// nothing without a current context.
CGSize UIStringDrawInRect(const std::string& text, CGRect rect, const UIFont& font, UILineBreakMode lineBreakMode,
                          UITextAlignment alignment);

// Glyphs the text layout has placed since the process started, measuring and drawing alike: what
// text costs, for tests.
size_t UIStringGlyphsLaidOut();

// The texts of the lines the text breaks into in the width, without the line breaks that end
// paragraphs. For tests.
std::vector<std::string> UIStringLines(const std::string& text, const UIFont& font, CGFloat width);

// The family of the face the text layout draws the character at the byte offset of the text with
// (the font's own or the one fontconfig falls back to); empty past the end. For tests.
std::string UIStringFamilyAt(const std::string& text, size_t offset, const UIFont& font);
