#pragma once

#include "cocoa/CCGeometry.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class CCNode;
class CCScene;
namespace extension {
class CCScrollView;
}
}  // namespace engine

namespace testsupport {

// What the documents told of a node: the call-back name a control was given and whether an owner
// took it, and the member name it was bound to (empty strings for none).
struct ControlNames {
    std::function<std::string(engine::CCNode*)> selector = [](engine::CCNode*) { return std::string(); };
    std::function<bool(engine::CCNode*)> resolved = [](engine::CCNode*) { return true; };
    std::function<std::string(engine::CCNode*)> member = [](engine::CCNode*) { return std::string(); };
};

// One control a player can tap on the top layer of the running scene.
struct CrawlControl {
    // The call-back name its document gave it, else its member name, else the text on it, else
    // its class; with "#n" for the n-th control of the same name after the first.
    std::string key;
    engine::CCNode* node = nullptr;
    // False when its document named a call-back that no owner took.
    bool resolved = true;
    // Whether its call-back or text says it leads back or closes what it is on.
    bool leadsBack = false;
    // Whether its text is "OK" alone, which closes a notice but answers a question.
    bool saysOk = false;
    // A row of a list, tapped to find where it leads: a row is no button, and one that leads
    // nowhere is no fault.
    bool row = false;
    // A list longer than its view, the node its scroll view: it is dragged, not tapped, to show
    // the rows beyond.
    bool list = false;
    // The texts the row of a list it is on shows (its own, for a row), in drawing order: what tells
    // the row apart when the list renumbers its rows; none off a list.
    std::vector<std::string> rowTexts;
};

// What the scene crawler sees of the running scene: its topmost dialog, the controls a player can
// tap on the layer that takes the touches, and a snapshot of what is shown to tell a change by.
class SceneCrawlerView {
public:
    explicit SceneCrawlerView(ControlNames names) : m_names(std::move(names)) {}

    // The dialog drawn last of the running scene (a modal pop-up or a touch-swallowing layer; the
    // waiting spinner is not one), or null.
    static engine::CCNode* topDialog(engine::CCScene* scene);
    // The class of the node, as its source names it.
    static std::string className(engine::CCNode* node);
    // Whether the waiting spinner or the loading overlay of a pending request is on screen.
    static bool isWaiting(engine::CCScene* scene);
    // Whether a layout of the running scene is playing one of its timelines (an opening, a result).
    static bool isPlayingATimeline(engine::CCScene* scene);

    // The visible, enabled buttons and menu items, the rows of lists that carry no button (a touch
    // on the row is its button), then the lists longer than their view, of the top dialog, or of
    // the scene when there is
    // none, whose middle is on the window and inside the list they scroll in; the bottom menu's
    // own only with `withMainMenu`. In drawing order.
    std::vector<CrawlControl> controls(engine::CCScene* scene, bool withMainMenu) const;

    // Every shown node of the scene by its child path: what a player tells it by (class, text,
    // image, enabled and selected state), where it is on the screen, and whether it draws
    // something in sight (a node that only holds others, or one faded out or off the window or
    // its list's view, shows nothing of itself).
    struct Shown {
        std::string look;
        long x = 0;
        long y = 0;
        bool drawn = false;
    };
    using Snapshot = std::map<std::string, Shown>;
    static Snapshot snapshot(engine::CCScene* scene);
    // Where each shown node of the scene is on the screen, to the point: cheaper than a snapshot,
    // for a page watched at every frame.
    using Places = std::unordered_map<engine::CCNode*, std::pair<long, long>>;
    static Places places(engine::CCScene* scene);
    // The node's child path in its scene, as a snapshot names it.
    static std::string pathOf(engine::CCNode* node);
    // The paths shown in one and not the other, or shown with another look: what a tap changes.
    static std::vector<std::string> changes(const Snapshot& before, const Snapshot& after);
    // The paths shown in both at another place on the screen: what moves.
    static std::vector<std::string> moves(const Snapshot& before, const Snapshot& after);
    // The first change from one to the other of a path in none of the sets (the paths that change
    // or move by themselves) and drawn in sight in one of them, told as "changes what is shown:
    // <look> -> <look>"; empty for none.
    static std::string changeNotBy(const Snapshot& before, const Snapshot& after,
                                   const std::vector<const std::set<std::string>*>& byItself);
    // The same for the first move, told as "moves <look>".
    static std::string moveNotBy(const Snapshot& before, const Snapshot& after,
                                 const std::vector<const std::set<std::string>*>& byItself);

    // A point of the window on none of the controls (the middle first, then the middles of the
    // window's quarters), if there is one: where a touch anywhere goes to no control.
    static std::optional<engine::CCPoint> clearSpot(const std::vector<CrawlControl>& controls);

    // The texts shown on the row of a list the node is on, in drawing order; none off a list.
    static std::vector<std::string> rowTexts(engine::CCNode* node);

    // Whether the list holds more than its view shows, in the direction it scrolls.
    static bool scrollsOn(engine::extension::CCScrollView* list);
    static constexpr float kLongerThanItsView = 1.15f;

private:
    std::string nameOf(engine::CCNode* control) const;
    bool isTappable(engine::CCNode* control) const;

    ControlNames m_names;
};

}  // namespace testsupport
