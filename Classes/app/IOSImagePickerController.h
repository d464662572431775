#pragma once

#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UIImagePickerController.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIPopoverController.h"
#include "UIKit/UIToolbar.h"
#include "UIKit/UIViewController.h"

#include <memory>
#include <string>
#include <vector>

// The photo picker screen: a bar with Cancel and Done over the picked picture, a bar below to
// choose a picture from the library or take one with the camera. Done saves the picture as a
// PNG file and hands its path to the engine-side receiver (OSImagePickerController).
class IOSImagePickerController : public UIViewController, public UIImagePickerControllerDelegate {
public:
    IOSImagePickerController() = default;
    ~IOSImagePickerController() override;

    void viewDidLoad() override;

    void onCancel();
    void onDone();
    void showImagePickerForCamera();
    void showImagePickerForPhotoPicker();
    void showImagePickerForSourceType(UIImagePickerControllerSourceType source);
    // Replaces the title when one is given.
    void setTitle(const std::string& title);
    void finishAndUpdate();
    void transformImageView();
    void handlePinch(const UIPinchGestureRecognizer& gesture);
    void handlePan(const UIPanGestureRecognizer& gesture);
    void handleTap(const UITapGestureRecognizer& gesture);

    void imagePickerControllerDidFinishPickingMediaWithInfo(UIImagePickerController* picker,
                                                            const UIImagePickerMediaInfo& info) override;
    // The older answer: the picked image is taken as the edited image.
    void imagePickerControllerDidFinishPickingImage(UIImagePickerController* picker, CGImageRef image,
                                                    const UIImagePickerMediaInfo& editingInfo);
    void imagePickerControllerDidCancel(UIImagePickerController* picker) override;

    // What the screen holds, for the tests.
    bool hasImage() const { return m_hasImage; }
    CGRect mainViewRect() const { return m_mainViewRect; }
    UIImageView* imageView() const { return imageView_.get(); }
    UILabel* titleLabel() const { return titleLabel_.get(); }
    UIToolbar* topBar() const { return m_topBar.get(); }
    UIToolbar* bottomBar() const { return m_bottomBar.get(); }
    UIImagePickerController* systemPicker() const { return imagePickerController_.get(); }
    UIPopoverController* popover() const { return popoverController_.get(); }

private:
    void createSystemPicker();
    void dismissSystemPicker();
    void clearCapturedImages();
    void fitImageView();

    CGRect m_mainViewRect = CGRectZero;
    bool m_hasImage = false;
    CGFloat m_scale = 1;
    CGFloat m_previousScale = 1;
    CGPoint m_previousTransLation{0, 0};
    std::unique_ptr<UIView> m_background;
    std::unique_ptr<UIImageView> imageView_;
    std::unique_ptr<UIToolbar> m_topBar;
    std::unique_ptr<UILabel> titleLabel_;
    std::unique_ptr<UIToolbar> m_bottomBar;
    std::unique_ptr<UIPopoverController> popoverController_;
    std::unique_ptr<UIImagePickerController> imagePickerController_;
    // A dropped picker may still be running the call that dropped it: it goes with the next one.
    std::unique_ptr<UIImagePickerController> m_droppedPicker;
    std::vector<CGImageRef> capturedImages_;
};
