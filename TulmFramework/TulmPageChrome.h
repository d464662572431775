#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/UIColor.h"
#include "UIKit/UITextField.h"
#include "UIKit/UIViewController.h"

// What the assistant's pages share: their navigation bar, the white strip under it and the grey
// form table.
class TulmButton;

struct TulmPageChrome {
    static constexpr CGFloat kStripHeight = 30;
    static constexpr CGFloat kRowHeight = 40;
    static constexpr CGFloat kCaptionWidth = 68;

    // The page's width: the screen's, or its height in landscape.
    static CGFloat pageWidth(bool landscape);
    // The back button (30 x 30, "back.png" / "back_cl.png") as the left item and the bar's blue
    // rounded background of the page's width.
    static void installNavigation(UIViewController& page, bool landscape, std::function<void()> back);
    // The white strip under the bar with its title image, grey bottom line and the blue line
    // under the title; added to the view.
    static UIView* addHeaderStrip(UIView* view, CGFloat width, const std::string& titleImage);
    // The white form box 30 points below the strip with a grey table of rows (40 high, thin
    // separators) at its top, each row's caption centred in its first 68 points; returns the table.
    static UIView* addFormTable(UIView* view, CGFloat width, const std::vector<std::string>& captions);
    // A field of the table's row at the top, over the row's caption as far as `right`: a click
    // anywhere on the row up to there gives it the keyboard, its text starting past the caption.
    static UITextField* addRowField(UIView* table, CGFloat top, CGFloat right, CGFloat fontSize,
                                    UIReturnKeyType returnKey, UITextFieldDelegate* delegate);
    // A flat button of the pages: corner radius 3, a white 10-point title.
    static std::unique_ptr<TulmButton> button(const CGRect& frame, const std::string& title, UIColorRGBA colour,
                                              UIColorRGBA pressed);
};
