#pragma once

#include <string>

enum UIUserInterfaceIdiom {
    UIUserInterfaceIdiomPhone = 0,
    UIUserInterfaceIdiomPad = 1,
};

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

private:
    UIDevice() = default;

    UIUserInterfaceIdiom idiom_ = UIUserInterfaceIdiomPhone;
    std::string systemVersion_ = "7.0";
};
