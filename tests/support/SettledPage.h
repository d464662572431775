#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class CCNode;
class CCScene;
}  // namespace engine

namespace testsupport {

class UIDriver;

// How the waits see the client and step it: the running scene, and a step of frames until a
// condition holds (as UIDriver::stepUntil).
struct PageFrames {
    std::function<engine::CCScene*()> scene;
    std::function<bool(const std::function<bool()>& condition, const std::string& awaited, int maxFrames)> stepUntil;
};

// Waits, as a player waits before a tap or a picture, until the page on screen has settled: its
// spinner and loading page gone, and what it shows standing still. A node that moves on (a list
// sliding in, a page's entrance, a strip gliding to its place) is waited for; one that keeps moving
// for as long as a page is given (a looping effect, a scrolling notice) moves by itself, and is
// remembered for that page so that the next wait on it does not wait for it again. What moves by
// itself on the bottom menu, which the scene manager lays over every page (its badge's hop, its
// scrolling notice), is remembered for every page.
class SettledPage {
public:
    explicit SettledPage(UIDriver& driver);
    explicit SettledPage(PageFrames frames) : m_frames(std::move(frames)) {}

    // Steps until the page named `page` has settled: the nodes still moving after the most frames a
    // page is given are remembered as moving by themselves. When given, `steady` is asked once a
    // frame whether what else the caller watches stood since the last frame, and the page stands
    // still only while it does; the frames it does not are not counted against the page. False
    // when its spinner did not go.
    bool await(const std::string& page, int mostFrames = kMostFrames, const std::function<bool()>& steady = {});
    // The paths of the nodes of the page on screen (as SceneCrawlerView's snapshot names them) that
    // move by themselves, as far as the waits have seen.
    std::set<std::string> movingOnItsOwn(const std::string& page) const;
    // The page is shown over the other (a dialog over its page), whose nodes stay where they are
    // among the scene's: what moves by itself on the other moves by itself on it too.
    void shownOver(const std::string& page, const std::string& under) { m_under[page] = under; }

    // One wait on a page met once, for a picture: what still moves after kOnceFrames frames moves
    // by itself.
    static bool awaitOnce(UIDriver& driver);

    // Frames every node must keep its place for the page to stand still, and the most frames a
    // page is given to stand still once its spinner is gone.
    static constexpr int kStillFrames = 10;
    static constexpr int kMostFrames = 240;
    static constexpr int kOnceFrames = 60;

private:
    // What a node is remembered by: its path under the bottom menu, marked as such, when it is on
    // the menu; else its path in the scene.
    static std::string keyOf(engine::CCNode* node);
    bool movesByItself(const std::string& page, const std::string& key) const;
    // The page, and the page it is shown over when it is.
    std::vector<std::string> pagesOf(const std::string& page) const;

    PageFrames m_frames;
    std::map<std::string, std::set<std::string>> m_moving;
    std::map<std::string, std::string> m_under;
    std::set<std::string> m_movingOnTheMenu;
};

}  // namespace testsupport
