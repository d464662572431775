#include "SceneCrawlerView.h"

#include "CCBReader/CCBAnimationManager.h"
#include "CCDirector.h"
#include "DialogLayer.h"
#include "GUI/CCControlExtension/CCControl.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "GUI/CCScrollView/CCTableViewCell.h"
#include "LoadingPage.h"
#include "SceneManager.h"
#include "UIDriver.h"
#include "WaittingPage.h"
#include "base_nodes/CCNode.h"
#include "base_nodes/CCRGBAProtocol.h"
#include "cocoa/CCAffineTransform.h"
#include "cocoa/CCArray.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "menu_nodes/CCMenuItemSprite.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteBatchNode.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "platform/CCFileUtils.h"
#include "textures/CCTexture2D.h"
#include "tools/CCDialog.h"

#include <algorithm>
#include <cmath>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

using namespace engine;

namespace testsupport {

namespace {

// Whether `a` is drawn before `b` among their parent's children: by z-order, then by the order
// they came in.
bool drawnBefore(CCNode* a, CCNode* b) {
    if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

// The children in the order they are drawn.
std::vector<CCNode*> drawnChildren(CCNode* node) {
    std::vector<CCNode*> children;
    CCArray* array = node->getChildren();
    for (unsigned i = 0; array && i < array->count(); ++i)
        children.push_back(static_cast<CCNode*>(array->objectAtIndex(i)));
    std::stable_sort(children.begin(), children.end(), drawnBefore);
    return children;
}

// Whether the children stand in the order they are drawn, as a frame drawn leaves them unless one
// came or was moved in front since.
bool inDrawingOrder(CCArray* children) {
    for (unsigned i = 1; i < children->count(); ++i)
        if (drawnBefore(static_cast<CCNode*>(children->objectAtIndex(i)),
                        static_cast<CCNode*>(children->objectAtIndex(i - 1))))
            return false;
    return true;
}

// Visits the visible nodes under the root (itself included) in drawing order.
void eachShown(CCNode* root, const std::function<void(CCNode*)>& visit) {
    if (!root || !root->isVisible()) return;
    visit(root);
    CCArray* children = root->getChildren();
    if (!children) return;
    // Walked where they stand when that is their drawing order: the walk runs at every frame.
    if (!inDrawingOrder(children)) {
        for (CCNode* child : drawnChildren(root)) eachShown(child, visit);
        return;
    }
    for (unsigned i = 0; i < children->count(); ++i) eachShown(static_cast<CCNode*>(children->objectAtIndex(i)), visit);
}

// Whether the node or one under it shows the waiting spinner or the loading overlay.
bool showsWaiting(CCNode* node) {
    if (!node->isVisible()) return false;
    if (dynamic_cast<WaittingPage*>(node) || dynamic_cast<LoadingPage*>(node)) return true;
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (showsWaiting(static_cast<CCNode*>(children->objectAtIndex(i)))) return true;
    return false;
}

// Whether a layout under the node (itself included) is playing one of its timelines.
bool playsTimeline(CCNode* node) {
    auto* timelines = dynamic_cast<extension::CCBAnimationManager*>(node->getUserObject());
    if (timelines && timelines->getRunningSequence()) return true;
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (playsTimeline(static_cast<CCNode*>(children->objectAtIndex(i)))) return true;
    return false;
}

bool isDialog(CCNode* node) {
    return (dynamic_cast<CCDialog*>(node) || dynamic_cast<DialogLayer*>(node)) && !dynamic_cast<WaittingPage*>(node);
}

bool isUnder(CCNode* node, CCNode* ancestor) {
    for (CCNode* at = node; at; at = at->getParent())
        if (at == ancestor) return true;
    return false;
}

CCPoint middleOf(CCNode* node) {
    const CCSize size = node->getContentSize();
    return node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
}

// Whether the point lies inside the viewports of the lists the node scrolls in.
bool insideScrollViews(CCNode* node, const CCPoint& point) {
    for (CCNode* at = node->getParent(); at; at = at->getParent()) {
        auto* list = dynamic_cast<extension::CCScrollView*>(at);
        if (!list) continue;
        const CCSize view = list->getViewSize();
        const CCPoint a = list->convertToWorldSpace(CCPointZero);
        const CCPoint b = list->convertToWorldSpace(CCPoint(view.width, view.height));
        const CCRect box(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
        if (!box.containsPoint(point)) return false;
    }
    return true;
}

bool isCount(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The first text shown on or under the node, breadth first; a count (the badge on a button, which
// changes as the player plays) only when it shows no other.
std::string textOn(CCNode* node) {
    std::vector<CCNode*> pending = {node};
    std::string count;
    for (size_t i = 0; i < pending.size(); ++i) {
        if (!pending[i]->isVisible()) continue;
        const std::string text = UIDriver::labelText(pending[i]);
        if (!text.empty() && !isCount(text)) return text;
        if (count.empty()) count = text;
        for (CCNode* child : drawnChildren(pending[i])) pending.push_back(child);
    }
    return count;
}

// What tells a control without a name apart: the picture it shows, so that a function of a strip
// keeps its name wherever the strip has moved it; else where it is.
std::string placeOf(CCNode* control) {
    auto* item = dynamic_cast<CCMenuItemSprite*>(control);
    auto* image = item ? dynamic_cast<CCSprite*>(item->getNormalImage()) : nullptr;
    if (!image) {
        const CCPoint middle = middleOf(control);
        return "at " + std::to_string(std::lround(middle.x)) + "," + std::to_string(std::lround(middle.y));
    }
    // The frame's place on its sheet and the sheet's size stay when the page is made again.
    const CCRect& rect = image->getTextureRect();
    CCTexture2D* sheet = image->getTexture();
    return "image " + std::to_string(std::lround(rect.origin.x)) + "," + std::to_string(std::lround(rect.origin.y)) +
           " of " + std::to_string(sheet ? sheet->getPixelsWide() : 0) + "x" +
           std::to_string(sheet ? sheet->getPixelsHigh() : 0);
}

bool soundsLikeBack(const std::string& name) {
    static const std::regex back("close|back|cancel|quit|return", std::regex::icase);
    return std::regex_search(name, back);
}

// "OK" alone closes a notice, or goes on from a page shown on the way (the level-up page); beside
// a "Cancel" it answers the question.
bool saysOk(const std::string& name) {
    static const std::regex ok("^ok$", std::regex::icase);
    return std::regex_search(name, ok);
}

// The pictures of the bundle's sprite sheets named for a way back (btn_cancel.png,
// map_btn_back.png): a button's word is drawn on its picture as often as it is a text. A strip's
// arrow back scrolls it, and the sheets lie beside the common one.
const std::vector<std::string>& wayBackPictures() {
    static std::map<std::string, std::vector<std::string>> bySheets;
    const std::string common = CCFileUtils::sharedFileUtils()->fullPathForFilename("ui_common.plist");
    const std::filesystem::path sheets = std::filesystem::path(common).parent_path();
    auto known = bySheets.find(sheets.string());
    if (known != bySheets.end()) return known->second;
    std::vector<std::string>& names = bySheets[sheets.string()];
    static const std::regex frame("<key>([^<]+\\.png)</key>");
    static const std::regex wayBack("(^|_)(close|back|cancel|quit|return)(_|\\.)");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(sheets, error)) {
        if (entry.path().extension() != ".plist") continue;
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator at(text.begin(), text.end(), frame), end; at != end; ++at) {
            const std::string name = (*at)[1];
            if (std::regex_search(name, wayBack) && name.find("arrow") == std::string::npos) names.push_back(name);
        }
    }
    return names;
}

// Those of the pictures the sheets loaded so far hold.
std::vector<CCSpriteFrame*> wayBackFrames() {
    std::vector<CCSpriteFrame*> frames;
    for (const std::string& name : wayBackPictures())
        if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str()))
            frames.push_back(frame);
    return frames;
}

// Whether a picture shown on the button is one of a way back.
bool showsWayBackPicture(CCNode* button, const std::vector<CCSpriteFrame*>& frames) {
    bool shown = false;
    eachShown(button, [&](CCNode* node) {
        auto* sprite = dynamic_cast<CCSprite*>(node);
        shown = shown || (sprite && std::any_of(frames.begin(), frames.end(),
                                                [&](CCSpriteFrame* frame) { return sprite->isFrameDisplayed(frame); }));
    });
    return shown;
}

std::string describe(CCNode* node) {
    std::string line = SceneCrawlerView::className(node);
    const std::string text = UIDriver::labelText(node);
    if (!text.empty()) line += " \"" + text + "\"";
    if (auto* item = dynamic_cast<CCMenuItem*>(node))
        line += std::string(item->isEnabled() ? "" : " disabled") + (item->isSelected() ? " selected" : "");
    // A label's image is made again from its text: the text tells it.
    if (auto* sprite = dynamic_cast<CCSprite*>(node); sprite && text.empty()) {
        const CCRect& rect = sprite->getTextureRect();
        line += " image " + std::to_string(reinterpret_cast<uintptr_t>(sprite->getTexture())) + ":" +
                std::to_string(std::lround(rect.origin.x)) + "," + std::to_string(std::lround(rect.origin.y));
    }
    return line;
}

// The node's transform to the screen, from its parent's: the walks go down the tree, each node's
// made once rather than again from every node under it.
CCAffineTransform toWorld(CCNode* node, const CCAffineTransform& parentToWorld) {
    return CCAffineTransformConcat(node->nodeToParentTransform(), parentToWorld);
}

void placesUnder(CCNode* node, const CCAffineTransform& parentToWorld, SceneCrawlerView::Places& places) {
    if (!node->isVisible()) return;
    const CCAffineTransform transform = toWorld(node, parentToWorld);
    // Its origin on the screen.
    places[node] = {std::lround(transform.tx), std::lround(transform.ty)};
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        placesUnder(static_cast<CCNode*>(children->objectAtIndex(i)), transform, places);
}

// Whether the node draws something a player sees: a picture, a text or a colour, not faded out,
// on the window and inside the lists it scrolls in. A layer, a menu, a row or a button around its
// images draws nothing of its own.
bool drawsInSight(CCNode* node, const CCAffineTransform& transform) {
    const bool holder = typeid(*node) == typeid(CCNode) || dynamic_cast<CCScene*>(node) ||
                        (dynamic_cast<CCLayer*>(node) && !dynamic_cast<CCLayerColor*>(node)) ||
                        dynamic_cast<CCMenuItem*>(node) || dynamic_cast<extension::CCTableViewCell*>(node) ||
                        (dynamic_cast<CCSpriteBatchNode*>(node) && UIDriver::labelText(node).empty());
    if (holder) return false;
    if (auto* tinted = dynamic_cast<CCRGBAProtocol*>(node); tinted && tinted->getDisplayedOpacity() == 0) return false;
    const CCSize size = node->getContentSize();
    const CCRect box = CCRectApplyAffineTransform(CCRect(0, 0, size.width, size.height), transform);
    const CCSize screen = CCDirector::sharedDirector()->getWinSize();
    const CCRect window(0, 0, screen.width, screen.height);
    const CCPoint middle(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    return (box.intersectsRect(window) || window.containsPoint(middle)) && insideScrollViews(node, middle);
}

void snapshotUnder(CCNode* node, const CCAffineTransform& parentToWorld, const std::string& path,
                   SceneCrawlerView::Snapshot& shot) {
    if (!node->isVisible()) return;
    // Where its origin is on the screen, to the point: a parent moving moves it too.
    const CCAffineTransform transform = toWorld(node, parentToWorld);
    shot[path] = {describe(node), std::lround(transform.tx), std::lround(transform.ty), drawsInSight(node, transform)};
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        snapshotUnder(static_cast<CCNode*>(children->objectAtIndex(i)), transform, path + "/" + std::to_string(i),
                      shot);
}

// Where the class's own name begins, after its namespaces: the last "::" outside its template's
// arguments, so that two dialogs of one template argument keep their names apart.
size_t classNameStart(const std::string& name) {
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
    }
    return start;
}

}  // namespace

std::string SceneCrawlerView::className(CCNode* node) {
    const char* mangled = typeid(*node).name();
    // Told once for each class: the walk asks for every node's many times.
    static std::map<const char*, std::string> told;
    if (auto known = told.find(mangled); known != told.end()) return known->second;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    const std::string name = status == 0 && plain ? plain.get() : mangled;
    return told[mangled] = name.substr(classNameStart(name));
}

CCNode* SceneCrawlerView::topDialog(CCScene* scene) {
    CCNode* top = nullptr;
    eachShown(scene, [&](CCNode* node) {
        if (isDialog(node)) top = node;
    });
    return top;
}

bool SceneCrawlerView::isWaiting(CCScene* scene) { return scene && showsWaiting(scene); }

bool SceneCrawlerView::isPlayingATimeline(CCScene* scene) { return scene && playsTimeline(scene); }

std::string SceneCrawlerView::nameOf(CCNode* control) const {
    std::string name = m_names.selector(control);
    if (name.empty()) name = m_names.member(control);
    if (!name.empty()) return name;
    // A text box shows its placeholder, what was typed or nothing while it is edited: its place
    // tells it.
    if (dynamic_cast<extension::CCEditBox*>(control)) return className(control) + " " + placeOf(control);
    const std::string text = textOn(control);
    const std::string place = placeOf(control);
    // A badge's count changes as the player plays: the picture under it tells the button.
    if (text.empty() || (isCount(text) && place.rfind("image ", 0) == 0)) return className(control) + " " + place;
    return text;
}

bool SceneCrawlerView::isTappable(CCNode* control) const {
    if (dynamic_cast<extension::CCTableViewCell*>(control)) {
        // A row that is a button of its own: one without buttons on it.
        bool bare = true;
        eachShown(control, [&](CCNode* node) {
            bare = bare && (node == control ||
                            (!dynamic_cast<CCMenuItem*>(node) && !dynamic_cast<extension::CCControl*>(node)));
        });
        if (!bare) return false;
    } else if (auto* item = dynamic_cast<CCMenuItem*>(control)) {
        auto* menu = dynamic_cast<CCMenu*>(item->getParent());
        if (!item->isEnabled() || (menu && !menu->isEnabled())) return false;
    } else if (auto* button = dynamic_cast<extension::CCControl*>(control)) {
        if (!button->isEnabled()) return false;
    } else {
        return false;
    }
    if (!UIDriver::isShown(control)) return false;
    const CCPoint middle = middleOf(control);
    const CCSize screen = CCDirector::sharedDirector()->getWinSize();
    return CCRect(0, 0, screen.width, screen.height).containsPoint(middle) && insideScrollViews(control, middle);
}

std::vector<CrawlControl> SceneCrawlerView::controls(CCScene* scene, bool withMainMenu) const {
    std::vector<CrawlControl> found;
    if (!scene) return found;
    CCNode* dialog = topDialog(scene);
    CCNode* layer = scene->getChildByTag(SceneManager::kMainLayerTag);
    CCNode* menu = layer ? layer->getChildByTag(SceneManager::kMainMenuTag) : nullptr;
    std::map<std::string, int> seen;
    const std::vector<CCSpriteFrame*> wayBack = wayBackFrames();
    eachShown(dialog ? dialog : scene, [&](CCNode* node) {
        const bool button = dynamic_cast<CCMenuItem*>(node) || dynamic_cast<extension::CCControl*>(node) ||
                            dynamic_cast<extension::CCTableViewCell*>(node);
        if (!button || (!withMainMenu && menu && isUnder(node, menu))) return;
        // A control inside a control (a button drawn on a row that is one too) is tapped as the
        // outer one.
        for (const CrawlControl& outer : found)
            if (isUnder(node, outer.node)) return;
        // Counted whether it takes taps or not, so that the selected tab, which takes none, leaves
        // the other tabs their names.
        const std::string name = nameOf(node);
        const int repeat = seen[name]++;
        if (!isTappable(node)) return;
        CrawlControl control;
        control.key = repeat ? name + "#" + std::to_string(repeat) : name;
        control.node = node;
        control.resolved = m_names.resolved(node);
        control.row = dynamic_cast<extension::CCTableViewCell*>(node) != nullptr;
        control.rowTexts = rowTexts(node);
        const std::string text = textOn(node);
        control.saysOk = saysOk(text);
        control.leadsBack = soundsLikeBack(m_names.selector(node)) || soundsLikeBack(m_names.member(node)) ||
                            soundsLikeBack(text) || control.saysOk || showsWayBackPicture(node, wayBack);
        found.push_back(control);
    });
    // A list longer than its view: dragging it shows the rows beyond.
    eachShown(dialog ? dialog : scene, [&](CCNode* node) {
        auto* list = dynamic_cast<extension::CCScrollView*>(node);
        if (!list || !scrollsOn(list)) return;
        const CCSize view = list->getViewSize();
        const CCPoint middle = list->convertToWorldSpace(CCPoint(view.width / 2, view.height / 2));
        const CCSize screen = CCDirector::sharedDirector()->getWinSize();
        if (!CCRect(0, 0, screen.width, screen.height).containsPoint(middle)) return;
        CrawlControl control;
        control.key =
            "the list at " + std::to_string(std::lround(middle.x)) + "," + std::to_string(std::lround(middle.y));
        control.node = list;
        control.list = true;
        found.push_back(control);
    });
    return found;
}

std::vector<std::string> SceneCrawlerView::rowTexts(CCNode* node) {
    CCNode* row = node;
    while (row && !dynamic_cast<extension::CCTableViewCell*>(row)) row = row->getParent();
    std::vector<std::string> texts;
    if (!row) return texts;
    eachShown(row, [&](CCNode* shown) {
        if (std::string text = UIDriver::labelText(shown); !text.empty()) texts.push_back(std::move(text));
    });
    return texts;
}

std::optional<CCPoint> SceneCrawlerView::clearSpot(const std::vector<CrawlControl>& controls) {
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    auto onAControl = [&](const CCPoint& point) {
        return std::any_of(controls.begin(), controls.end(), [&](const CrawlControl& control) {
            return control.node->boundingBox().containsPoint(control.node->getParent()->convertToNodeSpace(point));
        });
    };
    // The middle first, then the middles of the window's quarters.
    for (const CCPoint& share : {CCPoint(0.5f, 0.5f), CCPoint(0.25f, 0.75f), CCPoint(0.75f, 0.75f),
                                 CCPoint(0.25f, 0.25f), CCPoint(0.75f, 0.25f)}) {
        const CCPoint point(window.width * share.x, window.height * share.y);
        if (!onAControl(point)) return point;
    }
    return std::nullopt;
}

bool SceneCrawlerView::scrollsOn(extension::CCScrollView* list) {
    const CCSize view = list->getViewSize();
    CCNode* container = list->getContainer();
    if (!container || !list->isTouchEnabled()) return false;
    const CCSize content = container->getContentSize();
    const bool vertical = list->getDirection() != extension::kCCScrollViewDirectionHorizontal;
    const float length = vertical ? content.height * container->getScaleY() : content.width * container->getScaleX();
    return length > (vertical ? view.height : view.width) * kLongerThanItsView;
}

SceneCrawlerView::Snapshot SceneCrawlerView::snapshot(CCScene* scene) {
    Snapshot shot;
    if (scene) snapshotUnder(scene, CCAffineTransformIdentity, "", shot);
    return shot;
}

SceneCrawlerView::Places SceneCrawlerView::places(CCScene* scene) {
    Places places;
    if (scene) placesUnder(scene, CCAffineTransformIdentity, places);
    return places;
}

std::string SceneCrawlerView::pathOf(CCNode* node) {
    std::string path;
    for (CCNode* at = node; at && at->getParent(); at = at->getParent())
        path = "/" + std::to_string(at->getParent()->getChildren()->indexOfObject(at)) + path;
    return path;
}

std::vector<std::string> SceneCrawlerView::changes(const Snapshot& before, const Snapshot& after) {
    std::vector<std::string> changed;
    for (const auto& [path, shown] : before) {
        auto now = after.find(path);
        if (now == after.end() || now->second.look != shown.look) changed.push_back(path);
    }
    for (const auto& entry : after)
        if (!before.count(entry.first)) changed.push_back(entry.first);
    return changed;
}

std::vector<std::string> SceneCrawlerView::moves(const Snapshot& before, const Snapshot& after) {
    std::vector<std::string> moved;
    for (const auto& [path, shown] : before) {
        auto now = after.find(path);
        if (now != after.end() && (now->second.x != shown.x || now->second.y != shown.y)) moved.push_back(path);
    }
    return moved;
}

namespace {

bool inAny(const std::vector<const std::set<std::string>*>& sets, const std::string& path) {
    return std::any_of(sets.begin(), sets.end(), [&](const auto* paths) { return paths->count(path) > 0; });
}

bool drawnIn(const SceneCrawlerView::Snapshot& shot, const std::string& path) {
    auto at = shot.find(path);
    return at != shot.end() && at->second.drawn;
}

std::string lookAt(const SceneCrawlerView::Snapshot& shot, const std::string& path) {
    auto at = shot.find(path);
    return at == shot.end() ? std::string("nothing") : at->second.look;
}

}  // namespace

std::string SceneCrawlerView::changeNotBy(const Snapshot& before, const Snapshot& after,
                                          const std::vector<const std::set<std::string>*>& byItself) {
    for (const std::string& path : changes(before, after))
        if (!inAny(byItself, path) && (drawnIn(before, path) || drawnIn(after, path)))
            return "changes what is shown: " + lookAt(before, path) + " -> " + lookAt(after, path);
    return "";
}

std::string SceneCrawlerView::moveNotBy(const Snapshot& before, const Snapshot& after,
                                        const std::vector<const std::set<std::string>*>& byItself) {
    for (const std::string& path : moves(before, after))
        if (!inAny(byItself, path) && (drawnIn(before, path) || drawnIn(after, path)))
            return "moves " + lookAt(after, path);
    return "";
}

}  // namespace testsupport
