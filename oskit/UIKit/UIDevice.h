#pragma once

#include <string>

enum UIUserInterfaceIdiom {
    UIUserInterfaceIdiomPhone = 0,
    UIUserInterfaceIdiomPad = 1,
};

enum UIDeviceOrientation {
    UIDeviceOrientationUnknown = 0,
    UIDeviceOrientationPortrait = 1,
    UIDeviceOrientationPortraitUpsideDown = 2,
    UIDeviceOrientationLandscapeLeft = 3,
    UIDeviceOrientationLandscapeRight = 4,
    UIDeviceOrientationFaceUp = 5,
    UIDeviceOrientationFaceDown = 6,
};

// Posted on the default centre with the device as object while orientation notifications are
// being generated.
extern const char* const UIDeviceOrientationDidChangeNotification;

// The device the application runs on; a phone unless set otherwise.
class UIDevice {
public:
    static UIDevice& currentDevice();

    UIUserInterfaceIdiom userInterfaceIdiom() const { return idiom_; }
    void setUserInterfaceIdiom(UIUserInterfaceIdiom idiom) { idiom_ = idiom; }
    // "major.minor".
    const std::string& systemVersion() const { return systemVersion_; }
    void setSystemVersion(const std::string& version) { systemVersion_ = version; }
    // "iPhone" or "iPad", after the idiom.
    std::string model() const { return idiom_ == UIUserInterfaceIdiomPad ? "iPad" : "iPhone"; }
    // The name the owner gave the device: the host's name.
    std::string name() const;

    // Calls nest: notifications are generated while there are more begin than end calls. As on
    // the device, the first begin is followed, on a later turn of the main run loop, by a change
    // telling how the device is held, unless a change was posted before it.
    void beginGeneratingDeviceOrientationNotifications();
    void endGeneratingDeviceOrientationNotifications() {
        if (generating_ > 0) --generating_;
    }
    bool isGeneratingDeviceOrientationNotifications() const { return generating_ > 0; }
    UIDeviceOrientation orientation() const { return generating_ > 0 ? orientation_ : UIDeviceOrientationUnknown; }
    // How the person holds the device (the window system's rotation, or a test): a change is
    // posted while notifications are generated.
    void setOrientation(UIDeviceOrientation orientation);

private:
    UIDevice() = default;

    UIUserInterfaceIdiom idiom_ = UIUserInterfaceIdiomPhone;
    std::string systemVersion_ = "7.0";
    int generating_ = 0;
    unsigned long changesPosted_ = 0;
    UIDeviceOrientation orientation_ = UIDeviceOrientationPortrait;
};
