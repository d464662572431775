#pragma once

#include "cocoa/CCObject.h"

#include <string>

// The engine-side receiver of a picked picture: a screen sets its object and member callback,
// which then hears the path of the saved picture.
class OSImagePickerController {
public:
    typedef void (engine::CCObject::*SEL_PicturePath)(const std::string& path);

    static OSImagePickerController* getInstance();

    // The target is not retained; a screen clears the receiver before it goes.
    void setReceiver(engine::CCObject* target, SEL_PicturePath callback);
    // Calls the receiver with the path when both are set.
    void deliverPicture(const std::string& path);

private:
    OSImagePickerController() = default;

    engine::CCObject* m_target = nullptr;
    SEL_PicturePath m_callback = nullptr;
};
