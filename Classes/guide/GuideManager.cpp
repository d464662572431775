#include "GuideManager.h"

#include "AssistantGuideLayer.h"
#include "NotificationHandlers.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "DataManager.h"
#include "GuideConfigTable.h"
#include "GuideLayer.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "TransparentMaskLayer.h"
#include "cocoa/CCInteger.h"
#include "support/CCNotificationCenter.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>

using namespace engine;

namespace {

const char* kSceneEntered = "MSG_SceneEnterTransitionDidFinish";
const int kFirstStoredId = 8;
const int kMainGuideOverId = 61;
const int kPastLastStep = 62;
const int kHiddenWeakGroup = 16;
const int kStrongGuideType = 3;
const int kActivityGuideLevel = 7;
const float kMaskDelay = 0.15f;

bool isOneOf(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Ids whose next step waits for the next scene instead of showing when the server confirms them.
bool showsNextStepAtOnce(int id) { return !isOneOf(id, {11, 13, 18, 25, 35, 36, 44, 61}); }

// Scenes that show their step a moment after entering, behind the mask, once their page has settled.
bool isDelayedScene(const std::string& scene) {
    static const char* const kScenes[] = {"salespage",   "lineuppage",      "strengthenpage", "lootpage",
                                          "taskmappage", "elite_copy_page", "cardequippage",  "plunderpage"};
    return std::find(std::begin(kScenes), std::end(kScenes), scene) != std::end(kScenes);
}

int groupOf(CCInteger* group) { return group ? group->getValue() : 0; }

int roleLevel() { return DataManager::getInstance()->getRoleInfo().level; }

std::string currentSceneName() { return SceneManager::getInstance()->getCurrentSceneName(); }

}  // namespace

void openPageByName(const std::string& sceneName) {
    static const std::map<std::string, int> kPages = {
        {"homepage", kOpenHomePage},           {"taskscene", kOpenTaskPage},
        {"salespage", kOpenSalesPage},         {"lineuppage", kOpenLineupPage},
        {"cardequippage", kOpenCardEquipPage}, {"strengthenpage", kOpenStrengthenPage},
        {"plunderpage", kOpenPlunderPage},     {"lootpage", kOpenLootPage},
        {"beauty_page", kOpenBeautyPage},      {"activitypage", kOpenActivityPage}};
    auto page = kPages.find(sceneName);
    if (page != kPages.end()) Notification::postEmpty(page->second);
}

GuideManager* GuideManager::getInstance() {
    static GuideManager* instance = new GuideManager();
    return instance;
}

GuideManager::GuideManager() { listenForSceneEntries(); }

void GuideManager::listenForSceneEntries() {
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, kSceneEntered);
    centre->addObserver(this, callfuncO_selector(GuideManager::onSceneEntered), kSceneEntered, nullptr);
}

GuideManager::~GuideManager() {
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kSceneEntered);
    CC_SAFE_RELEASE(m_pAssistantLayer);
}

void GuideManager::initWithGuideId(int guideId) {
    if (m_bInitialized) return;
    m_bInitialized = true;
    m_nStoredId = std::max(guideId, kFirstStoredId);
    m_bFinished = false;
    if (const GuideCfg* row = GuideConfigTable::getInstance()->getGuideCfg(m_nStoredId)) {
        const int step = row->is_skip ? row->skip_step : row->step;
        m_nStep = step == 1 ? step : step + 1;
    }
    if (m_nStoredId >= kMainGuideOverId) {
        m_nWeakGroup = kNoWeakGroup;
        m_nStep = kNoStep;
        m_bFinished = true;
    }
}

void GuideManager::setWeakGuideGroups(const std::string& groups) {
    if (!groups.empty()) m_weakGuideText = groups;
}

void GuideManager::setGuideAward(const GuideAwardInfo& award) { m_award = award; }

const GuideCfg* GuideManager::currentRow() const { return GuideConfigTable::getInstance()->getGuideCfgByStep(m_nStep); }

int GuideManager::getCurrentGuideId() const {
    const GuideCfg* row = currentRow();
    return row ? row->id : -1;
}

bool GuideManager::isTaskGuideStep() const { return isOneOf(getCurrentGuideId(), {11, 13, 25, 35, 36}); }

bool GuideManager::isWeakGroupDone(int group) const {
    for (const GuideCfg* row : GuideConfigTable::getInstance()->getGuideCfgsByGroup(group)) {
        if (!row->is_submit) continue;
        char pair[32];
        std::snprintf(pair, sizeof pair, "%d,%d", row->id, row->group);
        if (m_weakGuideText.find(pair) == std::string::npos) return false;
    }
    return true;
}

void GuideManager::rememberAssistant(AssistantGuideLayer* layer) {
    CC_SAFE_RETAIN(layer);
    CC_SAFE_RELEASE(m_pAssistantLayer);
    m_pAssistantLayer = layer;
}

void GuideManager::showGuide() {
    removeGuideLayer();
    const GuideCfg* row = currentRow();
    if (!row || roleLevel() < row->open_level) return;
    if (currentSceneName() == row->scene) {
        if (row->guide_type == kStrongGuideType) {
            m_pGuideLayer = GuideLayer::create();
            if (m_pGuideLayer) m_pGuideLayer->showStep(m_nStep);
        } else {
            AssistantGuideLayer* layer = AssistantGuideLayer::create();
            rememberAssistant(layer);
            if (layer) layer->showGuideStep(m_nStep);
        }
    } else if (row->is_change) {
        openPageByName(row->scene);
    }
}

void GuideManager::removeGuideLayer() {
    if (!m_pGuideLayer) return;
    GuideLayer* layer = m_pGuideLayer;
    m_pGuideLayer = nullptr;
    layer->removeLayer();
}

void GuideManager::onSceneEntered(CCObject*) {
    const GuideCfg* row = currentRow();
    if (!row) return;
    const std::string scene = currentSceneName();
    if (isDelayedScene(scene)) {
        TransparentMaskLayer::getInstance()->show();
        CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(GuideManager::onMaskDelayOver),
                                                                       this, kMaskDelay, 0, 0, false);
    } else if (scene == "beauty_page" || scene == "taskscene") {
        showGuide();
    } else if (scene == "activitypage") {
        if (roleLevel() >= kActivityGuideLevel) showGuide();
    } else if (scene == "homepage") {
        if (row->scene == "homepage") {
            showGuide();
        } else if (row->is_change) {
            openPageByName(row->scene);
        }
    }
}

void GuideManager::onMaskDelayOver(float) {
    TransparentMaskLayer::getInstance()->hide();
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(GuideManager::onMaskDelayOver),
                                                                     this);
    showGuide();
}

NotificationHandlers<GuideManager> GuideManager::notifications() {
    return {on<kGuideStepConfirmed>(&GuideManager::onGuideStepConfirmed),
            on<kGuideProgress>(&GuideManager::onGuideProgress), on<kReshowGuide>(&GuideManager::hearReshowGuide),
            on<kStartWeakGuide>(&GuideManager::onStartWeakGuide)};
}

void GuideManager::onGuideStepConfirmed() { onStepConfirmed(); }

void GuideManager::onGuideProgress(engine::CCInteger* first) { onGuideAction(groupOf(first)); }

void GuideManager::hearReshowGuide() { onReshowGuide(); }

void GuideManager::onStartWeakGuide(engine::CCInteger* first) { startWeakGuide(groupOf(first)); }

void GuideManager::advanceStep() {
    ++m_nStep;
    if (m_nStep == kPastLastStep) {
        m_nStep = kNoStep;
        m_bFinished = true;
    }
}

void GuideManager::finishWhenPastMainGuide() {
    if (getCurrentGuideId() >= kMainGuideOverId) m_bFinished = true;
}

void GuideManager::endWeakGroupAtItsLastStep() {
    if (m_nWeakGroup == kNoWeakGroup) return;
    const CCPoint range = GuideConfigTable::getInstance()->getStepRange(m_nWeakGroup);
    if (m_nStep >= int(range.y)) {
        m_nWeakGroup = kNoWeakGroup;
        m_nStep = kNoStep;
    }
}

void GuideManager::onStepConfirmed() {
    removeGuideLayer();
    const bool showAtOnce = showsNextStepAtOnce(getCurrentGuideId());
    advanceStep();
    if (showAtOnce) showGuide();
    endWeakGroupAtItsLastStep();
    finishWhenPastMainGuide();
}

void GuideManager::onGuideAction(int group) {
    removeGuideLayer();
    if (m_bFinished) {
        if (group == 0 || group != m_nWeakGroup) return;
        const CCPoint range = GuideConfigTable::getInstance()->getStepRange(group);
        if (int(range.x) > m_nStep || m_nStep >= int(range.y)) return;
    }
    advanceStep();
    finishWhenPastMainGuide();
    showGuide();
    if (m_nWeakGroup != kHiddenWeakGroup) endWeakGroupAtItsLastStep();
}

void GuideManager::onReshowGuide() {
    if (m_bFinished || isOneOf(getCurrentGuideId(), {12, 37})) return;
    showGuide();
}

void GuideManager::startWeakGuide(int group) {
    if (isWeakGroupDone(group)) {
        m_nWeakGroup = kNoWeakGroup;
        m_nStep = kNoStep;
        return;
    }
    m_nWeakGroup = group;
    m_nStep = int(GuideConfigTable::getInstance()->getStepRange(group).x);
    if (group != kHiddenWeakGroup) showGuide();
}
