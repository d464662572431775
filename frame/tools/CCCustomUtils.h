#pragma once

#include <set>
#include <string>

#include "cocoa/CCObject.h"

class CCCustomUIEffectDelegate;

// Process-wide helper: unloads sprite sheets nothing draws any more, gives the scale that fits
// the design resolution on the screen, and turns menu clicks into the button sound.
class CCCustomUtils : public engine::CCObject {
public:
    typedef std::set<std::string> PlistSet;

    static CCCustomUtils* sharedCustomUtils();
    static float getScreenFitScale();
    // Sheets using this texture are never tracked for unloading.
    static void addResidentTexture(const char* textureFile);

    void setUIEffectDelegate(CCCustomUIEffectDelegate* delegate);
    void onMenuItemClicked(engine::CCObject* object);

    // Queues a sheet; its frames go at the next check when nothing else holds its texture.
    void removeSpriteFramesFromFileLater(const char* plist);
    void trackPlist(const char* plist);
    void trackPlists(const PlistSet& plists);
    void unloadTrackedPlists();
    void scheduleUnloadTrackedPlists();

private:
    CCCustomUtils();
    ~CCCustomUtils() override;
    static void destroy();

    void checkPendingPlists(float dt);
    void retryPlists(float dt);
    void unloadScheduled(float dt);

    CCCustomUIEffectDelegate* m_pUIEffectDelegate;
    PlistSet* m_pPendingPlists;
    PlistSet* m_pRetryPlists;
    PlistSet* m_pTrackedPlists;
    bool m_bObservingClicks;
};
