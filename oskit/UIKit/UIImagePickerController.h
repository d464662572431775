#pragma once

#include <set>

#include "CoreGraphics/CGImage.h"
#include "UIKit/UIViewController.h"

enum UIImagePickerControllerSourceType {
    UIImagePickerControllerSourceTypePhotoLibrary = 0,
    UIImagePickerControllerSourceTypeCamera = 1,
    UIImagePickerControllerSourceTypeSavedPhotosAlbum = 2,
};

// What a finished pick hands over; the images are the picker's, valid during the call.
struct UIImagePickerMediaInfo {
    CGImageRef originalImage = nullptr;
    CGImageRef editedImage = nullptr;
};

class UIImagePickerController;

class UIImagePickerControllerDelegate {
public:
    virtual ~UIImagePickerControllerDelegate() = default;
    virtual void imagePickerControllerDidFinishPickingMediaWithInfo(UIImagePickerController* picker,
                                                                    const UIImagePickerMediaInfo& info) = 0;
    virtual void imagePickerControllerDidCancel(UIImagePickerController* picker) = 0;
};

// The system's photo picker. Which sources the device has is a setting (the photo library and
// the saved album by default, no camera); the person's choice is given through pickImage or
// cancelPicking, as the picker's own screen would.
class UIImagePickerController : public UIViewController {
public:
    UIImagePickerController() = default;

    static bool isSourceTypeAvailable(UIImagePickerControllerSourceType source);
    static void setSourceTypeAvailable(UIImagePickerControllerSourceType source, bool available);

    UIImagePickerControllerSourceType sourceType() const { return source_; }
    void setSourceType(UIImagePickerControllerSourceType source) { source_ = source; }
    bool allowsEditing() const { return allowsEditing_; }
    void setAllowsEditing(bool allows) { allowsEditing_ = allows; }
    UIImagePickerControllerDelegate* delegate() const { return delegate_; }
    void setDelegate(UIImagePickerControllerDelegate* delegate) { delegate_ = delegate; }

    // The person chose a picture (edited: after moving and scaling it, when editing is allowed).
    void pickImage(CGImageRef original, CGImageRef edited);
    void cancelPicking();

private:
    UIImagePickerControllerSourceType source_ = UIImagePickerControllerSourceTypePhotoLibrary;
    bool allowsEditing_ = false;
    UIImagePickerControllerDelegate* delegate_ = nullptr;
};
