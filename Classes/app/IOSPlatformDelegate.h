#ifndef CLASSES_APP_IOSPLATFORMDELEGATE_H
#define CLASSES_APP_IOSPLATFORMDELEGATE_H

class IOSPlatformBase;

// Whoever holds the platform back-end.
class IOSPlatformDelegate {
public:
    virtual ~IOSPlatformDelegate() {}
    virtual IOSPlatformBase* getPlatform() = 0;
};

#endif
