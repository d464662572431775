#ifndef CLASSES_APP_IOSAPPCONTROLLERDELEGATE_H
#define CLASSES_APP_IOSAPPCONTROLLERDELEGATE_H

#include <map>
#include <string>

// App-controller events a back-end may want: launch options and opened URLs.
class IOSAppControllerDelegate {
public:
    using LaunchOptions = std::map<std::string, std::string>;

    virtual ~IOSAppControllerDelegate() {}
    virtual void onLaunchOptions(const LaunchOptions& options) = 0;
    virtual bool handleOpenURL(const std::string& url) = 0;
};

#endif
