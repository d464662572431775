#pragma once

#include <map>
#include <set>
#include <string>

namespace testsupport {

class UIDriver;

// Waits, as a player waits before a tap or a picture, until the page on screen has settled: its
// spinner and loading page gone, and what it shows standing still. A node that moves on (a list
// sliding in, a page's entrance, a strip gliding to its place) is waited for; one that keeps moving
// for as long as a page is given (a looping effect, a scrolling notice) moves by itself, and is
// remembered for that page so that the next wait on it does not wait for it again.
class SettledPage {
public:
    explicit SettledPage(UIDriver& driver) : m_driver(driver) {}

    // Steps until the page named `page` has settled: the nodes still moving after the most frames a
    // page is given are remembered as moving by themselves. False when its spinner did not go.
    bool await(const std::string& page, int mostFrames = kMostFrames);
    // The paths of the nodes of the page (as SceneCrawlerView's snapshot names them) that move by
    // themselves, as far as the waits on it have seen.
    const std::set<std::string>& movingOnItsOwn(const std::string& page) { return m_moving[page]; }

    // One wait on a page met once, for a picture: what still moves after kOnceFrames frames moves
    // by itself.
    static bool awaitOnce(UIDriver& driver);

    // Frames every node must keep its place for the page to stand still, and the most frames a
    // page is given to stand still once its spinner is gone.
    static constexpr int kStillFrames = 10;
    static constexpr int kMostFrames = 240;
    static constexpr int kOnceFrames = 60;

private:
    UIDriver& m_driver;
    std::map<std::string, std::set<std::string>> m_moving;
};

}  // namespace testsupport
