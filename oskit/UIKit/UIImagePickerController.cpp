#include "UIKit/UIImagePickerController.h"

namespace {

std::set<UIImagePickerControllerSourceType>& availableSources() {
    static std::set<UIImagePickerControllerSourceType> sources = {UIImagePickerControllerSourceTypePhotoLibrary,
                                                                  UIImagePickerControllerSourceTypeSavedPhotosAlbum};
    return sources;
}

}  // namespace

bool UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType source) {
    return availableSources().count(source) != 0;
}

void UIImagePickerController::setSourceTypeAvailable(UIImagePickerControllerSourceType source, bool available) {
    if (available) {
        availableSources().insert(source);
    } else {
        availableSources().erase(source);
    }
}

void UIImagePickerController::pickImage(CGImageRef original, CGImageRef edited) {
    if (!delegate_) return;
    UIImagePickerMediaInfo info;
    info.originalImage = original;
    info.editedImage = allowsEditing_ ? edited : nullptr;
    delegate_->imagePickerControllerDidFinishPickingMediaWithInfo(this, info);
}

void UIImagePickerController::cancelPicking() {
    if (delegate_) delegate_->imagePickerControllerDidCancel(this);
}
