#pragma once

#include "GLES/PresentedFrame.h"
#include "cocoa/CCGeometry.h"

#include <string>
#include <vector>

namespace engine {
class CCNode;
}  // namespace engine

namespace testsupport {

class UIDriver;

// One fault of what a page shows: which page, which rule it breaks and the nodes it concerns.
struct LayoutFinding {
    std::string page;
    std::string rule;
    std::string nodes;
    std::string detail;
    // What lies over the node the finding is about (a text or an image drawn after it), when the
    // finding names one.
    std::string over = {};
    std::string line() const;
};

// A node placed over another, or beside its box, on purpose: a finding of this rule (of any rule
// when null) whose nodes name this text (a member name or a label's text) is not reported, except
// on the page named last, which is laid out so that it needs none; with `over`, only a finding
// whose node over the one it is about names that text. The reason says what the player sees that
// needs it.
struct LayoutAllowance {
    const char* rule;
    const char* nodes;
    const char* reason;
    const char* exceptOnPage = nullptr;
    const char* over = nullptr;
};

// Looks at what the running scene shows, in screen space, as a player would: text or buttons of
// different parents over one another by more than a fifth of the smaller one, text whose letters
// an image drawn after it hides in part, a text or a button of a page or any drawn part of a dialog
// but its mask in the band the banner of the server's notices passes along (whether a notice passes
// now or not: one may come at any time; it passes over the dialogs too), a
// text that reads like a file name ("avatar_1", "water 3"), a node leaving the
// 640 x 960 screen in part, a button flush against the window's top edge, which the window's frame
// (or a phone's status bar) cuts, a label wider than the box it sits on, text whose contrast against what
// is drawn behind it is below 3:1 (measured on the drawn frame, once with the text and once
// without), a sprite sized for a picture that shows none, a plain label that shows rich-text tags
// as they are written instead of the colours they ask for, a picture laid under its frame that the
// frame hides altogether (measured once more with the frames drawn clear) or that the nodes drawn
// after it hide (measured once more without the pictures), a card's or an icon's
// rarity background with no picture standing on it, an icon's rarity rim not centred on the
// picture it frames, a button, a text or a picture of a list row
// standing past the row's edges or past the slot of the row's grid it is laid on, a button or a text
// of the page under an image the scene lays over every page (measured once more without those
// images), a bar longer than its track by more than a point, a text that still shows a place its
// value was to fill (a format's "%d", a language text's "#1#", "null", a level caption with no
// level), a text that stands partly on a picture and partly beside it, a picture that an opaque box
// laid across its edge hides in part (measured once more without that box), a button laid over the
// rows a list shows, a button, a picture or a text of a dialog standing in part outside the dialog's
// panel (the largest image it draws before its first text or button, the mask under every dialog
// left out), a stretched frame set smaller than its fixed corners, which then draws its corners
// and edges past the size it was given. The findings of every page checked are kept for one report.
class LayoutCheck {
public:
    static constexpr const char* kOverlap = "overlap";
    static constexpr const char* kCovered = "covered";
    static constexpr const char* kOffScreen = "off screen";
    static constexpr const char* kOnTopEdge = "on the window's top edge";
    static constexpr const char* kWiderThanBox = "wider than its box";
    static constexpr const char* kContrast = "low contrast";
    static constexpr const char* kMissingArt = "missing art";
    static constexpr const char* kRawMarkup = "raw markup";
    static constexpr const char* kHiddenPicture = "hidden under its frame";
    static constexpr const char* kEmptyCard = "card without its picture";
    static constexpr const char* kFrameOffPicture = "rarity frame off its picture";
    static constexpr const char* kOutsideRow = "outside its row";
    static constexpr const char* kWiderThanTrack = "wider than its track";
    static constexpr const char* kPlaceholder = "placeholder text";
    static constexpr const char* kAcrossPicture = "across a picture's edge";
    static constexpr const char* kPictureUnderBox = "picture under a box";
    static constexpr const char* kOverList = "over a list";
    static constexpr const char* kUnderBanner = "in the notice banner's band";
    static constexpr const char* kFileName = "reads like a file name";
    static constexpr const char* kOutsidePanel = "outside its dialog's panel";
    static constexpr const char* kPastItsSize = "stretched frame drawn past its size";

    explicit LayoutCheck(UIDriver& driver, std::vector<LayoutAllowance> allowances = defaultAllowances());

    // Checks the running scene under this page name; the findings no allowance covers.
    std::vector<LayoutFinding> checkRunningScene(const std::string& page);
    // Checks what a player looks at under this page name: the dialog on top when one is open, the
    // whole scene when none is; nothing while the platform's alert box stands over it.
    std::vector<LayoutFinding> checkShown(const std::string& page);
    // Checks the nodes under the root only (a dialog on its page); the rest of the scene still
    // counts as what is drawn behind them.
    std::vector<LayoutFinding> checkUnder(engine::CCNode* root, const std::string& page);

    const std::vector<LayoutFinding>& findings() const { return m_findings; }
    // One line per finding, and a last line with their count.
    bool writeReport(const std::string& path) const;

    static std::vector<LayoutAllowance> defaultAllowances();
    // The contrast ratio of two colours 0xRRGGBB, 1 to 21.
    static double contrastRatio(unsigned rgbA, unsigned rgbB);
    // A badge (a flag, a count) that belongs to a button, as it stands now (turned, if it wiggles):
    // empty when it is on the screen over one corner of the button and no more of it, else what is wrong.
    static std::string badgeCornerFault(engine::CCNode* badge, engine::CCNode* button);

private:
    struct Shown;
    void collect(engine::CCNode* node, const engine::CCRect& clip, bool inRoot, std::vector<Shown>& out) const;
    void checkOverlaps(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const;
    void checkCovered(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out);
    void checkOverlaid(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out);
    void checkOffScreen(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const;
    void checkBoxes(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const;
    void drawFrames(const std::vector<Shown>& shown);
    // The contrast of each pixel of the box that the text changes, against the same pixel drawn
    // without the text; the pixels inside the boxes passed last are not measured.
    std::vector<double> textContrasts(const engine::CCRect& designBox,
                                      const std::vector<engine::CCRect>& unmeasured = {}) const;
    // The boxes of the images of a band the scene lays over every page that are drawn over the text.
    std::vector<engine::CCRect> bandsOver(const std::vector<Shown>& shown, const Shown& text) const;
    void checkContrast(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const;
    // The last box drawn over the text, or null.
    const Shown* coverOf(const std::vector<Shown>& shown, const Shown& text) const;
    void checkArt(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const;
    void checkMarkup(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const;
    void checkFramedPictures(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out);
    void checkBuriedPictures(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out);
    void checkCards(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const;
    void checkRows(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const;
    void checkBars(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const;
    void checkPlaceholders(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const;
    void checkTextAcrossPictures(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const;
    // Whether a box drawn between the picture and the text, other than the picture, lies under the
    // text's middle: the text's own plate.
    bool onAPlate(const std::vector<Shown>& shown, size_t picture, size_t text) const;
    void checkPicturesUnderBoxes(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out);
    void checkButtonsOverLists(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const;
    void checkBannerBand(const std::vector<Shown>& shown, bool dialog, std::vector<LayoutFinding>& out) const;
    void checkFileNames(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const;
    // The panel of the dialog the nodes checked belong to: null when the root is no dialog or
    // draws no panel.
    const Shown* panelOf(engine::CCNode* root, const std::vector<Shown>& shown) const;
    void checkPanel(engine::CCNode* root, const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const;
    void checkStretchedFrames(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const;
    std::string describe(engine::CCNode* node) const;
    bool allowed(const LayoutFinding& finding) const;

    UIDriver& m_driver;
    std::vector<LayoutAllowance> m_allowances;
    std::vector<LayoutFinding> m_findings;
    std::string m_page;
    PresentedFrame m_withText;
    PresentedFrame m_behindText;
};

}  // namespace testsupport
