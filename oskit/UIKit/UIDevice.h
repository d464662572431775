#pragma once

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

private:
    UIDevice() = default;

    UIUserInterfaceIdiom idiom_ = UIUserInterfaceIdiomPhone;
};
