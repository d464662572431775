#include "LayoutCheck.h"

#include "CardAttributeUnit.h"

#include "tools/CCHtmlTTF.h"
#include "tools/CCScissorNode.h"
#include "tools/CCSlideShowNode.h"
#include "tools/CCSlotMachineNode.h"
#include "GUI/CCControlExtension/CCControlButton.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "GUI/CCScrollView/CCTableViewCell.h"
#include "tools/CCDialog.h"
#include "tools/NodeClipping.h"
#include "DialogLayer.h"
#include "SceneCrawlerView.h"
#include "UIDriver.h"
#include "ServerNoticeInfo.h"
#include "UIKit/UIAlertView.h"
#include "base_nodes/CCNode.h"
#include "CCDirector.h"
#include "base_nodes/CCRGBAProtocol.h"
#include "cocoa/CCArray.h"
#include "label_nodes/CCLabelProtocol.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "menu_nodes/CCMenuItemSprite.h"
#include "misc_nodes/CCProgressTimer.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteBatchNode.h"
#include "sprite_nodes/CCSpriteFrame.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"

#include <algorithm>
#include <cmath>
#include <cxxabi.h>
#include <fstream>
#include <memory>
#include <regex>
#include <typeinfo>

using namespace engine;
using engine::extension::CCControlButton;
using engine::extension::CCScale9Sprite;
using engine::extension::CCScrollView;
using engine::extension::CCTableViewCell;

namespace testsupport {

namespace {

constexpr float kScreenWidth = 640, kScreenHeight = 960;
// Points a node may pass an edge by before it counts: rounding of positions given in percent.
constexpr float kSlack = 1.5f;
// The least room a button keeps under the window's top edge.
constexpr float kEdgeMargin = 4.0f;

float area(const CCRect& r) { return std::max(0.0f, r.size.width) * std::max(0.0f, r.size.height); }

CCRect intersection(const CCRect& a, const CCRect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    return x1 > x0 && y1 > y0 ? CCRect(x0, y0, x1 - x0, y1 - y0) : CCRect(0, 0, 0, 0);
}

bool contains(const CCRect& outer, const CCRect& inner, float slack) {
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

// The box of the node's content size on the screen, whatever its rotation.
CCRect worldBox(CCNode* node) {
    const CCSize size = node->getContentSize();
    const CCPoint corners[] = {node->convertToWorldSpace(CCPoint(0, 0)),
                               node->convertToWorldSpace(CCPoint(size.width, 0)),
                               node->convertToWorldSpace(CCPoint(0, size.height)),
                               node->convertToWorldSpace(CCPoint(size.width, size.height))};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const CCPoint& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return CCRect(x0, y0, x1 - x0, y1 - y0);
}

// Where the node clips what it draws of its children; the clip passed in when it clips nothing.
CCRect clipOfChildren(CCNode* node, const CCRect& clip) {
    if (auto* scroll = dynamic_cast<CCScrollView*>(node); scroll && scroll->isClippingToBounds())
        return intersection(clip, scroll->getViewRectInWorld());
    if (dynamic_cast<CCScissorNode*>(node)) return intersection(clip, nodeWorldRect(node, node->getContentSize()));
    if (auto* slots = dynamic_cast<engine::extension::CCSlotMachineNode*>(node))
        return intersection(clip, nodeWorldRect(node, slots->getViewSize()));
    if (auto* slides = dynamic_cast<CCSlideShowNode*>(node); slides && slides->isClippingToBounds())
        return intersection(clip, slides->getViewRect());
    return clip;
}

std::string labelString(CCNode* node) {
    auto* label = dynamic_cast<CCLabelProtocol*>(node);
    const char* text = label ? label->getString() : nullptr;
    return text ? text : "";
}

bool isBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

std::string className(CCNode* node) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string plain = status == 0 && name ? name.get() : typeid(*node).name();
    const std::string::size_type colon = plain.rfind("::");
    return colon == std::string::npos ? plain : plain.substr(colon + 2);
}

bool isAncestor(CCNode* ancestor, CCNode* node) {
    for (CCNode* p = node->getParent(); p; p = p->getParent())
        if (p == ancestor) return true;
    return false;
}

// The child of the scene that holds the node: the page, or a band the scene lays over every page.
CCNode* layerOf(CCNode* node) {
    while (node->getParent() && node->getParent()->getParent()) node = node->getParent();
    return node;
}

// The list row that holds the node, or null.
CCTableViewCell* rowOf(CCNode* node) {
    for (CCNode* p = node->getParent(); p; p = p->getParent())
        if (auto* row = dynamic_cast<CCTableViewCell*>(p)) return row;
    return nullptr;
}

bool isButtonNode(CCNode* node) { return dynamic_cast<CCMenuItem*>(node) || dynamic_cast<CCControlButton*>(node); }

// The nearest button the node is drawn with or laid on, below the holder; null when none is.
CCNode* buttonOf(CCNode* node, CCNode* holder = nullptr) {
    for (CCNode* p = node->getParent(); p && p != holder; p = p->getParent())
        if (isButtonNode(p)) return p;
    return nullptr;
}

// A node a button is drawn with: its images and its title.
bool partOfAButton(CCNode* node) { return buttonOf(node) != nullptr; }

// One of the slots of a grid: a button beside another visible one of its size in one holder, as a
// row of materials or of heads lays them side by side.
bool isSlotOfAGrid(CCNode* button) {
    CCArray* siblings = button->getParent() ? button->getParent()->getChildren() : nullptr;
    const CCSize size = button->getContentSize();
    for (unsigned i = 0; siblings && i < siblings->count(); ++i) {
        CCNode* other = static_cast<CCNode*>(siblings->objectAtIndex(i));
        const CCSize otherSize = other->getContentSize();
        if (other != button && other->isVisible() && isButtonNode(other) &&
            std::abs(otherSize.width - size.width) < 1 && std::abs(otherSize.height - size.height) < 1)
            return true;
    }
    return false;
}

// A bar that shows a share of a whole: the engine's bar timer, or an image at least four times as
// long as it is high laid on a frame (a sprite or a stretched panel that holds it).
bool isBar(CCNode* node) {
    if (auto* timer = dynamic_cast<CCProgressTimer*>(node)) return timer->getType() == kCCProgressTimerTypeBar;
    CCNode* parent = node->getParent();
    const CCSize size = node->getContentSize();
    return dynamic_cast<CCSprite*>(node) && !dynamic_cast<CCLabelProtocol*>(node) &&
           (dynamic_cast<CCSprite*>(parent) || dynamic_cast<CCScale9Sprite*>(parent)) && size.height > 0 &&
           size.width >= 4 * size.height;
}

bool holdsSprite(CCNode* node) {
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (dynamic_cast<CCSprite*>(child) || holdsSprite(child)) return true;
    }
    return false;
}

// A picture read from a file of its own (a head, an icon), not a piece of a sprite sheet, which
// may well be a backdrop the picture above it covers.
bool showsAPictureFile(CCSprite* sprite) {
    CCTexture2D* texture = sprite->getTexture();
    if (!texture) return false;
    const CCSize whole = texture->getContentSize(), shown = sprite->getTextureRect().size;
    return std::abs(whole.width - shown.width) < 1 && std::abs(whole.height - shown.height) < 1;
}

bool sameRect(const CCRect& a, const CCRect& b) {
    return std::abs(a.origin.x - b.origin.x) < 1 && std::abs(a.origin.y - b.origin.y) < 1 &&
           std::abs(a.size.width - b.size.width) < 1 && std::abs(a.size.height - b.size.height) < 1;
}

// One of the rarity backgrounds a card's or an icon's picture is laid on (only an icon's, the rim
// that stands evenly around its picture, when asked), as a frame of a sheet or as a file of its own.
bool isCardBackground(CCSprite* sprite, bool iconsOnly = false) {
    CCTexture2D* texture = sprite ? sprite->getTexture() : nullptr;
    if (!texture) return false;
    for (int star = 1; star <= 5; ++star)
        for (const std::string& name : {CardAttributeUnit::getSmallCardBgByStar(star),
                                        iconsOnly ? std::string() : CardAttributeUnit::getMiddleCardBgByStar(star),
                                        iconsOnly ? std::string() : CardAttributeUnit::getCardBgByStar(star)}) {
            if (name.empty()) continue;
            CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str());
            if (frame && frame->getTexture() == texture && sameRect(frame->getRect(), sprite->getTextureRect()))
                return true;
            if (CCTextureCache::sharedTextureCache()->textureForKey((name + ".mine").c_str()) == texture) return true;
        }
    return false;
}

// The frame a picture is laid under: the sprite that holds it, or the image of the button it is
// put on.
CCSprite* frameHolding(CCNode* picture) {
    CCNode* parent = picture->getParent();
    if (auto* sprite = dynamic_cast<CCSprite*>(parent)) return sprite;
    auto* button = dynamic_cast<CCMenuItemSprite*>(parent);
    return button ? dynamic_cast<CCSprite*>(button->getNormalImage()) : nullptr;
}

// 0xRRGGBB of a frame pixel, which comes as 0xRRGGBBAA.
unsigned rgbAt(const PresentedFrame& frame, int x, int y) { return frame.pixel(x, y) >> 8; }

int channelDistance(unsigned a, unsigned b) {
    int sum = 0;
    for (int shift = 0; shift < 24; shift += 8) sum += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
    return sum;
}

double luminance(unsigned rgb) {
    double value = 0;
    const double weights[] = {0.0722, 0.7152, 0.2126};  // blue, green, red
    for (int i = 0; i < 3; ++i) {
        const double c = ((rgb >> (8 * i)) & 255) / 255.0;
        value += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return value;
}

// The share of the pixels of the box, given in points, that two frames draw alike.
double sameShare(const PresentedFrame& a, const PresentedFrame& b, const CCRect& designBox) {
    const CCRect box = intersection(designBox, CCRect(0, 0, kScreenWidth, kScreenHeight));
    const float sx = a.width / kScreenWidth, sy = a.height / kScreenHeight;
    int same = 0, all = 0;
    for (int y = int(std::ceil((kScreenHeight - box.getMaxY()) * sy)); y < int((kScreenHeight - box.getMinY()) * sy);
         ++y)
        for (int x = int(std::ceil(box.getMinX() * sx)); x < int(box.getMaxX() * sx); ++x, ++all)
            same += channelDistance(rgbAt(a, x, y), rgbAt(b, x, y)) <= 24;
    return all > 0 ? double(same) / all : 0.0;
}

// The pixels of the box, given in points, where two frames differ: what is drawn in one and not
// in the other.
std::vector<std::pair<int, int>> inkPixels(const PresentedFrame& a, const PresentedFrame& b, const CCRect& designBox) {
    std::vector<std::pair<int, int>> ink;
    const CCRect box = intersection(designBox, CCRect(0, 0, kScreenWidth, kScreenHeight));
    const float sx = a.width / kScreenWidth, sy = a.height / kScreenHeight;
    for (int y = int(std::ceil((kScreenHeight - box.getMaxY()) * sy)); y < int((kScreenHeight - box.getMinY()) * sy);
         ++y)
        for (int x = int(std::ceil(box.getMinX() * sx)); x < int(box.getMaxX() * sx); ++x)
            if (channelDistance(rgbAt(a, x, y), rgbAt(b, x, y)) > 24) ink.push_back({x, y});
    return ink;
}

std::string points(const CCRect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f,%.0f %.0fx%.0f)", r.origin.x, r.origin.y, r.size.width, r.size.height);
    return text;
}

}  // namespace

struct LayoutCheck::Shown {
    CCNode* node;
    CCRect box;  // on the screen, inside whatever clips it
    CCRect unclipped;
    std::string text;  // a label's text; empty for other nodes
    bool inRoot;
    bool isText() const { return !text.empty(); }
    bool isButton() const { return isButtonNode(node); }
    // Something drawn that text may sit on: an image, a stretched panel, a coloured layer.
    // The pieces a stretched panel is drawn with are not boxes of their own.
    bool isBox() const {
        return !isText() && !dynamic_cast<CCLabelProtocol*>(node) && !insidePanel() &&
               (dynamic_cast<CCSprite*>(node) || dynamic_cast<CCScale9Sprite*>(node) ||
                dynamic_cast<CCLayerColor*>(node));
    }
    // An image of a band the scene lays over every page (a strip along the foot of the screen, the
    // banner of the server's notices), not of the layer that holds the other node.
    bool isBandOver(const Shown& page) const {
        return isBox() && area(box) < 0.5f * kScreenWidth * kScreenHeight && !partOfAButton(node) &&
               layerOf(node) != layerOf(page.node);
    }
    bool insidePanel() const {
        CCNode* parent = node->getParent();
        return dynamic_cast<CCScale9Sprite*>(parent) || (parent && dynamic_cast<CCScale9Sprite*>(parent->getParent()));
    }
};

std::string LayoutFinding::line() const {
    return page + ": " + rule + ": " + nodes + (detail.empty() ? "" : " " + detail);
}

LayoutCheck::LayoutCheck(UIDriver& driver, std::vector<LayoutAllowance> allowances)
    : m_driver(driver), m_allowances(std::move(allowances)) {}

std::vector<LayoutAllowance> LayoutCheck::defaultAllowances() {
    const char* badge = "a count badge sits on the corner of its button and tells how many things wait behind it";
    const char* speech =
        "before the chapter's boss task the boss pops out over the task page with a line of speech in "
        "a bubble, over the task's figures and the boss tips, until the task is played";
    const char* figures =
        "the blood-battle page's two figures slide in from beyond its edges once their pictures "
        "are in, and stand inside the screen when the slide ends";
    return {
        {kOverlap, "in m_pTipNum", badge},
        {kOverlap, "in m_pTipsNum", badge},
        {kOverlap, "in TipsNum", badge},
        {kOffScreen, "m_pSpriteAvatar1 in BloodBattlePage", figures},
        {kOffScreen, "m_pSpriteAvatar2 in BloodBattlePage", figures},
        {kOverlap, "m_pLabelBook",
         "how many of each piece the player holds sits on the piece's corner, as a count badge"},
        {nullptr, "in m_pBossConversation", speech},
        {nullptr, "in m_pTextNode", speech},
        {kPictureUnderBox, "DungeonManager> under",
         "a copy's monster stands behind the plate that carries its name and rewards, its feet hidden"},
        {kPictureUnderBox, "under m_pInactiveMark",
         "a battle hero that is spent has its mark laid over its head while it is spent"},
        {kPictureUnderBox, "CCSprite#1000 in StrengthenAnimPage",
         "the strengthen result's title stands on the light the page loads behind it"},
        {kCovered, "ActivitedHero under CCSprite",
         "in a battle the striking card flies to the middle and meets the card it strikes: its stars pass over "
         "that card's name while it strikes",
         nullptr, "in m_pStarsNode"},
        {kOverlap, "in TextArea and CCEditBox in m_pEditBoxNode",
         "the clan notice's edit box lies, empty and without a background, over the notice's first lines, so "
         "that a click on the notice edits it there; while it edits, the notice moves into it"},
        {nullptr, "TempHero",
         "in a battle the next hero card flies from the bench to the fight and lands over the card it "
         "takes the place of"},
    };
}

double LayoutCheck::contrastRatio(unsigned rgbA, unsigned rgbB) {
    const double a = luminance(rgbA), b = luminance(rgbB);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<LayoutFinding> LayoutCheck::checkRunningScene(const std::string& page) {
    return checkUnder(m_driver.runningScene(), page);
}

std::vector<LayoutFinding> LayoutCheck::checkShown(const std::string& page) {
    if (m_driver.visibleAlert()) return {};
    CCNode* dialog = SceneCrawlerView::topDialog(m_driver.runningScene());
    return dialog ? checkUnder(dialog, page) : checkRunningScene(page);
}

std::vector<LayoutFinding> LayoutCheck::checkUnder(CCNode* root, const std::string& page) {
    m_page = page;
    std::vector<LayoutFinding> found;
    CCNode* scene = m_driver.runningScene();
    if (!scene || !root) return found;
    std::vector<Shown> shown;
    collect(scene, CCRect(-1e6f, -1e6f, 2e6f, 2e6f), scene == root, shown);
    if (scene != root)
        for (Shown& s : shown) s.inRoot = s.node == root || isAncestor(root, s.node);
    checkOverlaps(shown, found);
    drawFrames(shown);
    checkCovered(shown, found);
    checkOverlaid(shown, found);
    checkOffScreen(shown, found);
    checkBoxes(shown, found);
    checkContrast(shown, found);
    checkArt(shown, found);
    checkMarkup(shown, found);
    checkFramedPictures(shown, found);
    checkBuriedPictures(shown, found);
    checkCards(shown, found);
    checkRows(shown, found);
    checkBars(shown, found);
    checkPlaceholders(shown, found);
    checkTextAcrossPictures(shown, found);
    checkPicturesUnderBoxes(shown, found);
    checkButtonsOverLists(shown, found);
    checkBannerBand(shown, scene != root, found);
    checkFileNames(shown, found);
    checkPanel(root, shown, found);
    checkStretchedFrames(shown, found);
    // The frames drawn above hid parts of the scene; the last one presented shows it whole again,
    // as a picture or a pixel count taken after the check expects.
    m_driver.redrawnFrame();
    found.erase(std::remove_if(found.begin(), found.end(), [this](const LayoutFinding& f) { return allowed(f); }),
                found.end());
    m_findings.insert(m_findings.end(), found.begin(), found.end());
    return found;
}

void LayoutCheck::collect(CCNode* node, const CCRect& clip, bool inRoot, std::vector<Shown>& out) const {
    if (!node->isVisible()) return;
    const CCRect inner = clipOfChildren(node, clip);
    node->sortAllChildren();
    CCArray* children = area(inner) > 0 ? node->getChildren() : nullptr;
    const unsigned count = children ? children->count() : 0;
    auto child = [&](unsigned i) { return static_cast<CCNode*>(children->objectAtIndex(i)); };
    // In the order they are drawn: the children below the node, the node, the others.
    unsigned i = 0;
    for (; i < count && child(i)->getZOrder() < 0; ++i) collect(child(i), inner, inRoot, out);
    auto* rgba = dynamic_cast<CCRGBAProtocol*>(node);
    const CCRect unclipped = worldBox(node);
    const CCRect box = intersection(clip, unclipped);
    if ((!rgba || rgba->getDisplayedOpacity() > 0) && area(box) > 0) {
        const std::string text = labelString(node);
        out.push_back({node, box, unclipped, isBlank(text) ? "" : text, inRoot});
    }
    for (; i < count; ++i) collect(child(i), inner, inRoot, out);
}

void LayoutCheck::checkOverlaps(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const {
    for (size_t i = 0; i < shown.size(); ++i) {
        const Shown& a = shown[i];
        if (!a.inRoot || !(a.isText() || a.isButton())) continue;
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Shown& b = shown[j];
            if (!b.inRoot || !(b.isText() || b.isButton())) continue;
            if (isAncestor(a.node, b.node) || isAncestor(b.node, a.node)) continue;
            // Two texts over one another are never clear to read, nor two buttons to tap, whoever
            // holds them; a text and a button of one holder are a button and its title.
            if (a.node->getParent() == b.node->getParent() && a.isText() != b.isText()) continue;
            // A caption laid on a button inside its edges is the button's title.
            if (a.isText() != b.isText() && contains(a.isText() ? b.box : a.box, a.isText() ? a.box : b.box, kSlack))
                continue;
            // Two buttons meet wherever they touch: a corner of one over the other takes its taps.
            const CCRect meet = intersection(a.box, b.box);
            const bool buttons = a.isButton() && b.isButton() && !a.isText() && !b.isText() &&
                                 meet.size.width > kSlack && meet.size.height > kSlack;
            if (buttons || area(meet) > 0.2f * std::min(area(a.box), area(b.box)))
                out.push_back({m_page, kOverlap, describe(a.node) + " and " + describe(b.node),
                               points(a.box) + " " + points(b.box), describe(b.node)});
        }
    }
}

// Text that an image drawn after it hides in part: the letters seen once the images over the
// text are hidden, that do not show in the frame as it is drawn (a frame that is only a rim, or a
// see-through plate, lets them through and is no fault). A tenth of the letters under a picture is
// a text a person reads with a picture over it.
void LayoutCheck::checkCovered(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) {
    std::vector<std::pair<const Shown*, const Shown*>> pairs;
    for (size_t i = 0; i < shown.size(); ++i) {
        const Shown& text = shown[i];
        if (!text.inRoot || !text.isText()) continue;
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Shown& box = shown[j];
            if (box.inRoot && box.isBox() && !isAncestor(text.node, box.node) && !isAncestor(box.node, text.node) &&
                area(intersection(text.box, box.box)) > 0)
                pairs.push_back({&text, &box});
        }
    }
    if (pairs.empty() || m_withText.empty() || m_behindText.empty()) return;
    std::vector<CCNode*> covers, texts;
    for (const auto& [text, box] : pairs) {
        if (std::find(covers.begin(), covers.end(), box->node) == covers.end()) covers.push_back(box->node);
        if (std::find(texts.begin(), texts.end(), text->node) == texts.end()) texts.push_back(text->node);
    }
    for (CCNode* cover : covers) cover->setVisible(false);
    const PresentedFrame* drawn = m_driver.redrawnFrame();
    const PresentedFrame open = drawn ? *drawn : PresentedFrame();
    for (CCNode* text : texts) text->setVisible(false);
    drawn = m_driver.redrawnFrame();
    const PresentedFrame bare = drawn ? *drawn : PresentedFrame();
    for (CCNode* text : texts) text->setVisible(true);
    for (CCNode* cover : covers) cover->setVisible(true);
    if (open.width != m_withText.width || open.height != m_withText.height || bare.width != open.width ||
        bare.height != open.height)
        return;
    for (const auto& [text, box] : pairs) {
        const size_t letters = inkPixels(open, bare, text->box).size();
        size_t hidden = 0;
        for (const auto& [x, y] : inkPixels(open, bare, intersection(text->box, box->box)))
            hidden += channelDistance(rgbAt(m_withText, x, y), rgbAt(m_behindText, x, y)) <= 24;
        if (letters >= 3 && hidden >= std::max<size_t>(3, letters / 10))
            out.push_back({m_page, kCovered, describe(text->node) + " under " + describe(box->node),
                           points(text->box) + " " + points(box->box), describe(box->node)});
    }
}

// A button or a text of the page that an image the scene lays over every page covers in part, such
// as a strip along the foot of the screen or the banner of the server's notices: where they meet
// the frame changes once the image is hidden. What a page lays over its own buttons and texts (a
// mask, a lock, a plate of a caption) is its own design.
void LayoutCheck::checkOverlaid(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) {
    std::vector<std::pair<const Shown*, const Shown*>> pairs;
    for (size_t i = 0; i < shown.size(); ++i) {
        const Shown& under = shown[i];
        if (!under.inRoot || !(under.isButton() || under.isText())) continue;
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Shown& cover = shown[j];
            if (cover.isBandOver(under) && area(intersection(under.box, cover.box)) > 0.2f * area(under.box))
                pairs.push_back({&under, &cover});
        }
    }
    if (pairs.empty() || m_withText.empty()) return;
    std::vector<CCNode*> covers;
    for (const auto& pair : pairs)
        if (std::find(covers.begin(), covers.end(), pair.second->node) == covers.end())
            covers.push_back(pair.second->node);
    for (CCNode* cover : covers) cover->setVisible(false);
    const PresentedFrame* drawn = m_driver.redrawnFrame();
    PresentedFrame without = drawn ? *drawn : PresentedFrame();
    for (CCNode* cover : covers) cover->setVisible(true);
    if (without.width != m_withText.width || without.height != m_withText.height) return;
    for (const auto& [under, cover] : pairs) {
        const std::string nodes = describe(under->node) + " under " + describe(cover->node);
        // An opaque image hides a text of the page the same way whoever lays it: told once.
        const bool told = std::any_of(out.begin(), out.end(), [&](const LayoutFinding& f) { return f.nodes == nodes; });
        if (!told && sameShare(m_withText, without, intersection(under->box, cover->box)) < 0.5)
            out.push_back(
                {m_page, kCovered, nodes, points(under->box) + " " + points(cover->box), describe(cover->node)});
    }
}

// A bar (a progress timer, or a long thin image laid on a frame) runs inside its track: the last
// image drawn before it that it lies on, of about its height. A bar longer than its track stands
// past the track's ends, or a stretched bar past its frame.
void LayoutCheck::checkBars(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const {
    const float backdrop = 0.5f * kScreenWidth * kScreenHeight;
    for (size_t i = 0; i < shown.size(); ++i) {
        const Shown& bar = shown[i];
        if (!bar.inRoot || !isBar(bar.node)) continue;
        const CCRect& barBox = bar.unclipped;
        const Shown* track = nullptr;
        for (size_t j = 0; j < i; ++j) {
            const Shown& box = shown[j];
            const CCRect& boxBox = box.unclipped;
            if (box.isBox() && area(boxBox) < backdrop && boxBox.size.height <= 3 * barBox.size.height &&
                area(intersection(barBox, boxBox)) > 0.5f * std::min(area(barBox), area(boxBox)))
                track = &box;
        }
        if (track && !contains(track->unclipped, barBox, 1.0f))
            out.push_back({m_page, kWiderThanTrack, describe(bar.node) + " in " + describe(track->node),
                           points(barBox) + " " + points(track->unclipped)});
    }
}

void LayoutCheck::checkOffScreen(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const {
    const CCRect screen(-kSlack, -kSlack, kScreenWidth + 2 * kSlack, kScreenHeight + 2 * kSlack);
    for (const Shown& s : shown) {
        if (!s.inRoot || !(s.isText() || s.isButton() || s.isBox())) continue;
        // A backdrop larger than the screen on every side shows the screen's worth of itself.
        const bool backdrop = contains(s.box, screen, 0);
        if (backdrop || area(intersection(screen, s.box)) <= 0) continue;
        if (!contains(screen, s.box, 0))
            out.push_back({m_page, kOffScreen, describe(s.node), points(s.box)});
        else if (s.isButton() && s.box.getMaxY() > kScreenHeight - kEdgeMargin)
            out.push_back({m_page, kOnTopEdge, describe(s.node), points(s.box)});
    }
}

void LayoutCheck::checkBoxes(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const {
    const float backdrop = 0.5f * kScreenWidth * kScreenHeight;
    for (size_t i = 0; i < shown.size(); ++i) {
        const Shown& text = shown[i];
        if (!text.inRoot || !text.isText()) continue;
        const CCPoint centre(text.box.origin.x + text.box.size.width / 2, text.box.origin.y + text.box.size.height / 2);
        // What the text is laid on: the last box drawn before it under the middle of what it shows
        // (a plate laid over a smaller picture hides that picture).
        const Shown* under = nullptr;
        for (size_t j = 0; j < i; ++j) {
            const Shown& box = shown[j];
            if (box.inRoot && box.isBox() && area(box.box) < backdrop && box.box.containsPoint(centre)) under = &box;
        }
        // A clipped label, such as a scrolling line, shows only what its clip lets through.
        if (under && text.box.size.width > under->box.size.width + 2 * kSlack)
            out.push_back({m_page, kWiderThanBox, describe(text.node) + " on " + describe(under->node),
                           points(text.box) + " " + points(under->box)});
    }
}

void LayoutCheck::drawFrames(const std::vector<Shown>& shown) {
    m_withText = PresentedFrame();
    m_behindText = PresentedFrame();
    if (const PresentedFrame* drawn = m_driver.redrawnFrame()) m_withText = *drawn;
    for (const Shown& s : shown)
        if (s.isText()) s.node->setVisible(false);
    if (const PresentedFrame* drawn = m_driver.redrawnFrame()) m_behindText = *drawn;
    for (const Shown& s : shown)
        if (s.isText()) s.node->setVisible(true);
    if (m_behindText.width != m_withText.width || m_behindText.height != m_withText.height)
        m_behindText = PresentedFrame();
}

std::vector<double> LayoutCheck::textContrasts(const CCRect& designBox, const std::vector<CCRect>& unmeasured) const {
    std::vector<double> ratios;
    if (m_withText.empty() || m_behindText.empty()) return ratios;
    const CCRect box = intersection(designBox, CCRect(0, 0, kScreenWidth, kScreenHeight));
    const float sx = m_withText.width / kScreenWidth, sy = m_withText.height / kScreenHeight;
    for (int y = int(std::ceil((kScreenHeight - box.getMaxY()) * sy)); y < int((kScreenHeight - box.getMinY()) * sy);
         ++y)
        for (int x = int(std::ceil(box.getMinX() * sx)); x < int(box.getMaxX() * sx); ++x) {
            const CCPoint point((x + 0.5f) / sx, kScreenHeight - (y + 0.5f) / sy);
            if (std::any_of(unmeasured.begin(), unmeasured.end(),
                            [&](const CCRect& r) { return r.containsPoint(point); }))
                continue;
            const unsigned a = rgbAt(m_withText, x, y), b = rgbAt(m_behindText, x, y);
            if (channelDistance(a, b) > 24) ratios.push_back(contrastRatio(a, b));
        }
    return ratios;
}

const LayoutCheck::Shown* LayoutCheck::coverOf(const std::vector<Shown>& shown, const Shown& text) const {
    const Shown* cover = nullptr;
    bool after = false;
    for (const Shown& s : shown) {
        after = after || &s == &text;
        if (after && s.isBox() && !isAncestor(text.node, s.node) && area(intersection(s.box, text.box)) > 0) cover = &s;
    }
    return cover;
}

std::vector<CCRect> LayoutCheck::bandsOver(const std::vector<Shown>& shown, const Shown& text) const {
    std::vector<CCRect> bands;
    for (const Shown* s = &text + 1; s != shown.data() + shown.size(); ++s)
        if (s->isBandOver(text) && area(intersection(s->box, text.box)) > 0) bands.push_back(s->box);
    return bands;
}

// Text is read against what is drawn behind it where a band laid over every page leaves it, and a
// text such a band lies over for the most part once it has passed; what the band hides of a page is
// the covered rule's.
void LayoutCheck::checkContrast(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const {
    if (m_withText.empty() || m_behindText.empty()) return;
    for (const Shown& s : shown) {
        if (!s.inRoot || !s.isText() || area(s.box) < 4) continue;
        const std::vector<CCRect> bands = bandsOver(shown, s);
        float underBands = 0;
        for (const CCRect& band : bands) underBands += area(intersection(band, s.box));
        if (underBands > 0.5f * area(s.box)) continue;
        std::vector<double> ratios = textContrasts(s.box, bands);
        if (ratios.size() < 3) {
            // A scrolling line may show only the blank between its runs for a moment.
            if (!contains(s.box, s.unclipped, kSlack) || !bands.empty()) continue;
            const Shown* cover = coverOf(shown, s);
            out.push_back({m_page, kContrast, describe(s.node) + (cover ? " under " + describe(cover->node) : ""),
                           "is not seen", cover ? describe(cover->node) : ""});
            continue;
        }
        std::sort(ratios.begin(), ratios.end());
        const double core = ratios[ratios.size() * 9 / 10];
        if (core < 3.0) {
            char ratio[48];
            std::snprintf(ratio, sizeof ratio, "%.1f:1", core);
            const Shown* cover = coverOf(shown, s);
            out.push_back({m_page, kContrast, describe(s.node) + (cover ? " under " + describe(cover->node) : ""),
                           ratio, cover ? describe(cover->node) : ""});
        }
    }
}

void LayoutCheck::checkArt(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const {
    for (const Shown& s : shown) {
        auto* sprite = dynamic_cast<CCSprite*>(s.node);
        // Sized for a picture that never came: no part of any image is drawn in its box, and it
        // holds no sprite that a picture is loaded into.
        const CCSize shows = sprite ? sprite->getTextureRect().size : CCSize();
        if (s.inRoot && sprite && !dynamic_cast<CCLabelProtocol*>(s.node) && (shows.width <= 0 || shows.height <= 0) &&
            !holdsSprite(s.node))
            out.push_back({m_page, kMissingArt, describe(s.node), points(s.box)});
    }
}

// The tags of the rich-text lines, which only a rich-text label turns into colours and breaks.
void LayoutCheck::checkMarkup(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const {
    static const std::regex tag("</?(font|a|p|b|i|u|br|color|img)\\b[^>]*>", std::regex::icase);
    for (const Shown& s : shown)
        if (s.inRoot && s.isText() && !dynamic_cast<CCHtmlTTF*>(s.node) && std::regex_search(s.text, tag))
            out.push_back({m_page, kRawMarkup, describe(s.node), points(s.box)});
}

// A picture put under its frame (a child drawn before the sprite that holds it, or before the
// image of the button it is put on) shows through the
// frame's clear middle. Where the frame is drawn clear, the pixels of the picture's box that stay
// as they were are those the frame let through: next to none means the frame hides it.
void LayoutCheck::checkFramedPictures(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) {
    std::vector<const Shown*> pictures;
    std::vector<std::pair<CCSprite*, GLubyte>> frames;
    for (const Shown& s : shown) {
        auto* picture = dynamic_cast<CCSprite*>(s.node);
        CCSprite* frame = picture ? frameHolding(s.node) : nullptr;
        if (!s.inRoot || !picture || !frame || s.node->getZOrder() >= 0 || !showsAPictureFile(picture) ||
            area(s.box) < 16 || frame->isCascadeOpacityEnabled() || !contains(worldBox(frame), s.box, kSlack))
            continue;
        pictures.push_back(&s);
        if (std::none_of(frames.begin(), frames.end(), [&](const auto& f) { return f.first == frame; }))
            frames.push_back({frame, frame->getOpacity()});
    }
    if (pictures.empty() || m_withText.empty()) return;
    for (auto& f : frames) f.first->setOpacity(0);
    const PresentedFrame* drawn = m_driver.redrawnFrame();
    PresentedFrame clear = drawn ? *drawn : PresentedFrame();
    for (auto& f : frames) f.first->setOpacity(f.second);
    if (clear.width != m_withText.width || clear.height != m_withText.height) return;
    for (const Shown* p : pictures)
        if (sameShare(m_withText, clear, p->box) < 0.1)
            out.push_back({m_page, kHiddenPicture, describe(p->node) + " under " + describe(p->node->getParent()),
                           points(p->box)});
}

// A picture laid under the nodes beside it (a child drawn before its holder's other children, such
// as a card's face under a dialog's panel) is seen where the frame changes once it is hidden:
// next to nothing changing means what is drawn after it hides it.
void LayoutCheck::checkBuriedPictures(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) {
    std::vector<const Shown*> pictures;
    for (const Shown& s : shown) {
        auto* picture = dynamic_cast<CCSprite*>(s.node);
        if (s.inRoot && picture && !frameHolding(s.node) && s.node->getZOrder() < 0 && showsAPictureFile(picture) &&
            area(s.box) >= 16)
            pictures.push_back(&s);
    }
    if (pictures.empty() || m_withText.empty()) return;
    for (const Shown* p : pictures) p->node->setVisible(false);
    const PresentedFrame* drawn = m_driver.redrawnFrame();
    PresentedFrame without = drawn ? *drawn : PresentedFrame();
    for (const Shown* p : pictures) p->node->setVisible(true);
    if (without.width != m_withText.width || without.height != m_withText.height) return;
    for (const Shown* p : pictures)
        if (sameShare(m_withText, without, p->box) > 0.9)
            out.push_back(
                {m_page, kHiddenPicture, describe(p->node) + " under what is drawn after it", points(p->box)});
}

// A rarity background stands under a picture (a head, an icon, a card's face) that covers its middle:
// one shown alone is a card whose picture never came.
void LayoutCheck::checkCards(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const {
    for (const Shown& card : shown) {
        if (!card.inRoot || area(card.box) < 16 || !isCardBackground(dynamic_cast<CCSprite*>(card.node))) continue;
        const CCPoint middle(card.box.origin.x + card.box.size.width / 2, card.box.origin.y + card.box.size.height / 2);
        // The picture laid in the same holder as the background, beside it or on it, when one is.
        CCNode* holder = card.node->getParent();
        const Shown* picture = nullptr;
        bool framed = false;
        for (const Shown& s : shown) {
            auto* sprite = dynamic_cast<CCSprite*>(s.node);
            if (!sprite || &s == &card || dynamic_cast<CCLabelProtocol*>(s.node) || isCardBackground(sprite) ||
                !s.box.containsPoint(middle) || area(s.box) < 0.1f * area(card.box) ||
                area(s.box) > 1.2f * area(card.box))
                continue;
            // A picture of its own file: a light or a mark of a sheet laid beside it is none.
            const bool held = (s.node == holder || s.node->getParent() == holder || s.node->getParent() == card.node) &&
                              showsAPictureFile(sprite);
            if (!picture || (held && !framed)) picture = &s;
            framed = framed || held;
        }
        if (!picture) {
            out.push_back({m_page, kEmptyCard, describe(card.node), points(card.box)});
            continue;
        }
        // An icon's rim of its rarity stands evenly around the picture it frames; a card's picture
        // stands above its name.
        if (!framed || !isCardBackground(static_cast<CCSprite*>(card.node), true)) continue;
        const CCRect& a = picture->unclipped;
        const CCRect& b = card.unclipped;
        const CCPoint offset(a.origin.x + a.size.width / 2 - b.origin.x - b.size.width / 2,
                             a.origin.y + a.size.height / 2 - b.origin.y - b.size.height / 2);
        if (std::abs(offset.x) > kSlack || std::abs(offset.y) > kSlack)
            out.push_back({m_page, kFrameOffPicture, describe(card.node) + " around " + describe(picture->node),
                           points(card.unclipped) + " " + points(picture->unclipped)});
    }
}

// A row's size is the room the list gives it: a button, a text or a picture standing past its
// edges runs into the row beside it, or past the list's side. What a row lays on a slot of its grid
// (a material's picture, name and quality squares on its slot) stays on that slot, which is the
// cell the player sees it belong to.
void LayoutCheck::checkRows(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const {
    for (const Shown& s : shown) {
        if (!s.inRoot || !(s.isText() || s.isButton() || s.isBox())) continue;
        CCNode* holder = rowOf(s.node);
        if (!holder) continue;
        CCNode* button = buttonOf(s.node, holder);
        if (button && isSlotOfAGrid(button))
            holder = button;
        else if (button && contains(worldBox(button), s.unclipped, kSlack))
            continue;  // told with its button
        const CCRect holderBox = worldBox(holder);
        if (area(holderBox) > 0 && !contains(holderBox, s.unclipped, kSlack))
            out.push_back({m_page, kOutsideRow, describe(s.node) + " in " + describe(holder),
                           points(s.unclipped) + " " + points(holderBox)});
    }
}

std::string LayoutCheck::describe(CCNode* node) const {
    std::string name = m_driver.memberOf(node);
    if (name.empty()) name = className(node) + (node->getTag() > 0 ? "#" + std::to_string(node->getTag()) : "");
    const std::string text = labelString(node);
    if (!text.empty()) name += " \"" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\"";
    // The nearest holder a person can find in the code: a member a document bound, or a class of
    // the game's own.
    for (CCNode* p = node->getParent(); p; p = p->getParent()) {
        if (const std::string owner = m_driver.memberOf(p); !owner.empty()) return name + " in " + owner;
        if (const std::string owner = className(p); owner.compare(0, 2, "CC") != 0) return name + " in " + owner;
    }
    return name;
}

bool LayoutCheck::allowed(const LayoutFinding& finding) const {
    return std::any_of(m_allowances.begin(), m_allowances.end(), [&](const LayoutAllowance& a) {
        return (!a.rule || finding.rule == a.rule) && finding.nodes.find(a.nodes) != std::string::npos &&
               !(a.exceptOnPage && finding.page == a.exceptOnPage) &&
               (!a.over || finding.over.find(a.over) != std::string::npos);
    });
}

bool LayoutCheck::writeReport(const std::string& path) const {
    std::ofstream report(path);
    for (const LayoutFinding& f : m_findings) report << f.line() << "\n";
    report << m_findings.size() << " findings\n";
    return bool(report);
}

// A text that shows the place of a value instead of the value: a format's conversion ("%d", "%s",
// "%@"), a language text's numbered marker ("#1#"), "null" where a string was missing, or a level
// caption ("LV") that no text follows on its line, its level left out.
void LayoutCheck::checkPlaceholders(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const {
    static const std::regex place("%[-+#0]*[0-9]*(\\.[0-9]+)?[dsfux@]|#[0-9]+#|\\(?\\bnull\\b\\)?", std::regex::icase);
    static const std::regex levelCaption("^\\s*lv\\.?\\s*$", std::regex::icase);
    // A text of the nodes checked standing on the caption's line just after it: the caption's
    // value (a text of what lies behind them is none).
    const auto followed = [&shown](const Shown& caption) {
        const CCRect& c = caption.box;
        return std::any_of(shown.begin(), shown.end(), [&c, &caption](const Shown& other) {
            const CCRect& o = other.box;
            const float common = std::min(c.getMaxY(), o.getMaxY()) - std::max(c.getMinY(), o.getMinY());
            return &other != &caption && other.inRoot && other.isText() &&
                   common > 0.5f * std::min(c.size.height, o.size.height) &&
                   o.getMinX() >= c.getMinX() + c.size.width / 2 && o.getMinX() <= c.getMaxX() + c.size.height * 2;
        });
    };
    for (const Shown& s : shown) {
        if (!s.inRoot || !s.isText()) continue;
        if (std::regex_search(s.text, place) || (std::regex_search(s.text, levelCaption) && !followed(s)))
            out.push_back({m_page, kPlaceholder, describe(s.node), points(s.box)});
    }
}

// A text laid on a picture (a head, an icon, a card's face) is its caption when it stands inside
// it, and a text of its own beside it; one whose letters stand partly on it and partly off it runs
// over the picture's edge, as a name laid too close under a picture larger than its place.
// A text on a plate of its own laid over the picture (a count badge on an icon's corner) reads on
// its plate.
void LayoutCheck::checkTextAcrossPictures(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const {
    for (size_t i = 0; i < shown.size(); ++i) {
        const Shown& text = shown[i];
        if (!text.inRoot || !text.isText()) continue;
        const size_t ink = textContrasts(text.box).size();
        const size_t least = std::max<size_t>(3, ink / 10);
        for (size_t j = 0; j < i && ink >= 2 * least; ++j) {
            auto* picture = dynamic_cast<CCSprite*>(shown[j].node);
            if (!shown[j].inRoot || !picture || dynamic_cast<CCLabelProtocol*>(picture) ||
                !showsAPictureFile(picture) || isCardBackground(picture) || area(shown[j].box) < 16 ||
                isAncestor(text.node, picture))
                continue;
            const size_t on = textContrasts(intersection(text.box, shown[j].box)).size();
            if (on >= least && ink - on >= least && !onAPlate(shown, j, i))
                out.push_back({m_page, kAcrossPicture, describe(text.node) + " across " + describe(picture),
                               points(text.box) + " " + points(shown[j].box), describe(text.node)});
        }
    }
}

bool LayoutCheck::onAPlate(const std::vector<Shown>& shown, size_t picture, size_t text) const {
    const CCRect& box = shown[text].unclipped;
    const CCPoint centre(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    for (size_t k = picture + 1; k < text; ++k)
        if (shown[k].isBox() && !isAncestor(shown[k].node, shown[picture].node) && shown[k].box.containsPoint(centre))
            return true;
    return false;
}

// A box drawn after a picture, of a third of its size or more, that lies across the picture's edge
// (a strip or a panel laid over a part of it) hides that part where it is opaque: where they meet, the frame changes
// once the box is hidden. A frame around the picture, a plate inside it (a badge, a lock, a caption's plate) or a box
// of a holder of the picture is its design.
void LayoutCheck::checkPicturesUnderBoxes(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) {
    std::vector<std::pair<const Shown*, const Shown*>> pairs;
    for (size_t i = 0; i < shown.size(); ++i) {
        auto* picture = dynamic_cast<CCSprite*>(shown[i].node);
        if (!shown[i].inRoot || !picture || dynamic_cast<CCLabelProtocol*>(picture) || !showsAPictureFile(picture) ||
            isCardBackground(picture) || area(shown[i].box) < 16)
            continue;
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Shown& box = shown[j];
            if (!box.inRoot || !box.isBox() || isAncestor(picture, box.node) || isAncestor(box.node, picture) ||
                contains(box.box, shown[i].box, kSlack) || contains(shown[i].box, box.box, kSlack))
                continue;
            // A box far smaller than the picture laid on its edge is a badge or a caption's plate.
            if (area(box.box) >= area(shown[i].box) / 3 &&
                area(intersection(shown[i].box, box.box)) > 0.1f * area(shown[i].box))
                pairs.push_back({&shown[i], &box});
        }
    }
    if (pairs.empty() || m_withText.empty()) return;
    // Each box hidden once, for every picture it lies across; a picture found hidden whole is told
    // once.
    std::vector<std::pair<CCNode*, PresentedFrame>> withouts;
    for (const auto& pair : pairs) {
        const Shown* picture = pair.first;
        const Shown* box = pair.second;
        const std::string hidden = describe(picture->node) + " under";
        if (std::any_of(out.begin(), out.end(), [&](const LayoutFinding& f) {
                return f.rule == kHiddenPicture && f.nodes.compare(0, hidden.size(), hidden) == 0;
            }))
            continue;
        auto seen = std::find_if(withouts.begin(), withouts.end(), [&](const auto& w) { return w.first == box->node; });
        if (seen == withouts.end()) {
            box->node->setVisible(false);
            const PresentedFrame* drawn = m_driver.redrawnFrame();
            withouts.push_back({box->node, drawn ? *drawn : PresentedFrame()});
            box->node->setVisible(true);
            seen = withouts.end() - 1;
        }
        const PresentedFrame& without = seen->second;
        if (without.width != m_withText.width || without.height != m_withText.height) continue;
        if (sameShare(m_withText, without, intersection(picture->box, box->box)) < 0.5)
            out.push_back({m_page, kPictureUnderBox, describe(picture->node) + " under " + describe(box->node),
                           points(picture->box) + " " + points(box->box), describe(box->node)});
    }
}

// A list shows its rows in its view and scrolls them under whatever is laid over it: a button of
// the page over that view hides the rows that pass under it and takes their taps.
void LayoutCheck::checkButtonsOverLists(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const {
    for (const Shown& list : shown) {
        auto* scroll = dynamic_cast<CCScrollView*>(list.node);
        if (!list.inRoot || !scroll) continue;
        const CCRect view = intersection(list.box, scroll->getViewRectInWorld());
        // A list as large as the screen pages through whole screens, each with its own buttons;
        // an empty list has no rows to hide, as a page shows its hint in its place.
        const bool pager = view.size.width >= kScreenWidth - kSlack && view.size.height >= kScreenHeight - kSlack;
        const bool rows = std::any_of(shown.begin(), shown.end(), [&](const Shown& s) {
            return (s.isText() || s.isButton()) && isAncestor(scroll->getContainer(), s.node) &&
                   area(intersection(s.box, view)) > 0;
        });
        if (pager || !rows) continue;
        for (const Shown& button : shown) {
            if (!button.inRoot || !button.isButton() || isAncestor(scroll, button.node) ||
                isAncestor(button.node, scroll))
                continue;
            if (area(intersection(button.box, view)) > 0.2f * area(button.box))
                out.push_back({m_page, kOverList, describe(button.node) + " over " + describe(scroll),
                               points(button.box) + " " + points(view)});
        }
    }
}

// The banner of the server's notices passes over whatever page runs, at any time, along a band of
// its own: a fifth of the way down from the top, four fifths of the width wide. A page keeps that
// band clear of its buttons and texts, or the band crosses them when a notice comes.
// The banner passes over the open dialogs too: a dialog's panel stands clear of its band, as its
// texts and buttons do, or the notice runs across the dialog. Only the dialog's mask, which darkens
// the whole window, lies under it.
void LayoutCheck::checkBannerBand(const std::vector<Shown>& shown, bool dialog, std::vector<LayoutFinding>& out) const {
    CCNode* scene = m_driver.runningScene();
    ServerNoticeInfo* banner = ServerNoticeInfo::getInstance();
    if (!scene || !banner) return;
    const CCSize size = scene->getContentSize(), band = banner->getContentSize();
    const CCRect bandBox(size.width / 2 - band.width / 2, size.height * 4 / 5 - band.height / 2, band.width,
                         band.height);
    CCNode* shownBanner = scene->getChildByTag(ServerNoticeInfo::kSceneTag);
    for (const Shown& s : shown) {
        // A picture (a head, a card's face) the band crosses; a backdrop the band lies on is no fault.
        auto* sprite = dynamic_cast<CCSprite*>(s.node);
        const bool picture = sprite && !dynamic_cast<CCLabelProtocol*>(s.node) && showsAPictureFile(sprite) &&
                             !contains(s.box, bandBox, kSlack);
        const bool panel = dialog && s.isBox() && !contains(s.box, CCRect(0, 0, kScreenWidth, kScreenHeight), kSlack);
        if (!s.inRoot || !(s.isText() || s.isButton() || picture || panel) ||
            (shownBanner && layerOf(s.node) == shownBanner))
            continue;
        const CCRect common = intersection(s.box, bandBox);
        if (common.size.width > kSlack && common.size.height > kSlack)
            out.push_back({m_page, kUnderBanner, describe(s.node), points(s.box) + " " + points(bandBox)});
    }
}

// A text a person reads as the name of a file: words joined by underscores ("avatar_1", "cloud_",
// "mask_frame"), a file's extension, or a lower-case word numbered after a space ("water 3"), as a
// picture's or a table's name written out where its art or its text was to be.
void LayoutCheck::checkFileNames(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const {
    static const std::regex fileName(
        "\\b[A-Za-z]+[0-9]*_[A-Za-z0-9_]*|\\.(png|jpg|plist|ccbi|mine|xml)\\b|^[a-z]{3,} [0-9]+$");
    for (const Shown& s : shown)
        if (s.inRoot && s.isText() && std::regex_search(s.text, fileName))
            out.push_back({m_page, kFileName, describe(s.node), points(s.box)});
}

// A dialog lays what it shows on its panel, over the mask that dims the page behind: the largest
// image it draws before its first text or button (a title or a light laid on the panel may come
// between), not a full-screen layer (the mask, or the dialog's own dimming layer).
const LayoutCheck::Shown* LayoutCheck::panelOf(CCNode* root, const std::vector<Shown>& shown) const {
    if (!dynamic_cast<CCDialog*>(root) && !dynamic_cast<DialogLayer*>(root)) return nullptr;
    const CCRect screen(0, 0, kScreenWidth, kScreenHeight);
    const Shown* panel = nullptr;
    for (const Shown& s : shown) {
        if (!s.inRoot) continue;
        if (s.isText() || s.isButton()) break;
        const bool mask = dynamic_cast<CCLayerColor*>(s.node) && contains(s.box, screen, kSlack);
        if (s.isBox() && !mask && !partOfAButton(s.node) && (!panel || area(s.box) > area(panel->box))) panel = &s;
    }
    return panel;
}

// What stands off the panel stands on the mask, over the dimmed page: a close button at the
// window's corner, an icon under the panel's edge over the page's own buttons. A button laid flush
// on the panel's edge passes it by no more than the few points of its rim.
void LayoutCheck::checkPanel(CCNode* root, const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const {
    const float kRim = 4;
    const Shown* panel = panelOf(root, shown);
    if (!panel) return;
    for (const Shown* s = panel + 1; s != shown.data() + shown.size(); ++s) {
        if (!s->inRoot || !(s->isText() || s->isButton() || s->isBox()) || partOfAButton(s->node) ||
            isAncestor(s->node, panel->node))
            continue;
        if (!contains(panel->box, s->box, kRim))
            out.push_back({m_page, kOutsidePanel, describe(s->node) + " outside " + describe(panel->node),
                           points(s->box) + " " + points(panel->box)});
    }
}

// A stretched frame set smaller than its corners and edges together cannot shrink them: its middle
// turns inside out and the corners stand past the size it was given, over whatever lies beside it
// (a one-line field's frame across the text area under it).
void LayoutCheck::checkStretchedFrames(const std::vector<Shown>& shown, std::vector<LayoutFinding>& out) const {
    std::vector<CCNode*> reported;
    for (const Shown& piece : shown) {
        // The pieces are drawn by the frame's own batch; what else it holds (a picture laid in a
        // card's frame) is not of the frame.
        CCNode* batch = piece.node->getParent();
        CCNode* frame = dynamic_cast<CCSpriteBatchNode*>(batch) ? batch->getParent() : nullptr;
        if (!piece.inRoot || !dynamic_cast<CCScale9Sprite*>(frame)) continue;
        const CCRect size = worldBox(frame);
        if (contains(size, piece.unclipped, 1.0f) ||
            std::find(reported.begin(), reported.end(), frame) != reported.end())
            continue;
        reported.push_back(frame);
        out.push_back({m_page, kPastItsSize, describe(frame), points(piece.unclipped) + " " + points(size)});
    }
}

namespace {

// The box the node's content covers in the window's design space, turned as the node and its parents are.
CCRect turnedBox(CCNode* node) {
    const CCSize size = node->getContentSize();
    float left = 0, bottom = 0, right = 0, top = 0;
    bool first = true;
    for (const CCPoint& corner :
         {CCPoint(0, 0), CCPoint(size.width, 0), CCPoint(0, size.height), CCPoint(size.width, size.height)}) {
        const CCPoint at = node->convertToWorldSpace(corner);
        left = first ? at.x : std::min(left, at.x);
        right = first ? at.x : std::max(right, at.x);
        bottom = first ? at.y : std::min(bottom, at.y);
        top = first ? at.y : std::max(top, at.y);
        first = false;
    }
    return CCRect(left, bottom, right - left, top - bottom);
}

}  // namespace

std::string LayoutCheck::badgeCornerFault(CCNode* badge, CCNode* button) {
    if (!badge || !button) return "no badge or no button";
    const CCRect box = turnedBox(badge), target = turnedBox(button);
    const CCSize screen = CCDirector::sharedDirector()->getWinSize();
    if (box.getMinX() < 0 || box.getMinY() < 0 || box.getMaxX() > screen.width || box.getMaxY() > screen.height)
        return "the badge leaves the screen at " + points(box);
    const float overX = std::min(box.getMaxX(), target.getMaxX()) - std::max(box.getMinX(), target.getMinX());
    const float overY = std::min(box.getMaxY(), target.getMaxY()) - std::max(box.getMinY(), target.getMinY());
    if (overX <= 0 || overY <= 0) return "the badge " + points(box) + " stands off the button " + points(target);
    // Over a corner: no more than a quarter of the button's width, three quarters of its height.
    if (overX > target.size.width / 4 || overY > target.size.height * 3 / 4)
        return "the badge " + points(box) + " covers the button's word " + points(target);
    return "";
}

}  // namespace testsupport
