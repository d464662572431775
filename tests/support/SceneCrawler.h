#pragma once

#include "SceneCrawlerFrames.h"
#include "SceneCrawlerView.h"
#include "SettledPage.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class CCScene;
}  // namespace engine

namespace testsupport {

class UIDriver;

// A control that may do nothing a player can see when tapped, and why a player accepts that.
struct QuietControl {
    // The page's key; "* <dialog>" for the dialog over any page.
    const char* page;
    const char* control;
    const char* reason;
};

struct SceneCrawlSettings {
    // Where each page's screenshot (<page>.png) and the report go; nothing is saved when empty.
    std::string outputDir;
    // How many requests a player's taps may have asked the game server so far: what the client
    // sends by itself on a timer (its keep-alive) is none of a tap's, and counted as one it would
    // make the tap it falls in ask the server, wherever the timer's frames fall in the walk.
    std::function<size_t()> requestsSent;
    // Whether the game server has a request not answered yet, or an answer not sent; a tap that asked
    // it something is judged by what shows once it answered. Never busy when unset.
    std::function<bool()> serverBusy;
    // Starts the client again and walks it to the home page: the last way back from a page that
    // leaves the crawler no other.
    std::function<bool()> restartAtHome;
    // Controls allowed to show no effect.
    std::vector<QuietControl> quietControls;
    // The state of a scene's page that the walk tells apart as a page of its own, as words put after
    // the scene's name (the strengthen page once a card is chosen on it, whose controls do more then);
    // empty for a page of one state. None when unset.
    std::function<std::string(engine::CCScene*)> pageVariant;
    // Told of each step of the walk as it happens, when set.
    std::function<void(const std::string&)> log;
    // Told of each page and dialog once its screenshot is taken, with its key, when set.
    std::function<void(const std::string&)> pictured;
    // The home page's controls the walk follows, as a pattern over their names, with the controls
    // their taps show (a function strip's slots beyond its arrow); empty for all of them. A walk
    // over one region of the game follows only the home page's buttons into that region.
    std::string homeControls;
    // The scenes whose pages the walk taps through; a page of another scene it reaches is only
    // noted, with its screenshot, for the walk of another region taps through it. Empty for all.
    std::set<std::string> walkedScenes;
    // Pages whose road the game's rules let the player take once, with the rule (the first-charge
    // gifts are claimed once): their other controls go untried, no loss of the way.
    std::map<std::string, std::string> roadsTakenOnce;
    // A bound on the pages walked, so that a page that keeps making new ones ends the walk.
    size_t maxPages = 400;
    // A bound on the client's starts again, each about as costly as a dozen pages.
    size_t maxRestarts = 20;
};

// Walks the client breadth first from the home page, by taps on the window only, to every page and
// dialog a player can open (a dialog over a page at once, while what opened it stands): on each it
// taps every control in turn, tells what a player sees of the tap (a scene or dialog opened, an
// alert, the caret in a field, something shown changed), once the server answered what the tap asked
// it (a request with nothing shown after its answer is no effect), and goes back to the page: by the dialog's
// close button, the bottom menu's home button or a back button and the recorded taps from a page on
// the way, or at last by starting the client again.
class SceneCrawler {
public:
    SceneCrawler(UIDriver& driver, SceneCrawlSettings settings);

    // False when the walk could not go on: the home page was lost for good.
    bool crawl();

    // The scene names the walk reached.
    std::set<std::string> reachedScenes() const;
    // Controls that did nothing and are not allowed to, as "<page>: <control>: <what happened>".
    const std::vector<std::string>& deadControls() const { return m_dead; }
    // What kept the walk from a page or a control, as "<page>: <what>".
    const std::vector<std::string>& walkFaults() const { return m_faults; }
    // The pages a tap led to once whose road no longer led there when their controls were to be
    // tapped, as "<page>: <what was not tapped>".
    const std::vector<std::string>& notWalkedAgain() const { return m_notes; }
    size_t restarts() const { return m_restarts; }
    // Where the walk's frames went and what it did, as its report tells them.
    const SceneCrawlerFrames& frames() const { return m_frames; }
    // The frames the walk has stepped the client by so far: what it costs, whatever the machine.
    unsigned framesStepped() const;
    // The report: every page with its road and screenshot, every control with what it did.
    std::string report() const;
    bool writeReport(const std::string& path, const std::string& epilogue) const;

private:
    struct Step {
        std::string control;
        std::string page;
        // The control whose taps show it, when the page does not show it when it opens.
        std::string revealer;
        // The frames from its tap to its page settled when it was first taken; 0 for a step that
        // is no tap.
        unsigned frames = 0;
        // Whether the game server was sent a request between its tap and its page settled, when it
        // was first taken.
        bool asked = false;
        // The texts of the list's row the control was on when it was first taken: the row it is
        // looked for by once the list has renumbered its rows.
        std::vector<std::string> rowTexts;
    };
    struct Page {
        std::string key;
        std::vector<Step> road;
    };
    // What a tap did that a player sees, empty for nothing; whether it asked the game server
    // something; whether the control left the page before it could be tapped.
    struct TapEffect {
        std::string effect;
        bool asked = false;
        bool gone = false;
        // The requests the game server had received when the control was tapped.
        size_t sentBefore = 0;
        // What the list's row the control was on showed (SceneCrawlerView::rowTexts).
        std::vector<std::string> rowTexts;
    };
    struct Outcome {
        std::string page;
        std::string control;
        std::string effect;
    };

    void walkPage(const Page& page);
    // False when the page could not be opened again to tap the control.
    // A control the page no longer shows is shown again by a tap on its revealer first.
    bool tryControl(const Page& page, const std::string& control, const std::string& revealer);
    // Taps the control with this key, found anew once the page has been watched standing still (a
    // list may rebuild its rows meanwhile), and tells what a player sees of it: a scene, a dialog or
    // alert, the caret in a field in sight, a changed text or picture; for a tap that asks the game
    // server something, what shows once the answer has come. False when it cannot be tapped, with
    // `gone` set when it left the page meanwhile.
    bool tapAndWatch(const std::string& key, TapEffect& tap);
    // What shows now that did not before the tap on the page: another scene, dialog or alert, and
    // with `lookAtTheNodes` a change of a node that does not change by itself; never the spinner of
    // a pending request. Empty for nothing.
    std::string shownEffect(engine::CCScene* scene, const std::string& pageBefore,
                            const SceneCrawlerView::Snapshot& before, bool lookAtTheNodes);
    // Steps until the server has answered what the tap asked and the client shows it, and tells
    // what shows then; empty when nothing shows within the frames a tap is given after the answer.
    std::string effectOfTheReply(engine::CCScene* scene, const std::string& pageBefore,
                                 const SceneCrawlerView::Snapshot& before);
    // Watches the page standing before a tap and adds what changes and what moves on it by itself
    // to what is known of it; what it shows at the end.
    SceneCrawlerView::Snapshot watchDrift(const std::string& page);
    // A control that showed nothing is tapped once more on the page opened anew: a tap lost to a
    // list still moving or a page still filling is no dead control.
    void tapAgain(const Page& page, const std::string& control, const std::string& revealer, TapEffect& tap);
    // The control with this key on the current page, shown first by taps on its revealer (one tap
    // moves a strip by one slot) when the page does not show it; null when it does not show.
    engine::CCNode* reveal(const std::string& key, const std::string& revealer);
    // Whether the walk follows this control of this page: every control but the home page's
    // outside the region.
    bool follows(const std::string& page, const std::string& control, const std::string& revealer) const;
    void notePage(const Page& page);
    // What the walk does with a page a tap has just opened for the first time.
    void follow(const Page& from, const Page& next);
    // The page is sought by the road from `from` by `step` when that is shorter than its road and
    // it waits for its walk: the roads after it are then shorter too.
    void shortenRoad(const Page& from, const Step& step);
    // A battle's page has no controls: it plays to its end, and what it leads to (the result over
    // it, another page) is a page of its own, its road's last step the battle's end. The versus
    // animation before a battle goes on to it the same way, by itself.
    void followBattleEnd(const Page& page);
    bool awaitBattleEnd();

    std::string currentPage() const;
    // The scene's page under its dialogs and alerts: the current page without them.
    std::string pageBeneath() const;
    bool isAtHome() const { return currentPage() == kHome; }
    // How many requests the game server has received so far; 0 when the walk is not told.
    size_t requestsSent() const;
    void settle();
    // The page, the requests sent so far and the count of its nodes, as one text; empty while the
    // page is not built or waits for a request.
    std::string pageState();
    // Steps until the page is the one the road's `step` led to or one further along the road, or
    // until the page has kept its state long enough for a tap that led elsewhere (the step's tap led
    // there before within its frames); the step of the road whose page it is, npos for none.
    size_t awaitPage(const Page& page, size_t step);
    // The last step of the road from `from` on whose page is the current page; npos for none.
    size_t furthestOnRoad(const Page& page, size_t from) const;
    // The last step of the road whose page has this key; npos for none.
    static size_t lastStepTo(const Page& page, const std::string& key);
    void noteShownPages();
    bool reach(const Page& page);
    // With `byRows`, a tap on a row of a list is on the row that shows what it showed (rowLike).
    bool replay(const Page& page, size_t from, bool byRows);
    // The road's tap at `step` gone from its page (an offer bought as often as it may be, a reward
    // claimed): another control of its kind there, the same call-back on another row or on another
    // tab of the page, each tried once until one leads along the road again, as a player looks for
    // the next offer. The step of the road reached; npos when none leads there.
    size_t tapAnotherOfItsKind(const Page& page, size_t step);
    // `found` (the control of the step's key, or null) unless its row shows other texts than the
    // step's did and another control of its kind is on a row that shows the same, or, when `found`
    // is null, most of them: a list that added or took rows moved the row to another number.
    engine::CCNode* rowLike(const Step& step, engine::CCNode* found);
    // A control's key without its number among the controls of the same name.
    static std::string kindOf(const std::string& key);
    // The first control of the kind shown that is not in `tried`, put in it; none (a null node) when
    // every one was tried.
    CrawlControl nextOfKind(const std::string& kind, std::set<std::string>& tried) const;
    // One way back from the current page not yet in `tried`: an alert answered, the home button,
    // a close or back button; a back button before the home button unless `towardHome`. False
    // when none is left.
    bool stepBack(std::set<std::string>& tried, bool towardHome);
    // Whether the control's call-back or member says it leads to the page before.
    bool leadsToThePageBefore(const CrawlControl& control) const;
    // A tap on the dialog shown that led to the page or to one on its road, of the same scene,
    // before, when it asked the game server nothing, not yet in `tried`: the world the road was
    // recorded in may have asked no question where it asks one now (a material that needs a
    // confirmation). False when there is none.
    bool takeKnownWay(const Page& page, std::set<std::string>& tried);
    // Leaves a screenshot of where the walk lost its way to the page, unless its road is taken
    // once; false.
    bool lost(const Page& page);
    // Notes the page whose road no longer leads there, with what was left untapped on it.
    void noteNotOpenedAgain(const std::string& page, const std::string& untapped);
    // Starts the client again at the home page; false once the app ended under the walk.
    bool restart();
    // Notes that the app ended under the walk; false.
    bool stopped();
    engine::CCNode* findControl(const std::string& key) const;
    bool isRow(const std::string& key) const;
    // Taps the control, or drags a list over its view.
    bool press(engine::CCNode* control);
    const QuietControl* quiet(const std::string& page, const std::string& control) const;
    std::string shotName(const std::string& page) const;
    void say(const std::string& line) const;

    static constexpr const char* kHome = "homepage";

public:
    // The control name of a quiet-control entry that allows a page to have no way back by taps.
    static constexpr const char* kWayBack = "the way back";

private:
    UIDriver& m_driver;
    SceneCrawlSettings m_settings;
    SceneCrawlerView m_view;
    SettledPage m_settled;
    SceneCrawlerFrames m_frames;
    // Of each page, the nodes seen changing and those seen moving while it stood untouched (a button
    // that pulses still greys out when a tap locks it), and the pages watched so.
    std::map<std::string, std::set<std::string>> m_changing;
    std::map<std::string, std::set<std::string>> m_moved;
    std::set<std::string> m_watched;
    std::deque<Page> m_pending;
    std::map<std::string, Page> m_pages;
    std::vector<std::string> m_order;
    std::vector<Outcome> m_outcomes;
    // Of each page, its controls whose tap led to another page without a request, and that page.
    std::map<std::string, std::map<std::string, std::string>> m_ways;
    std::vector<std::string> m_dead;
    std::vector<std::string> m_faults;
    // Pages a tap led to once whose road no longer leads there (a one-time offer, a spent item).
    std::vector<std::string> m_notes;
    std::set<std::string> m_scenes;
    size_t m_restarts = 0;
    // The driver's frame count when the page last settled, when the walk or the client's last
    // start began, and the frames stepped before that start.
    unsigned m_settledAtFrame = ~0u;
    // The frames stepped when the walk last tapped a control to tell what it does.
    unsigned m_tappedAtFrame = 0;
    unsigned m_startFrame = 0;
    unsigned m_framesBefore = 0;
};

}  // namespace testsupport
