#include "IOSImagePickerController.h"

#include "OSImagePickerController.h"

#include "Foundation/NSData.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSPathUtilities.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIDevice.h"
#include "UIKit/UIImage.h"

#include <cstdlib>

namespace {

const CGFloat kBarHeight = 60;

bool isOldTablet() {
    const UIDevice& device = UIDevice::currentDevice();
    return device.userInterfaceIdiom() == UIUserInterfaceIdiomPad && std::atof(device.systemVersion().c_str()) < 7.0;
}

}  // namespace

IOSImagePickerController::~IOSImagePickerController() {
    clearCapturedImages();
    popoverController_.reset();
}

void IOSImagePickerController::viewDidLoad() {
    createSystemPicker();
    m_hasImage = false;
    m_scale = m_previousScale = 1;
    m_previousTransLation = CGPointMake(0, 0);
    UIView* root = view();
    const CGSize size = root->bounds().size;
    m_mainViewRect = CGRectMake(0, kBarHeight, size.width, size.height - 2 * kBarHeight);

    m_background = std::make_unique<UIView>(m_mainViewRect);
    m_background->setBackgroundColor(UIColorRGBA{0.9, 0.9, 0.9, 0.96});
    root->addSubview(m_background.get());
    imageView_ = std::make_unique<UIImageView>(m_mainViewRect);
    root->addSubview(imageView_.get());

    m_topBar = std::make_unique<UIToolbar>(CGRectMake(0, 0, size.width, kBarHeight));
    m_topBar->setBarStyle(UIBarStyleDefault);
    m_topBar->setAutoresizingMask(UIViewAutoresizingFlexibleBottomMargin);
    auto cancel = std::make_shared<UIBarButtonItem>(UIBarButtonSystemItemCancel, [this] { onCancel(); });
    m_topBar->setItems({cancel, std::make_shared<UIBarButtonItem>(UIBarButtonSystemItemFlexibleSpace, nullptr),
                        std::make_shared<UIBarButtonItem>(UIBarButtonSystemItemDone, [this] { onDone(); })});
    root->addSubview(m_topBar.get());

    titleLabel_ = std::make_unique<UILabel>(CGRectMake(0, 0, size.width, kBarHeight));
    titleLabel_->setText("Pick a Picture");
    if (std::shared_ptr<UIFont> bold = UIFont::fontWithName("Helvetica-Bold", 18)) titleLabel_->setFont(bold);
    titleLabel_->setTextAlignment(UITextAlignmentCenter);
    titleLabel_->setBackgroundColor(UIColorClear);
    titleLabel_->setTextColor(cancel->tintColor());
    titleLabel_->setShadow(UIColorRGBA{0.5, 0.5, 0.5, 1}, CGSizeMake(1, 1));
    root->addSubview(titleLabel_.get());

    m_bottomBar = std::make_unique<UIToolbar>(CGRectMake(0, size.height - kBarHeight, size.width, kBarHeight));
    m_bottomBar->setBarStyle(UIBarStyleDefault);
    m_bottomBar->setAutoresizingMask(UIViewAutoresizingFlexibleTopMargin);
    std::vector<std::shared_ptr<UIBarButtonItem>> bottom = {
        std::make_shared<UIBarButtonItem>(UIBarButtonSystemItemSearch, [this] { showImagePickerForPhotoPicker(); }),
        std::make_shared<UIBarButtonItem>(UIBarButtonSystemItemFlexibleSpace, nullptr)};
    if (UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceTypeCamera)) {
        bottom.push_back(
            std::make_shared<UIBarButtonItem>(UIBarButtonSystemItemCamera, [this] { showImagePickerForCamera(); }));
    }
    m_bottomBar->setItems(bottom);
    root->addSubview(m_bottomBar.get());
}

void IOSImagePickerController::createSystemPicker() {
    imagePickerController_ = std::make_unique<UIImagePickerController>();
    imagePickerController_->setAllowsEditing(true);
    imagePickerController_->setModalPresentationStyle(UIModalPresentationCurrentContext);
    imagePickerController_->setDelegate(this);
}

void IOSImagePickerController::clearCapturedImages() {
    for (CGImageRef image : capturedImages_) CGImageRelease(image);
    capturedImages_.clear();
}

void IOSImagePickerController::showImagePickerForCamera() {
    showImagePickerForSourceType(UIImagePickerControllerSourceTypeCamera);
}

void IOSImagePickerController::showImagePickerForPhotoPicker() {
    showImagePickerForSourceType(UIImagePickerControllerSourceTypePhotoLibrary);
}

void IOSImagePickerController::showImagePickerForSourceType(UIImagePickerControllerSourceType source) {
    view();  // the screen is set up before its picker shows
    clearCapturedImages();
    if (!UIImagePickerController::isSourceTypeAvailable(source)) {
        const char* message = source == UIImagePickerControllerSourceTypeCamera ? "Error accessing camera!"
                                                                                : "Error accessing photo library!";
        UIAlertView::show(std::make_unique<UIAlertView>("", message, nullptr, "Cancel"));
        return;
    }
    m_droppedPicker.reset();
    if (!imagePickerController_) createSystemPicker();
    imagePickerController_->setSourceType(source);
    if (isOldTablet()) {
        const CGSize size = view()->bounds().size;
        popoverController_ = std::make_unique<UIPopoverController>(imagePickerController_.get());
        popoverController_->presentPopoverFromRect(
            CGRectMake(0.09 * size.width, 0.25 * size.height, 0.18 * size.width, 0.5 * size.height), view(),
            UIPopoverArrowDirectionAny, true);
    } else {
        presentViewController(imagePickerController_.get(), true);
    }
}

void IOSImagePickerController::dismissSystemPicker() {
    if (popoverController_) {
        popoverController_->dismissPopoverAnimated(true);
        popoverController_.reset();
    } else if (presentedViewController()) {
        dismissViewControllerAnimated(true);
    }
}

void IOSImagePickerController::fitImageView() {
    const CGSize own = imageView_->imageSize();
    imageView_->setFrame(CGRectMake(0, 0, own.width, own.height));
    imageView_->setCenter(CGPointMake(m_mainViewRect.origin.x + m_mainViewRect.size.width / 2,
                                      m_mainViewRect.origin.y + m_mainViewRect.size.height / 2));
}

void IOSImagePickerController::imagePickerControllerDidFinishPickingMediaWithInfo(UIImagePickerController* picker,
                                                                                  const UIImagePickerMediaInfo& info) {
    if (picker->sourceType() == UIImagePickerControllerSourceTypeCamera && info.originalImage) {
        UIImageWriteToSavedPhotosAlbum(info.originalImage);
    }
    if (info.editedImage) capturedImages_.push_back(CGImageRetain(info.editedImage));
    finishAndUpdate();
}

void IOSImagePickerController::imagePickerControllerDidFinishPickingImage(UIImagePickerController* picker,
                                                                          CGImageRef image,
                                                                          const UIImagePickerMediaInfo& editingInfo) {
    UIImagePickerMediaInfo info = editingInfo;
    info.editedImage = image;
    imagePickerControllerDidFinishPickingMediaWithInfo(picker, info);
}

void IOSImagePickerController::imagePickerControllerDidCancel(UIImagePickerController*) { dismissSystemPicker(); }

void IOSImagePickerController::finishAndUpdate() {
    dismissSystemPicker();
    if (!capturedImages_.empty()) {
        imageView_->setImage(capturedImages_.front());
        fitImageView();
        clearCapturedImages();
        m_hasImage = true;
    }
    m_droppedPicker = std::move(imagePickerController_);
}

void IOSImagePickerController::onDone() {
    if (m_hasImage) {
        const std::string directory = NSHomeDirectory() + "/Documents/tmp";
        const std::string path = directory + "/picked_photo.png";
        const std::vector<std::uint8_t> png = UIImagePNGRepresentation(imageView_->image());
        if (NSFileManager::defaultManager().createDirectoryAtPath(directory, true) && !png.empty() &&
            NSDataWriteToFile(png, path, true)) {
            OSImagePickerController::getInstance()->deliverPicture(path);
        }
    }
    dismissViewControllerAnimated(true);
}

void IOSImagePickerController::onCancel() { dismissViewControllerAnimated(true); }

void IOSImagePickerController::setTitle(const std::string& title) {
    if (!title.empty() && titleLabel_) titleLabel_->setText(title);
}

void IOSImagePickerController::transformImageView() {
    const CGFloat s = m_previousScale * m_scale;
    imageView_->setTransform(CGAffineTransform{s, 0, 0, s, 0, 0});
}

void IOSImagePickerController::handlePinch(const UIPinchGestureRecognizer& gesture) {
    m_scale = gesture.scale();
    transformImageView();
    if (gesture.state() == UIGestureRecognizerStateEnded) {
        m_previousScale *= m_scale;
        m_scale = 1;
    }
}

void IOSImagePickerController::handlePan(const UIPanGestureRecognizer& gesture) {
    const CGPoint t = gesture.translation();
    const CGPoint c = imageView_->center();
    imageView_->setCenter(CGPointMake(c.x + t.x - m_previousTransLation.x, c.y + t.y - m_previousTransLation.y));
    m_previousTransLation = t;
    if (gesture.state() == UIGestureRecognizerStateEnded) m_previousTransLation = CGPointMake(0, 0);
}

void IOSImagePickerController::handleTap(const UITapGestureRecognizer&) { fitImageView(); }
