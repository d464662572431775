#pragma once

#include <string>

#include "CoreGraphics/CGContext.h"
#include "UIKit/UIColor.h"
#include "UIKit/UIFont.h"
#include "UIKit/UIStringDrawing.h"

// Drawing helpers for views, in a view's coordinates (points, y down) of a context whose
// transform may scale points to pixels.

// Text laid out in the rectangle from its top, glyphs rendered at the context's pixel size.
void UIDrawText(CGContextRef context, const std::string& text, CGRect rect, const UIFont& font,
                UITextAlignment alignment, UIColorRGBA colour);
// The text's size in points as UIDrawText lays it out in the given width, counting only the
// lines that fit in the height.
CGSize UIMeasureText(const std::string& text, const UIFont& font, CGFloat width, CGFloat height = 1e6);
void UIFillRoundedRect(CGContextRef context, CGRect rect, CGFloat radius, UIColorRGBA colour);
void UIStrokeRoundedRect(CGContextRef context, CGRect rect, CGFloat radius, CGFloat lineWidth, UIColorRGBA colour);
// The path of a rounded rectangle, as the current path.
void UIAddRoundedRectPath(CGContextRef context, CGRect rect, CGFloat radius);
