#include "SettledPage.h"

#include "SceneCrawlerView.h"
#include "UIDriver.h"

#include <map>
#include <utility>

namespace testsupport {

namespace {

// Frames the spinner of a request is given to go.
const int kWaitingFrames = 900;
// A node still moving in the last frames of the wait moves by itself.
const int kMovingOnFrames = 60;

}  // namespace

bool SettledPage::await(const std::string& page, int mostFrames) {
    if (!m_driver.stepUntil([&] { return !SceneCrawlerView::isWaiting(m_driver.runningScene()); },
                            "the page without its spinner", kWaitingFrames))
        return false;
    std::set<std::string>& moving = m_moving[page];
    SceneCrawlerView::Places last = SceneCrawlerView::places(m_driver.runningScene());
    // The frame each node moved in last, by its path.
    std::map<std::string, int> lastMoved;
    int frame = 0;
    int still = 0;
    const bool settled = m_driver.stepUntil(
        [&] {
            SceneCrawlerView::Places now = SceneCrawlerView::places(m_driver.runningScene());
            ++frame;
            bool moved = false;
            for (const auto& [node, place] : now) {
                auto before = last.find(node);
                if (before == last.end() || before->second == place) continue;
                const std::string path = SceneCrawlerView::pathOf(node);
                if (moving.count(path)) continue;
                moved = true;
                lastMoved[path] = frame;
            }
            still = moved ? 0 : still + 1;
            last = std::move(now);
            return still >= kStillFrames;
        },
        "the page standing still", mostFrames);
    if (!settled)
        for (const auto& [path, at] : lastMoved)
            if (frame - at < kMovingOnFrames) moving.insert(path);
    return true;
}

bool SettledPage::awaitOnce(UIDriver& driver) {
    SettledPage page(driver);
    return page.await("", kOnceFrames);
}

}  // namespace testsupport
