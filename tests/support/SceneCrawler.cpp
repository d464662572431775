#include "SceneCrawler.h"

#include "CCDirector.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "SceneManager.h"
#include "UIDriver.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UITextField.h"
#include "UIKit/UIView.h"
#include "base_nodes/CCNode.h"
#include "cocoa/CCArray.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "tools/CCTextureAsynLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>

using namespace engine;

namespace testsupport {

namespace {

// Frames a page's state is watched before a tap, to tell what changes by itself (a countdown, a
// scrolling notice) from what the tap changes, once the page was watched as long as a tap's effect.
const int kDriftFrames = 10;
// Frames a tap is given to show its effect.
const int kEffectFrames = 60;
// A page has come to its scene and dialog once nothing of them, its requests, node count or
// spinner changed for this many frames; it is given at most the second number.
const int kStableFrames = 2;
const int kSettleFrames = 900;
// Frames a recorded tap is given to lead to the page it led to before.
const int kReplayFrames = 400;
// A recorded tap led elsewhere once the page it is on kept its state for this many frames, or for
// twice the frames the tap took to lead to its page and the page to settle when it was first taken,
// at least the second number.
const int kStandingElsewhereFrames = 120;
const int kLeastStandingElsewhere = 30;
// Ways back tried before the client is started again, and starts again within one return: a draw
// of ten cards shows ten award scenes, each taking a touch after its opening and maybe one before.
const int kStepsBack = 32;
// Replays of the road from one page on it before the page counts as lost.
const int kReplaysFromOnePage = 2;
// Frames a battle is given to play to its end.
const int kBattleFrames = 6000;
// Frames between a player's touches on a battle that may have ended.
const int kBattleTapFrames = 120;
const char* const kBattle = "battlescene";
// The versus animation before a battle, which hands over to the battle by itself.
const char* const kVersus = "battlereadyscene";
// The steps of a road that are no tap: the battle before it plays to its end, the versus animation
// before it ends.
const char* const kBattleEnd = "the battle's end";
const char* const kVersusEnd = "the versus' end";
// The share of a list's view a drag moves it by, on each side of its middle.
const float kDragShare = 0.4f;
// A dragged list stands still once its offset kept for the first number of frames; it is given at
// most the second.
const int kStillFrames = 5;
const int kGlideFrames = 300;
// The floating tip's tag on its scene, and the frames it shows at most.
const int kFloatingTipTag = 10000;
const int kTipFrames = 200;
// Controls tried on one page at most, new ones a tap shows (another tab's) included.
const size_t kControlsPerPage = 80;
// Taps on a control that shows others, as long as each shows new ones (a strip's arrow).
const int kRevealTaps = 12;
// Touches on the middle of the window tried as a way back from a page without controls ("touch to
// go on"), within one return.
const int kTouchesToGoOn = 3;

size_t nodeCount(CCNode* node) {
    if (!node) return 0;
    size_t count = 1;
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        count += nodeCount(static_cast<CCNode*>(children->objectAtIndex(i)));
    return count;
}

std::string sceneOf(const std::string& page) { return page.substr(0, page.find(' ')); }

// The text field or text view typed into, if any.
UIResponder* focusedField() { return UIResponder::firstResponder(); }

bool isAlertPage(const std::string& page) { return page.find(" alert ") != std::string::npos; }

// Whether the field is a text field or view a player sees: its caret is in sight.
bool fieldInSight(UIResponder* field) {
    auto* view = dynamic_cast<UIView*>(field);
    for (UIView* at = view; at; at = at->superview())
        if (at->isHidden()) return false;
    return view && view->window();
}

}  // namespace

SceneCrawler::SceneCrawler(UIDriver& driver, SceneCrawlSettings settings)
    : m_driver(driver),
      m_settings(std::move(settings)),
      m_view(ControlNames{[&driver](CCNode* node) { return driver.selectorOf(node); },
                          [&driver](CCNode* node) { return driver.isSelectorResolved(node); },
                          [&driver](CCNode* node) { return driver.memberOf(node); }}),
      m_settled(driver),
      m_frames([this] { return framesStepped(); }) {}

bool SceneCrawler::crawl() {
    m_startFrame = m_driver.framesDrawn();
    {
        SceneCrawlerFrames::Purpose start(m_frames, "the start");
        settle();
    }
    if (!isAtHome() && !reach(Page{kHome, {}})) {
        m_faults.push_back(std::string(kHome) + ": the walk does not start on the home page");
        return false;
    }
    notePage(Page{kHome, {}});
    m_pending.push_back(Page{kHome, {}});
    while (!m_pending.empty() && m_order.size() <= m_settings.maxPages) {
        if (m_driver.appEnded()) return stopped();
        const Page page = m_pending.front();
        m_pending.pop_front();
        // Each page is sought from where the one before left the walk: a way back often leads to a
        // page on its road, nearer than the home page.
        const bool reached = reach(page);
        if (reached)
            walkPage(page);
        else
            noteNotOpenedAgain(page.key, "its controls");
        if (reached && !m_pending.empty() && m_order.size() <= m_settings.maxPages) continue;
        if (!reach(Page{kHome, {}})) {
            if (m_driver.appEnded()) return stopped();
            m_faults.push_back(page.key + ": the home page could not be reached again after it");
            return false;
        }
    }
    return !m_driver.appEnded() || stopped();
}

// The app ended under the walk (a stop asked for from outside, INT or TERM, as ctest's time-out and
// scripts/test-under-load send it): the walk ends with it rather than start the client again.
bool SceneCrawler::stopped() {
    say("the app has ended: the walk stops");
    m_faults.push_back(currentPage() + ": the app ended (asked to quit) and the walk stopped there");
    return false;
}

std::set<std::string> SceneCrawler::reachedScenes() const { return m_scenes; }

unsigned SceneCrawler::framesStepped() const { return m_framesBefore + m_driver.framesDrawn() - m_startFrame; }

void SceneCrawler::notePage(const Page& page) {
    m_pages[page.key] = page;
    m_order.push_back(page.key);
    m_scenes.insert(sceneOf(page.key));
    if (!m_settings.outputDir.empty() && !m_driver.saveFrame(m_settings.outputDir + "/" + shotName(page.key)))
        m_faults.push_back(page.key + ": no screenshot: " + m_driver.lastError());
    if (m_settings.pictured) m_settings.pictured(page.key);
}

std::string SceneCrawler::shotName(const std::string& page) const {
    static const std::regex unsafe("[^A-Za-z0-9_.-]+");
    return std::regex_replace(page, unsafe, "_") + ".png";
}

void SceneCrawler::walkPage(const Page& page) {
    if (!reach(page)) {
        noteNotOpenedAgain(page.key, "its controls");
        return;
    }
    // Each control with the one whose tap showed it (another tab, the next strip of a list); empty
    // for those the page shows when it opens.
    std::vector<std::pair<std::string, std::string>> controls;
    auto addNewControls = [&](const std::string& revealer) {
        if (currentPage() != page.key) return;
        for (const CrawlControl& control : m_view.controls(m_driver.runningScene(), page.key == kHome)) {
            auto known = std::find_if(controls.begin(), controls.end(),
                                      [&](const auto& entry) { return entry.first == control.key; });
            if (known == controls.end() && controls.size() < kControlsPerPage)
                controls.emplace_back(control.key, revealer);
        }
    };
    addNewControls("");
    // What closes the page or leads back is tapped last: a page met once (an offer, a dialog a
    // spent item opened) shows its other controls only while it stays. A dialog a tap opened without
    // a request (a question before a purchase, a friend request to write) opens again at that tap
    // as long as its page stands: what closes it is tapped first, before its other controls spend
    // what it stands on (the item a truce uses, the player a request is sent to).
    // Of what leads back, "OK" comes after a "Cancel" beside it: it answers the question.
    std::map<std::string, int> back;
    for (const CrawlControl& control : m_view.controls(m_driver.runningScene(), page.key == kHome))
        if (control.leadsBack) back[control.key] = control.saysOk ? 1 : 0;
    const bool opensAgain = pageBeneath() != page.key && !page.road.empty() && !page.road.back().asked;
    auto order = [&](const std::string& key) {
        auto leads = back.find(key);
        if (leads == back.end()) return opensAgain ? 2 : 0;
        return opensAgain ? leads->second : 1;
    };
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const auto& a, const auto& b) { return order(a.first) < order(b.first); });
    for (size_t i = 0; i < controls.size(); ++i) {
        const auto [control, revealer] = controls[i];
        if (m_driver.appEnded()) return;
        if (!follows(page.key, control, revealer)) continue;
        if (!tryControl(page, control, revealer)) return;
        // What the tap showed on the page stays once the dialog it opened is closed (a compound's
        // quick finish once it started).
        if (currentPage() != page.key && i + 1 < controls.size()) reach(page);
        // A strip moved by an arrow shows a slot more at each tap.
        size_t known = controls.size();
        addNewControls(control);
        SceneCrawlerFrames::Purpose reveals(m_frames, "strip reveals");
        for (int tap = 1; tap < kRevealTaps && controls.size() > known && currentPage() == page.key; ++tap) {
            CCNode* again = findControl(control);
            if (!again || !press(again)) break;
            settle();
            known = controls.size();
            addNewControls(control);
        }
    }
    if (page.key == kBattle && reach(page)) followBattleEnd(page);
}

void SceneCrawler::followBattleEnd(const Page& page) {
    awaitBattleEnd();
    settle();
    const std::string now = currentPage();
    const char* end = page.key == kVersus ? kVersusEnd : kBattleEnd;
    m_outcomes.push_back({page.key, end, now == page.key ? "it did not end" : "leads to " + now});
    say(page.key + ": " + end + " -> " + now);
    if (now == page.key || m_pages.count(now)) return;
    std::vector<Step> road = page.road;
    road.push_back({end, now, "", 0, false, {}});
    const Page next{now, road};
    notePage(next);
    const bool walked = m_settings.walkedScenes.empty() || m_settings.walkedScenes.count(sceneOf(now));
    // Walked while it shows: the battle that led there may not be played again (a chapter's boss
    // once beaten).
    if (!isAlertPage(now) && walked) walkPage(next);
}

bool SceneCrawler::awaitBattleEnd() {
    SceneCrawlerFrames::Purpose battles(m_frames, "battles");
    const std::string page = currentPage();
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    for (int frames = 0; frames < kBattleFrames; frames += kBattleTapFrames) {
        const bool left = m_driver.stepUntil(
            [&] {
                // What the battle leads through on its way (the level-up page, the next map).
                m_scenes.insert(SceneManager::getInstance()->getCurrentSceneName());
                return currentPage() != page;
            },
            "the end of the battle", kBattleTapFrames);
        if (left) return true;
        // An ended battle waits for a touch anywhere; one still fighting takes none.
        m_driver.tapOnWindowAt(CCPoint(window.width / 2, window.height / 2));
    }
    return false;
}

bool SceneCrawler::follows(const std::string& page, const std::string& control, const std::string& revealer) const {
    if (page != kHome || m_settings.homeControls.empty()) return true;
    const std::regex region(m_settings.homeControls);
    return std::regex_search(control, region) || (!revealer.empty() && std::regex_search(revealer, region));
}

CCNode* SceneCrawler::reveal(const std::string& key, const std::string& revealer) {
    SceneCrawlerFrames::Purpose reveals(m_frames, "strip reveals");
    const std::string page = currentPage();
    CCNode* node = findControl(key);
    for (int tap = 0; !node && !revealer.empty() && tap < kRevealTaps; ++tap) {
        CCNode* shower = findControl(revealer);
        if (!shower || !press(shower)) return nullptr;
        settle();
        if (currentPage() != page) return nullptr;
        node = findControl(key);
    }
    return node;
}

bool SceneCrawler::tryControl(const Page& page, const std::string& control, const std::string& revealer) {
    if (!reach(page)) {
        noteNotOpenedAgain(page.key, control + " and the rest");
        return false;
    }
    CCNode* node = reveal(control, revealer);
    // An earlier tap on the page (another tab) may have hidden it: the page opened anew shows it.
    if (!node && page.key != kHome && reach(Page{kHome, {}}) && reach(page)) node = reveal(control, revealer);
    if (!node) {
        // Shown only in a state the page has left (a row of a list that changed, a tab's control).
        m_outcomes.push_back({page.key, control, "not tried: gone when the page was opened again"});
        return true;
    }
    const bool resolved = m_driver.isSelectorResolved(node);
    const bool row = isRow(control);
    TapEffect tap;
    if (!tapAndWatch(control, tap)) {
        if (tap.gone) {
            m_outcomes.push_back({page.key, control, "not tried: gone while the page was watched"});
            return true;
        }
        m_faults.push_back(page.key + ": " + control + " could not be tapped: " + m_driver.lastError());
        return true;
    }
    {
        SceneCrawlerFrames::Purpose after(m_frames, "settling after a tap");
        settle();
    }
    if (tap.effect.empty() && !row && !quiet(page.key, control)) tapAgain(page, control, revealer, tap);
    const std::string now = currentPage();
    std::string& effect = tap.effect;
    if (effect.empty()) {
        if (const QuietControl* allowed = quiet(page.key, control)) {
            effect = "nothing, as allowed: " + std::string(allowed->reason);
        } else if (row) {
            effect = "nothing: a row of a list that is no button";
        } else {
            const std::string what = !resolved ? "no effect: its call-back is taken by no one"
                                     : tap.asked
                                         ? "no effect: it asked the server, and nothing was shown after the answer"
                                         : "no effect";
            m_dead.push_back(page.key + ": " + control + ": " + what);
            effect = "NOTHING (" + what + ")";
        }
    }
    m_outcomes.push_back({page.key, control, effect});
    say(page.key + ": " + control + ": " + effect + (now == page.key ? "" : " -> " + now));
    // What the page asked before the tap (a search sent while it was watched) is none of the tap's.
    Step step{control, now, revealer, framesStepped() - m_tappedAtFrame, requestsSent() > tap.sentBefore, tap.rowTexts};
    if (now == page.key) return true;
    if (!step.asked) m_ways[page.key][control] = now;
    if (m_pages.count(now)) {
        shortenRoad(page, step);
        return true;
    }
    std::vector<Step> road = page.road;
    road.push_back(step);
    const Page next{now, road};
    notePage(next);
    follow(page, next);
    return true;
}

void SceneCrawler::follow(const Page& from, const Page& next) {
    const bool walked = m_settings.walkedScenes.empty() || m_settings.walkedScenes.count(sceneOf(next.key));
    if (!walked || isAlertPage(next.key)) return;
    // Followed while it shows: the fight that led there may not be fought again (a copy's fight
    // once won). Walked while it shows: a dialog over the page stands on what the page shows now,
    // which the page's next taps may spend (the players a friend request goes to all at once).
    if (next.key == kVersus)
        followBattleEnd(next);
    else if (sceneOf(next.key) == sceneOf(from.key) && pageBeneath() != next.key)
        walkPage(next);
    else
        m_pending.push_back(next);
}

void SceneCrawler::shortenRoad(const Page& from, const Step& step) {
    auto waiting =
        std::find_if(m_pending.begin(), m_pending.end(), [&](const Page& page) { return page.key == step.page; });
    if (waiting == m_pending.end() || waiting->road.size() <= from.road.size() + 1) return;
    waiting->road = from.road;
    waiting->road.push_back(step);
    m_pages[step.page] = *waiting;
}

void SceneCrawler::tapAgain(const Page& page, const std::string& control, const std::string& revealer, TapEffect& tap) {
    m_frames.count("taps again");
    if (!reach(Page{kHome, {}}) || !reach(page) || !reveal(control, revealer)) return;
    TapEffect again;
    if (!tapAndWatch(control, again)) return;
    tap.effect = again.effect;
    tap.asked = tap.asked || again.asked;
    tap.sentBefore = again.sentBefore;
    SceneCrawlerFrames::Purpose after(m_frames, "settling after a tap");
    settle();
}

bool SceneCrawler::tapAndWatch(const std::string& key, TapEffect& tap) {
    CCScene* scene = m_driver.runningScene();
    // The floating tip of the last tap fades first: the same tip again would show no change.
    {
        SceneCrawlerFrames::Purpose tip(m_frames, "the last tip");
        m_driver.stepUntil([&] { return !scene->getChildByTag(kFloatingTipTag); }, "the last tip gone", kTipFrames);
    }
    const std::string pageBefore = currentPage();
    const SceneCrawlerView::Snapshot before = watchDrift(pageBefore);
    const std::set<std::string>& moved = m_moved[pageBefore];
    const std::set<std::string>& moving = m_settled.movingOnItsOwn(pageBefore);
    UIResponder* field = focusedField();
    CCNode* control = findControl(key);
    tap.gone = control == nullptr;
    if (tap.gone) return false;
    tap.rowTexts = SceneCrawlerView::rowTexts(control);
    const size_t sent = tap.sentBefore = requestsSent();
    if (!press(control)) return false;
    m_tappedAtFrame = framesStepped();
    SceneCrawlerFrames::Purpose watch(m_frames, "the effect watch");
    int frame = 0;
    m_driver.stepUntil(
        [&] {
            tap.asked = requestsSent() > sent;
            if (tap.asked) return true;
            if (focusedField() != field && (fieldInSight(focusedField()) || fieldInSight(field)))
                tap.effect = "moves the caret into or out of a text field in sight";
            else
                tap.effect = shownEffect(scene, pageBefore, before, ++frame % 5 == 0);
            return !tap.effect.empty();
        },
        "an effect of the tap", kEffectFrames);
    // A tap that asks the game server something has its effect once the answer is shown.
    if (tap.asked && tap.effect.empty()) tap.effect = effectOfTheReply(scene, pageBefore, before);
    // What the tap moved counts where it comes to stand: a badge that hops now and then lands where
    // it stood.
    if (tap.effect.empty() && m_driver.runningScene() == scene && currentPage() == pageBefore) {
        SceneCrawlerFrames::Purpose standing(m_frames, "the tapped page standing still");
        m_settled.await(pageBefore);
        tap.effect = SceneCrawlerView::moveNotBy(before, SceneCrawlerView::snapshot(scene), {&moved, &moving});
    }
    return true;
}

std::string SceneCrawler::shownEffect(CCScene* scene, const std::string& pageBefore,
                                      const SceneCrawlerView::Snapshot& before, bool lookAtTheNodes) {
    m_scenes.insert(SceneManager::getInstance()->getCurrentSceneName());
    if (m_driver.runningScene() != scene)
        return "opens the scene " + SceneManager::getInstance()->getCurrentSceneName();
    if (currentPage() != pageBefore) return "opens " + currentPage();
    // The spinner of a pending request is no answer a player gets.
    if (!lookAtTheNodes || SceneCrawlerView::isWaiting(scene)) return "";
    return SceneCrawlerView::changeNotBy(before, SceneCrawlerView::snapshot(scene), {&m_changing[pageBefore]});
}

std::string SceneCrawler::effectOfTheReply(CCScene* scene, const std::string& pageBefore,
                                           const SceneCrawlerView::Snapshot& before) {
    SceneCrawlerFrames::Purpose reply(m_frames, "the reply's effect");
    m_frames.count("taps that asked the server");
    std::string effect;
    // Frames since the server answered all it was asked and the client stopped waiting for it.
    int answered = 0;
    m_driver.stepUntil(
        [&] {
            const bool pending = m_settings.serverBusy && m_settings.serverBusy();
            // The scene the tap was on may be gone: the one running now tells whether it waits.
            answered = pending || SceneCrawlerView::isWaiting(m_driver.runningScene()) ? 0 : answered + 1;
            effect = shownEffect(scene, pageBefore, before, answered > 0 && answered % 5 == 0);
            return !effect.empty() || answered >= kEffectFrames;
        },
        "the reply to the tap shown", kSettleFrames);
    return effect.empty() ? "" : effect + ", once the server answered";
}

SceneCrawlerView::Snapshot SceneCrawler::watchDrift(const std::string& page) {
    // The first watch on a page is as long as a tap is given for its effect, so that what changes
    // in that time by itself (a countdown's second) is known; the later ones add what they see.
    SceneCrawlerFrames::Purpose drift(m_frames, "the drift watch");
    std::set<std::string>& changing = m_changing[page];
    std::set<std::string>& moved = m_moved[page];
    const int frames = m_watched.insert(page).second ? kEffectFrames : kDriftFrames;
    SceneCrawlerView::Snapshot last = SceneCrawlerView::snapshot(m_driver.runningScene());
    for (int frame = 0; frame < frames; frame += 5) {
        m_driver.step(5);
        SceneCrawlerView::Snapshot now = SceneCrawlerView::snapshot(m_driver.runningScene());
        for (const std::string& path : SceneCrawlerView::changes(last, now)) changing.insert(path);
        for (const std::string& path : SceneCrawlerView::moves(last, now)) moved.insert(path);
        last = std::move(now);
    }
    return last;
}

std::string SceneCrawler::pageBeneath() const {
    std::string scene = SceneManager::getInstance()->getCurrentSceneName();
    if (m_settings.pageVariant)
        if (const std::string variant = m_settings.pageVariant(m_driver.runningScene()); !variant.empty())
            scene += " " + variant;
    return scene;
}

std::string SceneCrawler::currentPage() const {
    const std::string scene = pageBeneath();
    if (UIAlertView* alert = m_driver.visibleAlert()) return scene + " alert " + alert->title();
    if (CCNode* dialog = SceneCrawlerView::topDialog(m_driver.runningScene()))
        return scene + " " + SceneCrawlerView::className(dialog);
    return scene;
}

void SceneCrawler::settle() {
    // Not a frame has passed since the page last settled: it stands as it stood.
    if (m_driver.framesDrawn() == m_settledAtFrame) return;
    std::string last;
    // What the page shows stands still while its state stays as it was.
    auto steady = [&] {
        std::string state = pageState();
        const bool same = !state.empty() && state == last;
        last = std::move(state);
        return same;
    };
    // A page still building or switching is waited for first, so that the wait for its nodes to
    // stand still is counted on the page it became.
    int stable = 0;
    m_driver.stepUntil([&] { return (stable = steady() ? stable + 1 : 0) >= kStableFrames; }, "a settled page",
                       kSettleFrames);
    const unsigned before = m_driver.framesDrawn();
    const std::string page = currentPage();
    // A dialog or alert over a page: what moves by itself on the page moves by itself under it.
    if (const std::string under = pageBeneath(); under != page) m_settled.shownOver(page, under);
    m_settled.await(page, SettledPage::kMostFrames, steady);
    if (m_driver.framesDrawn() - before >= unsigned(SettledPage::kMostFrames)) {
        m_frames.count("settles that ran out");
        say(page + ": stood still only once the most frames a page is given had passed");
    }
    // The pictures a page asks for stay hidden until they arrive and move nothing when they do: a
    // page is looked at once they are there.
    m_driver.stepUntil(
        [] { return asyn_loader::CCTextureAsynLoader::sharedTextureAsynLoader()->activeRequests() == 0; },
        "the pictures on their way", kSettleFrames);
    noteShownPages();
    m_settledAtFrame = m_driver.framesDrawn();
}

std::string SceneCrawler::pageState() {
    CCScene* scene = m_driver.runningScene();
    const std::string page = currentPage();
    m_scenes.insert(sceneOf(page));
    if (!scene || !scene->getChildByTag(SceneManager::kMainLayerTag) || SceneCrawlerView::isWaiting(scene)) return "";
    return page + "|" + std::to_string(requestsSent()) + "|" + std::to_string(nodeCount(scene));
}

size_t SceneCrawler::requestsSent() const { return m_settings.requestsSent ? m_settings.requestsSent() : 0; }

size_t SceneCrawler::awaitPage(const Page& page, size_t step) {
    const unsigned took = page.road[step].frames;
    const int standing =
        took ? std::clamp(2 * int(took), kLeastStandingElsewhere, kStandingElsewhereFrames) : kStandingElsewhereFrames;
    std::string last;
    int steady = 0;
    m_driver.stepUntil(
        [&] {
            std::string state = pageState();
            steady = !state.empty() && state == last ? steady + 1 : 0;
            last = std::move(state);
            return furthestOnRoad(page, step) != std::string::npos || steady >= standing;
        },
        page.road[step].page, kReplayFrames);
    return furthestOnRoad(page, step);
}

size_t SceneCrawler::furthestOnRoad(const Page& page, size_t from) const {
    const size_t at = lastStepTo(page, currentPage());
    return at != std::string::npos && at >= from ? at : std::string::npos;
}

size_t SceneCrawler::lastStepTo(const Page& page, const std::string& key) {
    for (size_t i = page.road.size(); i-- > 0;)
        if (page.road[i].page == key) return i;
    return std::string::npos;
}

// A registered page the product shows over another page rather than as a scene of its own (the
// beauty ranking as a dialog, the line-up comparison on the battle result) counts as reached when
// it is seen.
void SceneCrawler::noteShownPages() {
    CCScene* scene = m_driver.runningScene();
    if (!scene) return;
    std::map<std::string, std::vector<const char*>> scenesOfClass;
    for (const SceneRegistryEntry& entry : SceneManager::getInstance()->getRegistry())
        scenesOfClass[entry.pageClass].push_back(entry.name.c_str());
    CCNode* mainLayer = scene->getChildByTag(SceneManager::kMainLayerTag);
    std::vector<CCNode*> pending = {scene};
    for (size_t i = 0; i < pending.size(); ++i) {
        CCNode* node = pending[i];
        if (!node->isVisible()) continue;
        auto named = scenesOfClass.find(SceneCrawlerView::className(node));
        if (node != mainLayer && named != scenesOfClass.end() && named->second.size() == 1)
            m_scenes.insert(named->second.front());
        CCArray* children = node->getChildren();
        for (unsigned c = 0; children && c < children->count(); ++c)
            pending.push_back(static_cast<CCNode*>(children->objectAtIndex(c)));
    }
}

bool SceneCrawler::reach(const Page& page) {
    SceneCrawlerFrames::Purpose way(m_frames, "ways back to a page");
    bool restarted = false;
    std::set<std::string> tried;
    std::map<size_t, int> failedFrom;
    for (int attempt = 0; attempt < kStepsBack; ++attempt) {
        settle();
        if (dynamic_cast<UITextField*>(focusedField())) m_driver.pressKey(UIWindowKeyReturn);
        const std::string now = currentPage();
        if (now == page.key) return true;
        // A page on the road there: the rest of the road from it.
        size_t from = now == kHome ? 0 : std::string::npos;
        for (size_t i = 0; i < page.road.size(); ++i)
            if (page.road[i].page == now) from = i + 1;
        if (from != std::string::npos) {
            // The road again from a page where it failed once looks for its rows by what they show:
            // the list may have renumbered them, or the row tapped may show another state now.
            if (replay(page, from, failedFrom[from] > 0)) return true;
            // A road that failed twice from the same page leads there no more (a spent offer).
            if (++failedFrom[from] >= kReplaysFromOnePage) return lost(page);
            // Where the road led instead was opened anew: its ways back are there to take again.
            tried.clear();
            // A page without a dialog, where the road's next control was not, may show another state
            // of itself now (the holders of a book a use led to): a way back out of it, as a player
            // takes, before the road is tried again. A dialog the road met instead is answered by
            // the ways known of it.
            if (currentPage() == now && pageBeneath() == now && now != kHome) stepBack(tried, false);
            continue;
        }
        if (takeKnownWay(page, tried) || stepBack(tried, page.key == kHome)) continue;
        say("on the way to " + page.key + ": no way back from " + currentPage());
        if (restarted || !restart()) return lost(page);
        restarted = true;
        tried.clear();
    }
    settle();
    return currentPage() == page.key || lost(page);
}

bool SceneCrawler::takeKnownWay(const Page& page, std::set<std::string>& tried) {
    // Only a dialog's answers: they lead to the page under it or to another state of it, as they
    // did; a page's own controls may lead to the same page showing another card.
    const std::string now = currentPage();
    auto ways = m_ways.find(now);
    if (ways == m_ways.end() || pageBeneath() == now) return false;
    // The way that leads furthest along the road.
    const std::pair<const std::string, std::string>* best = nullptr;
    size_t bestAt = 0;
    for (const auto& way : ways->second) {
        const size_t at = lastStepTo(page, way.second);
        if (at != std::string::npos && sceneOf(way.second) == sceneOf(now) && (!best || at > bestAt) &&
            !tried.count(now + "|the known way " + way.first)) {
            best = &way;
            bestAt = at;
        }
    }
    if (!best) return false;
    tried.insert(now + "|the known way " + best->first);
    CCNode* node = findControl(best->first);
    if (!node) return false;
    say("on the way to " + page.key + ": " + best->first + " on " + now + " led to " + best->second + " before");
    return press(node);
}

bool SceneCrawler::lost(const Page& page) {
    auto once = m_settings.roadsTakenOnce.find(page.key);
    if (once != m_settings.roadsTakenOnce.end()) {
        say("the road to " + page.key + " is taken once: " + once->second);
        return false;
    }
    const std::string shot = "lost-on-the-way-to-" + shotName(page.key);
    say("lost on the way to " + page.key + " on " + currentPage() + ", see " + shot);
    if (!m_settings.outputDir.empty()) m_driver.saveFrame(m_settings.outputDir + "/" + shot);
    return false;
}

void SceneCrawler::noteNotOpenedAgain(const std::string& page, const std::string& untapped) {
    auto once = m_settings.roadsTakenOnce.find(page);
    const std::string known = once == m_settings.roadsTakenOnce.end() ? "" : " (known: " + once->second + ")";
    m_notes.push_back(page + ": could not be opened again to tap " + untapped + known);
}

bool SceneCrawler::replay(const Page& page, size_t from, bool byRows) {
    SceneCrawlerFrames::Purpose replays(m_frames, "replayed taps");
    m_frames.count("replays");
    for (size_t i = from; i < page.road.size(); ++i) {
        settle();
        const Step& step = page.road[i];
        const bool battle = step.control == kBattleEnd || step.control == kVersusEnd;
        if (battle && !awaitBattleEnd()) {
            say("on the way to " + page.key + ": the battle led to " + currentPage());
            return false;
        }
        CCNode* found = battle ? nullptr : reveal(step.control, step.revealer);
        CCNode* control = byRows && !battle ? rowLike(step, found) : found;
        if (!battle && !control) {
            say("on the way to " + page.key + ": " + step.control + " is not on " + currentPage());
            const size_t other = tapAnotherOfItsKind(page, i);
            if (other == std::string::npos) return false;
            i = other;
            continue;
        }
        if (!battle && !press(control)) {
            say("on the way to " + page.key + ": " + step.control + " could not be tapped on " + currentPage());
            return false;
        }
        // A tap may lead further along the road than it did when it was recorded: the world that
        // asked a question then (a material of a higher star) may not ask it now.
        const size_t reached = awaitPage(page, i);
        if (reached == std::string::npos) {
            say("on the way to " + page.key + ": " + step.control + " led to " + currentPage());
            return false;
        }
        i = reached;
    }
    settle();
    return currentPage() == page.key;
}

size_t SceneCrawler::tapAnotherOfItsKind(const Page& page, size_t step) {
    const std::string on = currentPage();
    const std::string kind = kindOf(page.road[step].control);
    std::vector<std::string> tabs = {""};
    for (const CrawlControl& control : m_view.controls(m_driver.runningScene(), on == kHome))
        if (control.key.find("Tab") != std::string::npos) tabs.push_back(control.key);
    for (const std::string& tab : tabs) {
        CCNode* shower = tab.empty() ? nullptr : findControl(tab);
        if (!tab.empty() && (!shower || !press(shower))) continue;
        settle();
        if (currentPage() != on) return std::string::npos;
        std::set<std::string> tried;
        for (CrawlControl other = nextOfKind(kind, tried); other.node; other = nextOfKind(kind, tried)) {
            say("on the way to " + page.key + ": " + other.key + (tab.empty() ? "" : " after " + tab) + " on " + on +
                " in its place");
            if (!press(other.node)) return std::string::npos;
            const size_t reached = awaitPage(page, step);
            if (reached != std::string::npos) return reached;
            settle();
            if (currentPage() != on) return std::string::npos;
        }
    }
    return std::string::npos;
}

CCNode* SceneCrawler::rowLike(const Step& step, CCNode* found) {
    if (step.rowTexts.empty() || (found && SceneCrawlerView::rowTexts(found) == step.rowTexts)) return found;
    auto shared = [&](const std::vector<std::string>& texts) {
        return std::count_if(step.rowTexts.begin(), step.rowTexts.end(), [&](const std::string& text) {
            return std::find(texts.begin(), texts.end(), text) != texts.end();
        });
    };
    // The row that shows what it showed, else, when no row has its number now, the one that shows
    // most of it: the row whose card was taken off shows its place free, the card stays on another.
    const std::string kind = kindOf(step.control);
    const std::vector<CrawlControl> controls = m_view.controls(m_driver.runningScene(), currentPage() == kHome);
    const CrawlControl* best = nullptr;
    long bestShared = 0;
    for (const CrawlControl& control : controls) {
        if (kindOf(control.key) != kind) continue;
        const long count =
            control.rowTexts == step.rowTexts ? long(step.rowTexts.size()) + 1 : shared(control.rowTexts);
        if (count > bestShared) {
            best = &control;
            bestShared = count;
        }
    }
    const bool same = bestShared > long(step.rowTexts.size());
    if (!best || (found && !same)) return found;
    say("on the way: " + best->key + " on " + currentPage() + " is on the row " + step.control + " was on");
    return best->node;
}

std::string SceneCrawler::kindOf(const std::string& key) { return key.substr(0, key.find('#')); }

CrawlControl SceneCrawler::nextOfKind(const std::string& kind, std::set<std::string>& tried) const {
    for (const CrawlControl& control : m_view.controls(m_driver.runningScene(), currentPage() == kHome))
        if (kindOf(control.key) == kind && tried.insert(control.key).second) return control;
    return CrawlControl{};
}

bool SceneCrawler::stepBack(std::set<std::string>& tried, bool towardHome) {
    m_frames.count("steps back");
    const std::string page = currentPage();
    if (UIAlertView* alert = m_driver.visibleAlert()) {
        const std::vector<std::string>& buttons = alert->buttonTitles();
        if (buttons.empty() || !tried.insert(page).second) return false;
        static const std::regex back("cancel|close|back|no|ok", std::regex::icase);
        auto way = std::find_if(buttons.begin(), buttons.end(),
                                [](const std::string& title) { return std::regex_search(title, back); });
        return m_driver.answerAlert(way == buttons.end() ? buttons.front() : *way);
    }
    // The bottom menu's home button first, then what says it closes or leads back; each once on a
    // page within one return. On the way to another page than the home page, what says it leads
    // back comes before the home button: it leads to the page before, often on the road there,
    // where the home page is the road's start.
    CCScene* scene = m_driver.runningScene();
    std::vector<CrawlControl> ways;
    size_t homeAt = 0;
    for (const CrawlControl& control : m_view.controls(scene, true)) {
        if (m_driver.selectorOf(control.node) == "onClickHomePage")
            ways.insert(ways.begin() + homeAt, control);
        else if (!towardHome && leadsToThePageBefore(control))
            ways.insert(ways.begin() + homeAt++, control);
        else if (control.leadsBack)
            ways.push_back(control);
    }
    for (const CrawlControl& way : ways)
        if (tried.insert(page + "|" + way.key).second) return m_driver.tapOnWindow(way.node);
    // A dialog whose buttons name no way back ("OK", a cancel button without its word) closes at
    // one of them, as a player finds out.
    if (SceneCrawlerView::topDialog(scene))
        for (const CrawlControl& control : m_view.controls(scene, true))
            if (!control.list && tried.insert(page + "|" + control.key).second)
                return m_driver.tapOnWindow(control.node);
    // A page without a way back may go on at a touch anywhere once its opening has played (the
    // award scene, whose icons are buttons of their own): a touch where no control is. A scene
    // shown anew is touched anew: a draw of many cards shows them one award scene after another.
    // (A new scene may take the place in memory of the one it follows: its object id tells it.)
    const std::string sceneShown = std::to_string(scene->m_uID);
    if (ways.empty())
        for (int touch = 0; touch < kTouchesToGoOn; ++touch)
            if (tried.insert(page + "|" + sceneShown + "|a touch beside its controls #" + std::to_string(touch))
                    .second) {
                // A player lets what the page plays (its opening, a result) end before touching it
                // to go on: a page may take no touch while it plays.
                m_driver.stepUntil([&] { return !SceneCrawlerView::isPlayingATimeline(m_driver.runningScene()); },
                                   "its timelines played", SettledPage::kMostFrames);
                const std::optional<CCPoint> spot =
                    SceneCrawlerView::clearSpot(m_view.controls(m_driver.runningScene(), true));
                if (spot)
                    say(page + ": a touch at " + std::to_string(std::lround(spot->x)) + "," +
                        std::to_string(std::lround(spot->y)) + ", beside its controls");
                return spot && m_driver.tapOnWindowAt(*spot);
            }
    // A battle plays on to its end, and a touch then leads on; the versus goes on to its battle.
    if ((page == kBattle || page == kVersus) && tried.insert(page + "|its end").second) return awaitBattleEnd();
    // A player whose click on the middle of the home button did nothing tries its lower edge.
    if (homeAt >= ways.size() || m_driver.selectorOf(ways[homeAt].node) != "onClickHomePage" ||
        !tried.insert(page + "|the home button's lower edge").second)
        return false;
    if (!quiet(page, kWayBack)) m_faults.push_back(page + ": the home button takes no click on its middle");
    CCNode* home = ways[homeAt].node;
    return m_driver.tapOnWindowAt(home->convertToWorldSpace(CCPoint(home->getContentSize().width / 2, 3)));
}

bool SceneCrawler::leadsToThePageBefore(const CrawlControl& control) const {
    static const std::regex before("back|return", std::regex::icase);
    return control.leadsBack && !control.list &&
           (std::regex_search(m_driver.selectorOf(control.node), before) ||
            std::regex_search(m_driver.memberOf(control.node), before));
}

bool SceneCrawler::restart() {
    if (m_restarts >= m_settings.maxRestarts || m_driver.appEnded()) return false;
    ++m_restarts;
    const std::string from = currentPage();
    const std::string shot = "no-way-back-from-" + shotName(from);
    say("no way back from " + from + ": the client starts again; see " + shot);
    if (!m_settings.outputDir.empty()) m_driver.saveFrame(m_settings.outputDir + "/" + shot);
    if (!quiet(from, kWayBack)) m_faults.push_back(from + ": no tap leads back from it");
    // The client started again counts its frames anew.
    m_settledAtFrame = ~0u;
    m_framesBefore += m_driver.framesDrawn() - m_startFrame;
    const bool started = m_settings.restartAtHome && m_settings.restartAtHome();
    m_startFrame = m_driver.framesDrawn();
    if (started) return true;
    say("the client did not start again: " + m_driver.lastError());
    return false;
}

bool SceneCrawler::press(CCNode* control) {
    auto* list = dynamic_cast<extension::CCScrollView*>(control);
    m_frames.count(list ? "drags" : "taps");
    if (!list) return m_driver.tapOnWindow(control);
    SceneCrawlerFrames::Purpose glide(m_frames, "list glides");
    // Up a view's length, or to the left for a list that runs across: the rows beyond come in.
    const CCSize view = list->getViewSize();
    const CCPoint middle = list->convertToWorldSpace(CCPoint(view.width / 2, view.height / 2));
    const bool vertical = list->getDirection() != extension::kCCScrollViewDirectionHorizontal;
    const CCPoint stroke = vertical ? CCPoint(0, view.height * kDragShare) : CCPoint(-view.width * kDragShare, 0);
    if (!m_driver.dragOnWindow(middle - stroke, middle + stroke)) return false;
    // A list let go glides on and bounces back: a touch while it moves only stops it.
    list->retain();
    CCPoint last = list->getContentOffset();
    int still = 0;
    m_driver.stepUntil(
        [&] {
            const CCPoint now = list->getContentOffset();
            still = now.equals(last) ? still + 1 : 0;
            last = now;
            return still >= kStillFrames;
        },
        "the dragged list standing still", kGlideFrames);
    list->release();
    return true;
}

bool SceneCrawler::isRow(const std::string& key) const {
    for (const CrawlControl& control : m_view.controls(m_driver.runningScene(), currentPage() == kHome))
        if (control.key == key) return control.row;
    return false;
}

CCNode* SceneCrawler::findControl(const std::string& key) const {
    for (const CrawlControl& control : m_view.controls(m_driver.runningScene(), currentPage() == kHome))
        if (control.key == key) return control.node;
    return nullptr;
}

const QuietControl* SceneCrawler::quiet(const std::string& page, const std::string& control) const {
    for (const QuietControl& allowed : m_settings.quietControls) {
        // "* Dialog" stands for the dialog over any page.
        const std::string on = allowed.page;
        const bool anyPage = on.rfind("* ", 0) == 0 && page.size() > on.size() - 1 &&
                             page.compare(page.size() - (on.size() - 1), on.size() - 1, on.substr(1)) == 0;
        if ((page == on || anyPage) && control == allowed.control) return &allowed;
    }
    return nullptr;
}

// Each line names the frame it was told at: two walks of one region tell the same lines at the
// same frames, however loaded the machine.
void SceneCrawler::say(const std::string& line) const {
    if (m_settings.log) m_settings.log("at frame " + std::to_string(framesStepped()) + ": " + line);
}

std::string SceneCrawler::report() const {
    std::ostringstream out;
    out << "Pages and dialogs reached by taps from the home page: " << m_order.size() << "\n";
    out << "Scenes reached: " << m_scenes.size() << "\n";
    out << "Restarts of the client to find the way back: " << m_restarts << "\n";
    out << "Frames stepped: " << framesStepped() << "\n";
    out << "Frames by purpose: " << m_frames.framesReport() << "\n";
    out << "What the walk did: " << m_frames.eventsReport() << "\n\n";
    for (const std::string& key : m_order) {
        const Page& page = m_pages.at(key);
        out << "== " << key << "\n   road: home page";
        for (const Step& step : page.road) out << " > " << step.control << " > " << step.page;
        out << "\n   screenshot: " << shotName(key) << "\n";
        for (const Outcome& outcome : m_outcomes)
            if (outcome.page == key) out << "   " << outcome.control << ": " << outcome.effect << "\n";
    }
    out << "\nControls without an effect: " << m_dead.size() << "\n";
    for (const std::string& dead : m_dead) out << "   " << dead << "\n";
    out << "\nWhere the walk was kept back: " << m_faults.size() << "\n";
    for (const std::string& fault : m_faults) out << "   " << fault << "\n";
    out << "\nPages whose road changed with the world's state, not walked again: " << m_notes.size() << "\n";
    for (const std::string& note : m_notes) out << "   " << note << "\n";
    return out.str();
}

bool SceneCrawler::writeReport(const std::string& path, const std::string& epilogue) const {
    std::ofstream file(path);
    file << report() << epilogue;
    return bool(file);
}

}  // namespace testsupport
