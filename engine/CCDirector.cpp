#include "CCDirector.h"

#include <cstdio>
#include <string>
#include <typeinfo>

#include "CCConfiguration.h"
#include "CCDisplayLinkDirector.h"
#include "CCScheduler.h"
#include "CCStatsGlyphImage.h"
#include "actions/CCActionManager.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCAutoreleasePool.h"
#include "draw_nodes/CCDrawingPrimitives.h"
#include "kmath/kmath.h"
#include "keypad_dispatcher/CCKeypadDispatcher.h"
#include "label_nodes/CCLabelAtlas.h"
#include "label_nodes/CCLabelBMFont.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"
#include "platform/CCTime.h"
#include "platform/ios/CCAccelerometer.h"
#include "shaders/CCShaderCache.h"
#include "shaders/ccGLStateCache.h"
#include "sprite_nodes/CCAnimationCache.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "support/CCNotificationCenter.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"
#include "platform/ios/CCEGLView.h"
#include "platform/ios/CCUserDefault.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

namespace engine {

unsigned int g_uNumberOfDraws = 0;

namespace {

CCDisplayLinkDirector* s_sharedDirector = nullptr;

template <class T>
void retainAndReplace(T*& field, T* value) {
    if (value == field) {
        return;
    }
    CC_SAFE_RETAIN(value);
    CC_SAFE_RELEASE(field);
    field = value;
}

}  // namespace

CCDirector* CCDirector::sharedDirector() {
    if (!s_sharedDirector) {
        s_sharedDirector = new CCDisplayLinkDirector();
        s_sharedDirector->init();
    }
    return s_sharedDirector;
}

CCDirector::CCDirector()
    : m_pScheduler(nullptr),
      m_pActionManager(nullptr),
      m_pTouchDispatcher(nullptr),
      m_pKeypadDispatcher(nullptr),
      m_pAccelerometer(nullptr),
      m_fDeltaTime(0.0f),
      m_bPurgeDirecotorInNextLoop(false),
      m_pobOpenGLView(nullptr),
      m_dAnimationInterval(0.0),
      m_dOldAnimationInterval(0.0),
      m_bPaused(false),
      m_uTotalFrames(0),
      m_pRunningScene(nullptr),
      m_pNextScene(nullptr),
      m_bSendCleanupToScene(false),
      m_pobScenesStack(nullptr),
      m_pLastUpdate(nullptr),
      m_bNextDeltaTimeZero(false),
      m_eProjection(kCCDirectorProjectionDefault),
      m_fContentScaleFactor(1.0f),
      m_pNotificationNode(nullptr),
      m_pProjectionDelegate(nullptr),
      m_bDisplayStats(false),
      m_fAccumDt(0.0f),
      m_fFrameRate(0.0f),
      m_uFrames(0),
      m_fSecondsPerFrame(0.0f),
      m_pFPSLabel(nullptr),
      m_pSPFLabel(nullptr),
      m_pDrawsLabel(nullptr),
      m_pszFPS{} {}

bool CCDirector::init() {
    setDefaultValues();

    m_pRunningScene = nullptr;
    m_pNextScene = nullptr;
    m_pNotificationNode = nullptr;
    m_pobScenesStack = new CCArray();
    m_pobScenesStack->initWithCapacity(1);
    m_pProjectionDelegate = nullptr;
    m_fAccumDt = 0.0f;
    m_fFrameRate = 0.0f;
    m_pFPSLabel = m_pSPFLabel = m_pDrawsLabel = nullptr;
    m_bPaused = false;
    m_uTotalFrames = m_uFrames = 0;
    m_pLastUpdate = new cc_timeval();
    m_bPurgeDirecotorInNextLoop = false;
    m_obWinSizeInPoints = CCSizeZero;
    m_pobOpenGLView = nullptr;
    m_fContentScaleFactor = 1.0f;

    m_pScheduler = new CCScheduler();
    m_pActionManager = new CCActionManager();
    m_pScheduler->scheduleUpdateForTarget(m_pActionManager, kCCPrioritySystem, false);
    m_pTouchDispatcher = new CCTouchDispatcher();
    m_pTouchDispatcher->init();
    m_pKeypadDispatcher = new CCKeypadDispatcher();
    m_pAccelerometer = new CCAccelerometer();

    CCPoolManager::sharedPoolManager()->push();
    return true;
}

CCDirector::~CCDirector() {
    // What the pool still holds may reach the scheduler or the running scene as it goes: the pool
    // is drained while they are there.
    CCPoolManager::sharedPoolManager()->pop();
    releaseStatsLabels();
    CC_SAFE_RELEASE(m_pRunningScene);
    CC_SAFE_RELEASE(m_pNotificationNode);
    CC_SAFE_RELEASE(m_pobScenesStack);
    CC_SAFE_RELEASE(m_pScheduler);
    CC_SAFE_RELEASE(m_pActionManager);
    CC_SAFE_RELEASE(m_pTouchDispatcher);
    CC_SAFE_RELEASE(m_pKeypadDispatcher);
    delete m_pAccelerometer;

    CCPoolManager::purgePoolManager();

    delete m_pLastUpdate;
    s_sharedDirector = nullptr;
}

unsigned int CCDirector::getClassTypeInfo() {
    static const unsigned int id = TypeInfo::classIdOf(typeid(CCDirector));
    return id;
}

void CCDirector::setDefaultValues() {
    CCConfiguration* conf = CCConfiguration::sharedConfiguration();
    double fps = conf->getNumber("engine.fps", 60);
    m_dOldAnimationInterval = m_dAnimationInterval = 1.0 / fps;
    m_bDisplayStats = conf->getBool("engine.display_fps", false);

    const std::string projection = conf->getCString("engine.gl.projection", "3d");
    if (projection == "3d") {
        m_eProjection = kCCDirectorProjection3D;
    } else if (projection == "2d") {
        m_eProjection = kCCDirectorProjection2D;
    } else if (projection == "custom") {
        m_eProjection = kCCDirectorProjectionCustom;
    }

    const std::string pngFormat = conf->getCString("engine.texture.pixel_format_for_png", "rgba8888");
    if (pngFormat == "rgba8888") {
        CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA8888);
    } else if (pngFormat == "rgba4444") {
        CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA4444);
    } else if (pngFormat == "rgba5551") {
        CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGB5A1);
    }
    CCTexture2D::PVRImagesHavePremultipliedAlpha(conf->getBool("engine.texture.pvrv2_has_alpha_premultiplied", false));
}

CCScheduler* CCDirector::getScheduler() { return m_pScheduler; }
void CCDirector::setScheduler(CCScheduler* scheduler) { retainAndReplace(m_pScheduler, scheduler); }
CCActionManager* CCDirector::getActionManager() { return m_pActionManager; }

void CCDirector::setActionManager(CCActionManager* actionManager) { retainAndReplace(m_pActionManager, actionManager); }

CCTouchDispatcher* CCDirector::getTouchDispatcher() { return m_pTouchDispatcher; }

void CCDirector::setTouchDispatcher(CCTouchDispatcher* touchDispatcher) {
    retainAndReplace(m_pTouchDispatcher, touchDispatcher);
}

CCKeypadDispatcher* CCDirector::getKeypadDispatcher() { return m_pKeypadDispatcher; }

void CCDirector::setKeypadDispatcher(CCKeypadDispatcher* keypadDispatcher) {
    CC_SAFE_RETAIN(keypadDispatcher);
    CC_SAFE_RELEASE(m_pKeypadDispatcher);
    m_pKeypadDispatcher = keypadDispatcher;
}

CCAccelerometer* CCDirector::getAccelerometer() { return m_pAccelerometer; }

void CCDirector::setAccelerometer(CCAccelerometer* accelerometer) {
    if (m_pAccelerometer != accelerometer) {
        delete m_pAccelerometer;
        m_pAccelerometer = accelerometer;
    }
}

float CCDirector::getDeltaTime() { return m_fDeltaTime; }

unsigned int CCDirector::getSceneStackCount() const { return m_pobScenesStack->count(); }

void CCDirector::setOpenGLView(CCEGLView* openGLView) {
    if (m_pobOpenGLView == openGLView) {
        return;
    }
    CCConfiguration::sharedConfiguration()->gatherGPUInfo();
    // The GL view is the process-wide instance of CCEGLView::sharedOpenGLView; it is not
    // deleted when replaced.
    m_pobOpenGLView = openGLView;
    m_obWinSizeInPoints = m_pobOpenGLView->getDesignResolutionSize();
    createStatsLabel();
    setGLDefaultValues();
    m_pobOpenGLView->setTouchDelegate(m_pTouchDispatcher);
    m_pTouchDispatcher->setDispatchEvents(true);
}

void CCDirector::setWinSizeInPoints(const CCSize& size) {
    m_obWinSizeInPoints = size;
    // Only the director's own view has the GL context the labels' textures need.
    if (m_pobOpenGLView) {
        createStatsLabel();
    }
}

void CCDirector::releaseStatsLabels() {
    CC_SAFE_RELEASE_NULL(m_pFPSLabel);
    CC_SAFE_RELEASE_NULL(m_pSPFLabel);
    CC_SAFE_RELEASE_NULL(m_pDrawsLabel);
}

void CCDirector::createStatsLabel() {
    if (m_pFPSLabel && m_pSPFLabel) {
        releaseStatsLabels();
        CCTextureCache::sharedTextureCache()->removeTextureForKey("cc_fps_images");
        CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    }
    const CCTexture2DPixelFormat savedFormat = CCTexture2D::defaultAlphaPixelFormat();
    CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA4444);

    CCImage* image = new CCImage();
    if (image->initWithImageData(const_cast<unsigned char*>(kStatsGlyphImage), int(kStatsGlyphImageLength))) {
        CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addUIImage(image, "cc_fps_images");
        const float factor = m_pobOpenGLView ? m_pobOpenGLView->getDesignResolutionSize().height / 320.0f : 1.0f;
        const CCPoint origin = m_pobOpenGLView ? m_pobOpenGLView->getVisibleOrigin() : CCPointZero;
        CCLabelAtlas** labels[] = {&m_pFPSLabel, &m_pSPFLabel, &m_pDrawsLabel};
        const char* texts[] = {"00.0", "0.000", "000"};
        const float heights[] = {0.0f, 17.0f, 34.0f};
        for (int i = 0; i < 3; ++i) {
            CCLabelAtlas* label = new CCLabelAtlas();
            label->setIgnoreContentScaleFactor(true);
            label->initWithString(texts[i], texture, 12, 32, '.');
            label->setScale(factor);
            label->setPosition(CCPoint(origin.x, origin.y + heights[i] * factor));
            *labels[i] = label;
        }
    }
    image->release();
    CCTexture2D::setDefaultAlphaPixelFormat(savedFormat);
}

void CCDirector::showStats() {
    m_uFrames++;
    m_fAccumDt += m_fDeltaTime;
    if (m_bDisplayStats && m_pFPSLabel && m_pSPFLabel && m_pDrawsLabel) {
        if (m_fAccumDt > 0.5f) {
            std::snprintf(m_pszFPS, sizeof(m_pszFPS), "%.3f", m_fSecondsPerFrame);
            m_pSPFLabel->setString(m_pszFPS);
            m_fFrameRate = m_uFrames / m_fAccumDt;
            m_uFrames = 0;
            m_fAccumDt = 0;
            std::snprintf(m_pszFPS, sizeof(m_pszFPS), "%.1f", m_fFrameRate);
            m_pFPSLabel->setString(m_pszFPS);
            std::snprintf(m_pszFPS, sizeof(m_pszFPS), "%4u", g_uNumberOfDraws);
            m_pDrawsLabel->setString(m_pszFPS);
        }
        m_pDrawsLabel->visit();
        m_pFPSLabel->visit();
        m_pSPFLabel->visit();
    }
    g_uNumberOfDraws = 0;
}

void CCDirector::setNotificationNode(CCNode* node) { retainAndReplace(m_pNotificationNode, node); }

void CCDirector::setGLDefaultValues() {
    ccGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    setDepthTest(false);
    setProjection(m_eProjection);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
}

void CCDirector::setDepthTest(bool on) {
    if (on) {
        glClearDepthf(1.0f);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

void CCDirector::setViewport() {
    if (m_pobOpenGLView) {
        m_pobOpenGLView->setViewPortInPoints(0, 0, m_obWinSizeInPoints.width, m_obWinSizeInPoints.height);
    }
}

void CCDirector::setProjection(ccDirectorProjection projection) {
    const CCSize size = m_obWinSizeInPoints;
    setViewport();

    switch (projection) {
        case kCCDirectorProjection2D: {
            kmGLMatrixMode(KM_GL_PROJECTION);
            kmGLLoadIdentity();
            kmMat4 ortho;
            kmMat4OrthographicProjection(&ortho, 0, size.width, 0, size.height, -1024, 1024);
            kmGLMultMatrix(&ortho);
            kmGLMatrixMode(KM_GL_MODELVIEW);
            kmGLLoadIdentity();
            break;
        }
        case kCCDirectorProjection3D: {
            float zeye = size.height / 1.1566f;
            kmMat4 perspective;
            kmGLMatrixMode(KM_GL_PROJECTION);
            kmGLLoadIdentity();
            kmMat4PerspectiveProjection(&perspective, 60, size.width / size.height, 0.1f, zeye * 2);
            kmGLMultMatrix(&perspective);

            kmVec3 eye, center, up;
            kmVec3Fill(&eye, size.width / 2, size.height / 2, zeye);
            kmVec3Fill(&center, size.width / 2, size.height / 2, 0.0f);
            kmVec3Fill(&up, 0.0f, 1.0f, 0.0f);
            kmMat4 lookAt;
            kmMat4LookAt(&lookAt, &eye, &center, &up);
            kmGLMatrixMode(KM_GL_MODELVIEW);
            kmGLLoadIdentity();
            kmGLMultMatrix(&lookAt);
            break;
        }
        case kCCDirectorProjectionCustom:
            if (m_pProjectionDelegate) {
                m_pProjectionDelegate->updateProjection();
            }
            break;
    }
    m_eProjection = projection;
}

CCSize CCDirector::getWinSize() const { return m_obWinSizeInPoints; }

CCSize CCDirector::getWinSizeInPixels() const {
    return CCSize(m_obWinSizeInPoints.width * m_fContentScaleFactor,
                  m_obWinSizeInPoints.height * m_fContentScaleFactor);
}

CCPoint CCDirector::convertToGL(const CCPoint& point) {
    kmMat4 projection, modelview, transform, inverse;
    kmGLGetMatrix(KM_GL_PROJECTION, &projection);
    kmGLGetMatrix(KM_GL_MODELVIEW, &modelview);
    kmMat4Multiply(&transform, &projection, &modelview);
    kmMat4Inverse(&inverse, &transform);

    float z = transform.mat[14] / transform.mat[15];
    const CCSize& design = m_pobOpenGLView->getDesignResolutionSize();
    kmVec3 clip = {2.0f * point.x / design.width - 1.0f, 1.0f - 2.0f * point.y / design.height, z};
    kmVec3 glPoint;
    kmVec3Transform(&glPoint, &clip, &inverse);
    return CCPoint(glPoint.x, glPoint.y);
}

void CCDirector::runWithScene(CCScene* scene) {
    pushScene(scene);
    startAnimation();
}

void CCDirector::pushScene(CCScene* scene) {
    m_bSendCleanupToScene = false;
    m_pobScenesStack->addObject(scene);
    m_pNextScene = scene;
}

void CCDirector::replaceScene(CCScene* scene) {
    unsigned int index = m_pobScenesStack->count();
    m_bSendCleanupToScene = true;
    m_pobScenesStack->replaceObjectAtIndex(index - 1, scene);
    m_pNextScene = scene;
}

void CCDirector::popScene() {
    m_pobScenesStack->removeLastObject();
    unsigned int count = m_pobScenesStack->count();
    if (count == 0) {
        end();
        return;
    }
    m_bSendCleanupToScene = true;
    m_pNextScene = static_cast<CCScene*>(m_pobScenesStack->objectAtIndex(count - 1));
}

void CCDirector::popToRootScene() { popToSceneStackLevel(1); }

void CCDirector::popToSceneStackLevel(int level) {
    if (level == 0) {
        end();
        return;
    }
    int count = static_cast<int>(m_pobScenesStack->count());
    if (level >= count) {
        return;
    }
    while (count > level) {
        CCScene* current = static_cast<CCScene*>(m_pobScenesStack->lastObject());
        if (current->isRunning()) {
            current->onExitTransitionDidStart();
            current->onExit();
        }
        current->cleanup();
        m_pobScenesStack->removeLastObject();
        --count;
    }
    m_pNextScene = static_cast<CCScene*>(m_pobScenesStack->lastObject());
    m_bSendCleanupToScene = false;
}

void CCDirector::end() { m_bPurgeDirecotorInNextLoop = true; }

void CCDirector::pause() {
    if (m_bPaused) {
        return;
    }
    m_dOldAnimationInterval = m_dAnimationInterval;
    setAnimationInterval(1 / 4.0);
    m_bPaused = true;
}

void CCDirector::resume() {
    if (!m_bPaused) {
        return;
    }
    setAnimationInterval(m_dOldAnimationInterval);
    CCTime::gettimeofdayEngine(m_pLastUpdate, nullptr);
    m_bPaused = false;
    m_fDeltaTime = 0;
}

void CCDirector::calculateDeltaTime() {
    cc_timeval now;
    CCTime::gettimeofdayEngine(&now, nullptr);
    if (m_bNextDeltaTimeZero) {
        m_fDeltaTime = 0;
        m_bNextDeltaTimeZero = false;
    } else {
        m_fDeltaTime = (now.tv_sec - m_pLastUpdate->tv_sec) + (now.tv_usec - m_pLastUpdate->tv_usec) / 1000000.0f;
        if (m_fDeltaTime < 0) {
            m_fDeltaTime = 0;
        }
    }
    *m_pLastUpdate = now;
}

void CCDirector::drawScene() {
    calculateDeltaTime();
    if (!m_bPaused) {
        m_pScheduler->update(m_fDeltaTime);
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (m_pNextScene) {
        setNextScene();
    }
    kmGLPushMatrix();
    m_bDrawingNodes = !m_pobOpenGLView || m_pobOpenGLView->isFrameSeen();
    if (m_pRunningScene) {
        m_pRunningScene->visit();
    }
    if (m_pNotificationNode) {
        m_pNotificationNode->visit();
    }
    if (m_bDisplayStats) {
        showStats();
    }
    m_bDrawingNodes = true;
    kmGLPopMatrix();
    m_uTotalFrames++;
    if (m_pobOpenGLView) {
        m_pobOpenGLView->swapBuffers();
    }
    if (m_bDisplayStats) {
        cc_timeval now;
        CCTime::gettimeofdayEngine(&now, nullptr);
        m_fSecondsPerFrame = (now.tv_sec - m_pLastUpdate->tv_sec) + (now.tv_usec - m_pLastUpdate->tv_usec) / 1000000.0f;
    }
}

void CCDirector::setNextScene() {
    if (m_pRunningScene) {
        m_pRunningScene->onExitTransitionDidStart();
        m_pRunningScene->onExit();
        if (m_bSendCleanupToScene) {
            m_pRunningScene->cleanup();
        }
        m_pRunningScene->release();
    }
    m_pRunningScene = m_pNextScene;
    m_pNextScene->retain();
    m_pNextScene = nullptr;
    m_pRunningScene->onEnter();
    m_pRunningScene->onEnterTransitionDidFinish();
}

void CCDirector::purgeCachedData() {
    CCLabelBMFont::purgeCachedData();
    if (m_pobOpenGLView) {
        CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    }
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();
}

void CCDirector::purgeDirector() {
    m_pScheduler->unscheduleAll();
    m_pTouchDispatcher->removeAllDelegates();

    if (m_pRunningScene) {
        m_pRunningScene->onExitTransitionDidStart();
        m_pRunningScene->onExit();
        m_pRunningScene->cleanup();
        m_pRunningScene->release();
    }
    m_pRunningScene = nullptr;
    m_pNextScene = nullptr;
    m_pobScenesStack->removeAllObjects();
    // Nodes the running scene's cleanup did not reach (a scene pushed under it, a node taken off
    // the stage and kept) may still run actions: the manager holds them and they hold the manager,
    // and neither would ever go.
    m_pActionManager->removeAllActions();

    stopAnimation();

    releaseStatsLabels();
    CCLabelBMFont::purgeCachedData();
    primitivesFree();
    CCAnimationCache::purgeSharedAnimationCache();
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    CCTextureCache::purgeSharedTextureCache();
    CCShaderCache::purgeSharedShaderCache();
    CCFileUtils::purgeFileUtils();
    CCConfiguration::purgeConfiguration();
    CCUserDefault::purgeSharedUserDefault();
    CCNotificationCenter::purgeNotificationCenter();
    ccGLInvalidateStateCache();

    if (m_pobOpenGLView) {
        m_pobOpenGLView->end();
        m_pobOpenGLView = nullptr;
    }
    release();
}

}  // namespace engine
