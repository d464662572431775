#include "OSImagePickerController.h"

OSImagePickerController* OSImagePickerController::getInstance() {
    static OSImagePickerController instance;
    return &instance;
}

void OSImagePickerController::setReceiver(engine::CCObject* target, SEL_PicturePath callback) {
    m_target = target;
    m_callback = callback;
}

void OSImagePickerController::deliverPicture(const std::string& path) {
    if (m_target && m_callback) (m_target->*m_callback)(path);
}
