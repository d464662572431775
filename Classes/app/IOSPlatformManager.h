#ifndef CLASSES_APP_IOSPLATFORMMANAGER_H
#define CLASSES_APP_IOSPLATFORMMANAGER_H

#include "IOSAppControllerDelegate.h"
#include "IOSPlatformBase.h"
#include "IOSPlatformDelegate.h"

#include <memory>
#include <string>

class UIView;

// Holds the one platform back-end and the app's root view, over which platform views show.
class IOSPlatformManager : public IOSPlatformDelegate {
public:
    static IOSPlatformManager* getInstance();

    // Takes ownership, destroying the back-end held so far, and points the call surface at it.
    bool setPlatform(IOSPlatformBase* platform);
    // The held back-end; without one, a new native back-end, held from then on (null when it cannot
    // be set up).
    IOSPlatformBase* getPlatform() override;

    void setRootViewController(UIView* root) { m_rootViewController = root; }
    UIView* getRootViewController() const { return m_rootViewController; }

    void onLaunchOptions(const IOSAppControllerDelegate::LaunchOptions& options);
    // True unless a back-end that handles URLs declines it.
    bool handleOpenURL(const std::string& url);

private:
    IOSPlatformManager() = default;
    IOSAppControllerDelegate* appControllerDelegate() const;

    UIView* m_rootViewController = nullptr;
    std::unique_ptr<IOSPlatformBase> m_platform;
};

#endif
