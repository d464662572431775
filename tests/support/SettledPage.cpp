#include "SettledPage.h"

#include "SceneCrawlerView.h"
#include "SceneManager.h"
#include "UIDriver.h"
#include "base_nodes/CCNode.h"
#include "cocoa/CCArray.h"
#include "layers_scenes_transitions_nodes/CCScene.h"

#include <map>
#include <utility>

using namespace engine;

namespace testsupport {

namespace {

// Frames the spinner of a request is given to go.
const int kWaitingFrames = 900;
// A node still moving in the last frames of the wait moves by itself.
const int kMovingOnFrames = 60;
// How a key of SettledPage::keyOf starts for a node on the bottom menu.
const std::string kOnTheMenu = "bottom menu";

CCNode* bottomMenuOf(CCScene* scene) {
    CCNode* layer = scene ? scene->getChildByTag(SceneManager::kMainLayerTag) : nullptr;
    return layer ? layer->getChildByTag(SceneManager::kMainMenuTag) : nullptr;
}

bool isBottomMenu(CCNode* node) {
    CCNode* layer = node->getParent();
    return node->getTag() == SceneManager::kMainMenuTag && layer && layer->getTag() == SceneManager::kMainLayerTag &&
           dynamic_cast<CCScene*>(layer->getParent());
}

// Adds the scene paths of the nodes under `node` (at `path`) whose keys under the menu (`key`)
// are among `keys`.
void pathsUnder(CCNode* node, const std::string& path, const std::string& key, const std::set<std::string>& keys,
                std::set<std::string>& paths) {
    if (keys.count(key)) paths.insert(path);
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        const std::string index = "/" + std::to_string(i);
        pathsUnder(static_cast<CCNode*>(children->objectAtIndex(i)), path + index, key + index, keys, paths);
    }
}

}  // namespace

SettledPage::SettledPage(UIDriver& driver)
    : m_frames{[&driver] { return driver.runningScene(); },
               [&driver](const std::function<bool()>& condition, const std::string& awaited, int maxFrames) {
                   return driver.stepUntil(condition, awaited, maxFrames);
               }} {}

std::string SettledPage::keyOf(CCNode* node) {
    std::string below;
    for (CCNode* at = node; at->getParent(); at = at->getParent()) {
        if (isBottomMenu(at)) return kOnTheMenu + below;
        below = "/" + std::to_string(at->getParent()->getChildren()->indexOfObject(at)) + below;
    }
    return below;
}

std::vector<std::string> SettledPage::pagesOf(const std::string& page) const {
    auto under = m_under.find(page);
    if (under == m_under.end()) return {page};
    return {page, under->second};
}

bool SettledPage::movesByItself(const std::string& page, const std::string& key) const {
    if (m_movingOnTheMenu.count(key)) return true;
    for (const std::string& on : pagesOf(page))
        if (auto known = m_moving.find(on); known != m_moving.end() && known->second.count(key)) return true;
    return false;
}

bool SettledPage::await(const std::string& page, int mostFrames, const std::function<bool()>& steady) {
    if (!m_frames.stepUntil([&] { return !SceneCrawlerView::isWaiting(m_frames.scene()); },
                            "the page without its spinner", kWaitingFrames))
        return false;
    SceneCrawlerView::Places last = SceneCrawlerView::places(m_frames.scene());
    // The frame each node moved in last, by its key.
    std::map<std::string, int> lastMoved;
    // The frames the page was given so far, counted from the last frame `steady` did not hold.
    int frame = 0;
    int still = 0;
    const bool settled = m_frames.stepUntil(
        [&] {
            SceneCrawlerView::Places now = SceneCrawlerView::places(m_frames.scene());
            ++frame;
            bool moved = false;
            for (const auto& [node, place] : now) {
                auto before = last.find(node);
                if (before == last.end() || before->second == place) continue;
                const std::string key = keyOf(node);
                if (movesByItself(page, key)) continue;
                moved = true;
                lastMoved[key] = frame;
            }
            last = std::move(now);
            if (steady && !steady()) {
                frame = still = 0;
                lastMoved.clear();
                return false;
            }
            still = moved ? 0 : still + 1;
            return still >= kStillFrames || frame >= mostFrames;
        },
        "the page standing still", kWaitingFrames + mostFrames);
    if (settled && still < kStillFrames)
        for (const auto& [key, at] : lastMoved)
            if (frame - at < kMovingOnFrames)
                (key.rfind(kOnTheMenu, 0) == 0 ? m_movingOnTheMenu : m_moving[page]).insert(key);
    return true;
}

std::set<std::string> SettledPage::movingOnItsOwn(const std::string& page) const {
    std::set<std::string> paths;
    for (const std::string& on : pagesOf(page))
        if (auto known = m_moving.find(on); known != m_moving.end())
            paths.insert(known->second.begin(), known->second.end());
    if (CCNode* menu = bottomMenuOf(m_frames.scene()); menu && !m_movingOnTheMenu.empty())
        pathsUnder(menu, SceneCrawlerView::pathOf(menu), kOnTheMenu, m_movingOnTheMenu, paths);
    return paths;
}

bool SettledPage::awaitOnce(UIDriver& driver) {
    SettledPage page(driver);
    return page.await("", kOnceFrames);
}

}  // namespace testsupport
