#include "AppDelegate.h"

#include "CCEngineVersion.h"
#include "platform/CCLog.h"

bool AppDelegate::applicationDidFinishLaunching()
{
    engine::CCLog("engine version %s", engine::engineVersion());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {}

void AppDelegate::applicationWillEnterForeground() {}
