#include "tools/CCCustomUtils.h"

#include <cstdlib>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/ios/CCEGLView.h"
#include "sprite_nodes/CCPlistInfoCache.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "support/CCNotificationCenter.h"
#include "textures/CCTextureCache.h"
#include "tools/CCCustomUIEffectDelegate.h"

using namespace engine;

namespace {

CCCustomUtils* s_sharedCustomUtils = nullptr;

// The frames a sheet defines and the references its texture has in the texture cache.
struct SheetUse {
    int frames;
    int textureRefs;
};

SheetUse sheetUse(const std::string& plist) {
    CCPlistInfoCache* info = CCPlistInfoCache::sharedPlistInfoCache();
    return SheetUse{info->getFrameCount(plist.c_str()), static_cast<int>(info->getTextureRetainCount(plist.c_str()))};
}

// The cache holds one reference and each cached frame one more: nothing else uses the texture.
bool onlyFramesUseTexture(const SheetUse& use) {
    return use.textureRefs >= 2 && use.frames >= 1 && use.frames >= use.textureRefs - 1;
}

void removeFrames(const std::string& plist) {
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(plist.c_str());
}

CCScheduler* scheduler() { return CCDirector::sharedDirector()->getScheduler(); }

}  // namespace

CCCustomUtils::CCCustomUtils()
    : m_pUIEffectDelegate(nullptr),
      m_pPendingPlists(nullptr),
      m_pRetryPlists(nullptr),
      m_pTrackedPlists(nullptr),
      m_bObservingClicks(false) {}

CCCustomUtils::~CCCustomUtils() {
    delete m_pPendingPlists;
    delete m_pRetryPlists;
    delete m_pTrackedPlists;
}

CCCustomUtils* CCCustomUtils::sharedCustomUtils() {
    if (!s_sharedCustomUtils) {
        s_sharedCustomUtils = new CCCustomUtils();
        std::atexit(&CCCustomUtils::destroy);
    }
    return s_sharedCustomUtils;
}

void CCCustomUtils::destroy() { CC_SAFE_RELEASE_NULL(s_sharedCustomUtils); }

float CCCustomUtils::getScreenFitScale() {
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    const CCSize& frame = view->getFrameSize();
    const CCRect& viewPort = view->getViewPortRect();
    if (viewPort.size.width > frame.width) {
        return frame.width / viewPort.size.width;
    }
    return frame.height / viewPort.size.height;
}

void CCCustomUtils::addResidentTexture(const char* textureFile) {
    CCPlistInfoCache::sharedPlistInfoCache()->excludeTexture(textureFile);
}

void CCCustomUtils::setUIEffectDelegate(CCCustomUIEffectDelegate* delegate) {
    m_pUIEffectDelegate = delegate;
    if (!m_bObservingClicks) {
        CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(CCCustomUtils::onMenuItemClicked), kCCMenuItemClickedNotification, nullptr);
        m_bObservingClicks = true;
    }
}

void CCCustomUtils::onMenuItemClicked(CCObject*) {
    if (m_pUIEffectDelegate) {
        m_pUIEffectDelegate->playUIEffect();
    }
}

void CCCustomUtils::removeSpriteFramesFromFileLater(const char* plist) {
    if (!plist || !*plist) {
        return;
    }
    // Scheduled with every sheet, not only the first of a batch: a director that ended with sheets
    // pending dropped the check with its scheduler, and the running one gets it anew (on the
    // scheduler it is on already this changes nothing).
    float frame = static_cast<float>(CCDirector::sharedDirector()->getAnimationInterval());
    scheduler()->scheduleSelector(schedule_selector(CCCustomUtils::checkPendingPlists), this, frame, false);
    if (!m_pPendingPlists) {
        m_pPendingPlists = new PlistSet();
    }
    m_pPendingPlists->insert(plist);
}

void CCCustomUtils::checkPendingPlists(float) {
    scheduler()->unscheduleSelector(schedule_selector(CCCustomUtils::checkPendingPlists), this);
    if (!m_pPendingPlists) {
        return;
    }
    for (const std::string& plist : *m_pPendingPlists) {
        SheetUse use = sheetUse(plist);
        if (use.frames == 0) {
            continue;
        }
        if (use.frames < use.textureRefs - 1) {
            if (!m_pRetryPlists) {
                m_pRetryPlists = new PlistSet();
            }
            m_pRetryPlists->insert(plist);
        } else if (use.textureRefs >= 2) {
            removeFrames(plist);
        }
    }
    delete m_pPendingPlists;
    m_pPendingPlists = nullptr;
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    if (m_pRetryPlists && !m_pRetryPlists->empty()) {
        float interval = CCDirector::sharedDirector()->getDeltaTime() * 2;
        scheduler()->scheduleSelector(schedule_selector(CCCustomUtils::retryPlists), this, interval, false);
    }
}

void CCCustomUtils::retryPlists(float) {
    scheduler()->unscheduleSelector(schedule_selector(CCCustomUtils::retryPlists), this);
    if (!m_pRetryPlists) {
        return;
    }
    for (const std::string& plist : *m_pRetryPlists) {
        if (onlyFramesUseTexture(sheetUse(plist))) {
            removeFrames(plist);
        }
    }
    delete m_pRetryPlists;
    m_pRetryPlists = nullptr;
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
}

void CCCustomUtils::trackPlist(const char* plist) {
    if (!plist || !CCPlistInfoCache::sharedPlistInfoCache()->loadPlistInfo(plist)) {
        return;
    }
    if (!m_pTrackedPlists) {
        m_pTrackedPlists = new PlistSet();
    }
    m_pTrackedPlists->insert(plist);
}

void CCCustomUtils::trackPlists(const PlistSet& plists) {
    for (const std::string& plist : plists) {
        trackPlist(plist.c_str());
    }
}

void CCCustomUtils::unloadTrackedPlists() {
    if (!m_pTrackedPlists) {
        return;
    }
    for (const std::string& plist : *m_pTrackedPlists) {
        if (onlyFramesUseTexture(sheetUse(plist))) {
            removeFrames(plist);
        }
    }
}

void CCCustomUtils::scheduleUnloadTrackedPlists() {
    scheduler()->scheduleSelector(schedule_selector(CCCustomUtils::unloadScheduled), this, 0, false);
}

void CCCustomUtils::unloadScheduled(float) {
    scheduler()->unscheduleSelector(schedule_selector(CCCustomUtils::unloadScheduled), this);
    unloadTrackedPlists();
    CCDirector::sharedDirector()->purgeCachedData();
}
