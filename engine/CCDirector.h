#ifndef ENGINE_CCDIRECTOR_H
#define ENGINE_CCDIRECTOR_H

#include "cocoa/CCGeometry.h"
#include "cocoa/CCObject.h"
#include "support/TypeInfo.h"

namespace engine {

class CCAccelerometer;
class CCActionManager;
class CCArray;
class CCEGLView;
class CCKeypadDispatcher;
class CCLabelAtlas;
class CCNode;
class CCScene;
class CCScheduler;
class CCTouchDispatcher;
struct cc_timeval;

enum ccDirectorProjection {
    kCCDirectorProjection2D = 0,
    kCCDirectorProjection3D = 1,
    kCCDirectorProjectionCustom = 2,
    kCCDirectorProjectionDefault = kCCDirectorProjection3D,
};

// Sets up a custom projection when the director's projection is custom.
class CCDirectorDelegate {
public:
    virtual void updateProjection() = 0;

protected:
    ~CCDirectorDelegate() = default;
};

// GL draw calls issued since the count was last reset; every drawing node adds its calls.
extern unsigned int g_uNumberOfDraws;
#define CC_INCREMENT_GL_DRAWS(__n__) (engine::g_uNumberOfDraws += (__n__))

// Owns the main loop, the scene stack and the engine's shared services.
class CCDirector : public CCObject, public TypeInfo {
public:
    static CCDirector* sharedDirector();

    CCDirector();
    virtual ~CCDirector();

    virtual bool init();
    virtual unsigned int getClassTypeInfo() override;

    virtual void setAnimationInterval(double interval) = 0;
    virtual void stopAnimation() = 0;
    virtual void startAnimation() = 0;
    virtual void mainLoop() = 0;

    virtual CCScheduler* getScheduler();
    virtual void setScheduler(CCScheduler* scheduler);
    virtual CCActionManager* getActionManager();
    virtual void setActionManager(CCActionManager* actionManager);
    virtual CCTouchDispatcher* getTouchDispatcher();
    virtual void setTouchDispatcher(CCTouchDispatcher* touchDispatcher);
    virtual CCKeypadDispatcher* getKeypadDispatcher();
    virtual void setKeypadDispatcher(CCKeypadDispatcher* keypadDispatcher);
    virtual CCAccelerometer* getAccelerometer();
    virtual void setAccelerometer(CCAccelerometer* accelerometer);
    virtual float getDeltaTime();

    CCScene* getRunningScene() const { return m_pRunningScene; }
    double getAnimationInterval() const { return m_dAnimationInterval; }
    bool isPaused() const { return m_bPaused; }
    unsigned int getTotalFrames() const { return m_uTotalFrames; }
    ccDirectorProjection getProjection() const { return m_eProjection; }
    unsigned int getSceneStackCount() const;

    CCEGLView* getOpenGLView() const { return m_pobOpenGLView; }
    void setOpenGLView(CCEGLView* openGLView);

    CCNode* getNotificationNode() const { return m_pNotificationNode; }
    void setNotificationNode(CCNode* node);
    CCDirectorDelegate* getDelegate() const { return m_pProjectionDelegate; }
    void setDelegate(CCDirectorDelegate* delegate) { m_pProjectionDelegate = delegate; }
    void setNextDeltaTimeZero(bool zero) { m_bNextDeltaTimeZero = zero; }

    void setProjection(ccDirectorProjection projection);
    void setViewport();
    void setDepthTest(bool on);
    void setGLDefaultValues();

    CCSize getWinSize() const;
    CCSize getWinSizeInPixels() const;
    float getContentScaleFactor() const { return m_fContentScaleFactor; }
    // Screen point (top-left origin) to GL point (bottom-left origin); needs the GL view.
    CCPoint convertToGL(const CCPoint& point);

    // Called by the GL view when its design resolution changes; rebuilds the statistics labels
    // for the new size.
    void setWinSizeInPoints(const CCSize& size);

    bool isDisplayStats() const { return m_bDisplayStats; }
    void setDisplayStats(bool displayStats) { m_bDisplayStats = displayStats; }
    float getSecondsPerFrame() const { return m_fSecondsPerFrame; }
    CCLabelAtlas* getFPSLabel() const { return m_pFPSLabel; }
    CCLabelAtlas* getSPFLabel() const { return m_pSPFLabel; }
    CCLabelAtlas* getDrawsLabel() const { return m_pDrawsLabel; }

    void runWithScene(CCScene* scene);
    void pushScene(CCScene* scene);
    void replaceScene(CCScene* scene);
    void popScene();
    void popToRootScene();
    void popToSceneStackLevel(int level);
    void end();

    void pause();
    void resume();

    void drawScene();
    void purgeCachedData();

    // Whether the nodes visited now draw. They do, but while the director visits a frame that its
    // view says nobody sees: that frame's visit still sorts, places and lays out every node as a
    // seen one does, and a render texture draws into itself all the same.
    bool isDrawingNodes() const { return m_bDrawingNodes; }
    void setDrawingNodes(bool drawing) { m_bDrawingNodes = drawing; }

protected:
    void setDefaultValues();
    void purgeDirector();
    void setNextScene();
    void calculateDeltaTime();
    void createStatsLabel();
    void showStats();
    void releaseStatsLabels();

    CCScheduler* m_pScheduler;
    CCActionManager* m_pActionManager;
    CCTouchDispatcher* m_pTouchDispatcher;
    CCKeypadDispatcher* m_pKeypadDispatcher;
    CCAccelerometer* m_pAccelerometer;
    float m_fDeltaTime;
    bool m_bPurgeDirecotorInNextLoop;
    CCEGLView* m_pobOpenGLView;
    double m_dAnimationInterval;
    double m_dOldAnimationInterval;
    bool m_bPaused;
    unsigned int m_uTotalFrames;
    CCScene* m_pRunningScene;
    CCScene* m_pNextScene;
    bool m_bSendCleanupToScene;
    CCArray* m_pobScenesStack;
    cc_timeval* m_pLastUpdate;
    bool m_bNextDeltaTimeZero;
    ccDirectorProjection m_eProjection;
    CCSize m_obWinSizeInPoints;
    float m_fContentScaleFactor;
    CCNode* m_pNotificationNode;
    CCDirectorDelegate* m_pProjectionDelegate;

    bool m_bDisplayStats;
    float m_fAccumDt;
    float m_fFrameRate;
    unsigned int m_uFrames;
    float m_fSecondsPerFrame;
    CCLabelAtlas* m_pFPSLabel;
    CCLabelAtlas* m_pSPFLabel;
    CCLabelAtlas* m_pDrawsLabel;
    char m_pszFPS[10];
    bool m_bDrawingNodes = true;
};

}  // namespace engine

#endif
