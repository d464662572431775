#include "LoadingPage.h"

#include "CCBReader/CCBAnimationManager.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "Notification.h"
#include "NotificationHandlers.h"
#include "NotificationIds.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/CCLog.h"
#include "tools/CCBLoading.h"

using namespace engine;

namespace {

const char* const kLayout = "ui_ccb/waitting.ccbi";
const ccColor4B kShade = {0, 0, 0, 50};
const float kTickInterval = 1.0f;

}  // namespace

LoadingPage* LoadingPage::getInstance() {
    static LoadingPage* instance = nullptr;
    if (!instance) {
        LoadingPage* page = new LoadingPage();
        if (!page->init()) {
            page->release();
            return nullptr;
        }
        instance = page;
    }
    return instance;
}

LoadingPage::~LoadingPage() { CC_SAFE_RELEASE(m_pAnimationManager); }

bool LoadingPage::init() {
    if (!CCLayerColor::initWithColor(kShade)) return false;
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    CCNode* root = createNodeFromCCBI(kLayout, this, &m_pAnimationManager);
    if (!root) {
        CCLogError("LoadingPage: %s cannot be read", kLayout);
        return false;
    }
    addChild(root);
    return true;
}

// Nothing under the page reacts while it is shown.
bool LoadingPage::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void LoadingPage::showWithMode(int mode, int seconds) {
    hide();
    m_fRemainingTime = float(seconds);
    m_nMode = mode;
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    if (!getParent() && scene) {
        setScale(getScreenFitScale());
        scene->addChild(this, kZOrder);
    }
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed("start");
    // On the director's own scheduler: the kept page outlives the scenes it was shown on.
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(LoadingPage::onTick), this,
                                                                   kTickInterval, false);
    m_notifications.start();
}

void LoadingPage::onTick(float dt) {
    if (m_nMode == kModeUntilOutcome) return;
    // The ticks come about a second apart, never exactly: the time left keeps its fractions.
    m_fRemainingTime -= dt;
    if (m_fRemainingTime <= 0) hide();
}

NotificationHandlers<LoadingPage> LoadingPage::notifications() {
    return {on<kFullRefreshDone>([](LoadingPage& page) {
        if (page.m_nMode != kModeRefresh) return;
        page.hide();
        Notification::post<kRefreshShown>();
    })};
}

void LoadingPage::hide() {
    if (!getParent()) return;
    removeFromParentAndCleanup(true);
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(LoadingPage::onTick), this);
    m_notifications.stop();
}
