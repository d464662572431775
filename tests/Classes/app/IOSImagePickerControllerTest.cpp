#include "IOSImagePickerController.h"
#include "OSImagePickerController.h"

#include "Foundation/NSPathUtilities.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIDevice.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIScreen.h"
#include "testsupport/ImageFixtures.h"
#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

class PictureReceiver : public engine::CCObject {
public:
    void onPicture(const std::string& path) { paths.push_back(path); }
    std::vector<std::string> paths;
};

CGImageRef solidImage(int width, int height) {
    const fixtures::Bytes file = fixtures::png(width, height, 3, fixtures::Bytes(size_t(width) * height * 3, 0x40));
    return CGImageCreateWithData(file.data(), file.size());
}

class IOSImagePickerControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        NSSetHomeDirectory(home.path());
        window = std::make_unique<UIWindow>(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        window->addSubview(presenter.view());
        OSImagePickerController::getInstance()->setReceiver(
            &receiver, static_cast<OSImagePickerController::SEL_PicturePath>(&PictureReceiver::onPicture));
        picture = solidImage(40, 30);
        ASSERT_TRUE(picture);
    }
    void TearDown() override {
        OSImagePickerController::getInstance()->setReceiver(nullptr, nullptr);
        while (UIAlertView* alert = UIAlertView::topmostAlert()) alert->dismissWithClickedButtonIndex(0);
        UIImagePickerController::setSourceTypeAvailable(UIImagePickerControllerSourceTypeCamera, false);
        UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiomPhone);
        UIDevice::currentDevice().setSystemVersion("7.0");
        CGImageRelease(picture);
    }

    // Opens the picker screen as a screen would.
    std::unique_ptr<IOSImagePickerController> open() {
        auto screen = std::make_unique<IOSImagePickerController>();
        presenter.presentViewController(screen.get(), true);
        return screen;
    }

    // A tap on a toolbar item, through the touch injection.
    static void tapItem(UIToolbar* bar, size_t index) {
        const CGRect item = bar->window()->convertRectFromView(bar->frameOfItem(index), bar);
        const CGPoint middle = CGPointMake(item.origin.x + item.size.width / 2, item.origin.y + item.size.height / 2);
        UIApplication::sharedApplication().touchesBegan({{4, middle}});
        UIApplication::sharedApplication().touchesEnded({{4, middle}});
    }

    TempDirectory home;
    std::unique_ptr<UIWindow> window;
    UIViewController presenter;
    PictureReceiver receiver;
    CGImageRef picture = nullptr;
};

TEST_F(IOSImagePickerControllerTest, TheScreenHasItsBarsTitleAndPictureArea) {
    for (bool camera : {false, true}) {
        SCOPED_TRACE(camera);
        UIImagePickerController::setSourceTypeAvailable(UIImagePickerControllerSourceTypeCamera, camera);
        std::unique_ptr<IOSImagePickerController> screen = open();
        EXPECT_TRUE(CGRectEqualToRect(screen->mainViewRect(), CGRectMake(0, 60, 320, 360)));
        EXPECT_EQ(screen->titleLabel()->text(), "Pick a Picture");
        EXPECT_EQ(screen->titleLabel()->textColor().blue, screen->topBar()->items()[0]->tintColor().blue);
        EXPECT_EQ(screen->topBar()->items()[0]->title(), "Cancel");
        EXPECT_EQ(screen->topBar()->items()[2]->title(), "Done");
        EXPECT_TRUE(CGRectEqualToRect(screen->bottomBar()->frame(), CGRectMake(0, 420, 320, 60)));
        EXPECT_EQ(screen->bottomBar()->items().size(), camera ? 3u : 2u);
        EXPECT_FALSE(screen->hasImage());
        ASSERT_NE(screen->systemPicker(), nullptr);
        EXPECT_TRUE(screen->systemPicker()->allowsEditing());
        EXPECT_EQ(screen->systemPicker()->modalPresentationStyle(), UIModalPresentationCurrentContext);
        screen->setTitle("");
        EXPECT_EQ(screen->titleLabel()->text(), "Pick a Picture");
        screen->setTitle("Your avatar");
        EXPECT_EQ(screen->titleLabel()->text(), "Your avatar");
        presenter.dismissViewControllerAnimated(false);
    }
}

TEST_F(IOSImagePickerControllerTest, APickedPictureShowsAtItsOwnSizeAndDoneSavesAndDeliversIt) {
    std::unique_ptr<IOSImagePickerController> screen = open();
    tapItem(screen->bottomBar(), 0);  // search the library
    UIImagePickerController* picker = screen->systemPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(screen->presentedViewController(), picker);
    EXPECT_EQ(picker->sourceType(), UIImagePickerControllerSourceTypePhotoLibrary);
    const size_t album = UIImageSavedPhotosAlbumCount();
    picker->pickImage(picture, picture);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(screen->systemPicker(), nullptr);
    EXPECT_TRUE(screen->hasImage());
    EXPECT_EQ(UIImageSavedPhotosAlbumCount(), album);  // only camera shots go to the album
    const CGRect shown = screen->imageView()->frame();
    EXPECT_TRUE(CGRectEqualToRect(shown, CGRectMake(140, 225, 40, 30)));

    tapItem(screen->topBar(), 2);  // done
    const std::string saved = home.file("Documents/tmp/picked_photo.png");
    ASSERT_EQ(receiver.paths, std::vector<std::string>{saved});
    std::ifstream in(saved, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CGImageRef reread = CGImageCreateWithData(bytes.data(), bytes.size());
    ASSERT_TRUE(reread);
    EXPECT_EQ(CGImageGetWidth(reread), 40u);
    EXPECT_EQ(CGImageGetHeight(reread), 30u);
    CGImageRelease(reread);
    EXPECT_EQ(presenter.presentedViewController(), nullptr);
}

TEST_F(IOSImagePickerControllerTest, CameraShotsGoToTheAlbumAndTheOlderAnswerTakesTheSameWay) {
    UIImagePickerController::setSourceTypeAvailable(UIImagePickerControllerSourceTypeCamera, true);
    std::unique_ptr<IOSImagePickerController> screen = open();
    tapItem(screen->bottomBar(), 2);
    ASSERT_NE(screen->systemPicker(), nullptr);
    EXPECT_EQ(screen->systemPicker()->sourceType(), UIImagePickerControllerSourceTypeCamera);
    const size_t album = UIImageSavedPhotosAlbumCount();
    screen->systemPicker()->pickImage(picture, picture);
    EXPECT_EQ(UIImageSavedPhotosAlbumCount(), album + 1);
    EXPECT_TRUE(screen->hasImage());

    presenter.dismissViewControllerAnimated(false);
    std::unique_ptr<IOSImagePickerController> again = open();
    ASSERT_EQ(presenter.presentedViewController(), again.get());
    again->showImagePickerForPhotoPicker();
    CGImageRef other = solidImage(10, 20);
    again->imagePickerControllerDidFinishPickingImage(again->systemPicker(), other, UIImagePickerMediaInfo{});
    CGImageRelease(other);
    EXPECT_TRUE(again->hasImage());
    EXPECT_EQ(again->imageView()->imageSize().height, 20);
}

TEST_F(IOSImagePickerControllerTest, AMissingSourceIsReportedAndCancelOrFailureDeliversNothing) {
    std::unique_ptr<IOSImagePickerController> screen = open();
    screen->showImagePickerForCamera();
    ASSERT_NE(UIAlertView::topmostAlert(), nullptr);
    EXPECT_EQ(UIAlertView::topmostAlert()->message(), "Error accessing camera!");
    EXPECT_EQ(UIAlertView::topmostAlert()->title(), "");
    EXPECT_EQ(UIAlertView::topmostAlert()->buttonTitles(), std::vector<std::string>{"Cancel"});
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    UIAlertView::topmostAlert()->dismissWithClickedButtonIndex(0);
    UIImagePickerController::setSourceTypeAvailable(UIImagePickerControllerSourceTypePhotoLibrary, false);
    screen->showImagePickerForPhotoPicker();
    ASSERT_NE(UIAlertView::topmostAlert(), nullptr);
    EXPECT_EQ(UIAlertView::topmostAlert()->message(), "Error accessing photo library!");
    UIImagePickerController::setSourceTypeAvailable(UIImagePickerControllerSourceTypePhotoLibrary, true);

    // Cancelling the system picker keeps the screen; Done without a picture delivers nothing.
    screen->showImagePickerForPhotoPicker();
    screen->systemPicker()->cancelPicking();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_FALSE(screen->hasImage());
    screen->onDone();
    EXPECT_TRUE(receiver.paths.empty());
    EXPECT_EQ(presenter.presentedViewController(), nullptr);

    // A picture that cannot be written is not delivered; the screen closes all the same.
    std::unique_ptr<IOSImagePickerController> blocked = open();
    blocked->showImagePickerForPhotoPicker();
    blocked->systemPicker()->pickImage(picture, picture);
    std::filesystem::create_directories(home.file("Documents"));
    std::ofstream(home.file("Documents/tmp")) << "a file where the directory should be";
    blocked->onDone();
    EXPECT_TRUE(receiver.paths.empty());
    EXPECT_EQ(presenter.presentedViewController(), nullptr);
}

TEST_F(IOSImagePickerControllerTest, OldTabletsPickInAPopover) {
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiomPad);
    UIDevice::currentDevice().setSystemVersion("6.1");
    std::unique_ptr<IOSImagePickerController> screen = open();
    screen->showImagePickerForPhotoPicker();
    ASSERT_NE(screen->popover(), nullptr);
    EXPECT_TRUE(screen->popover()->isPopoverVisible());
    EXPECT_TRUE(
        CGRectEqualToRect(screen->popover()->anchorRect(), CGRectMake(0.09 * 320, 0.25 * 480, 0.18 * 320, 240)));
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    screen->systemPicker()->pickImage(picture, picture);
    EXPECT_EQ(screen->popover(), nullptr);
    EXPECT_TRUE(screen->hasImage());
}

TEST_F(IOSImagePickerControllerTest, PinchPanAndTapMoveAndScaleThePicture) {
    std::unique_ptr<IOSImagePickerController> screen = open();
    screen->showImagePickerForPhotoPicker();
    screen->systemPicker()->pickImage(picture, picture);
    UIImageView* image = screen->imageView();

    UIPinchGestureRecognizer pinch;
    pinch.setState(UIGestureRecognizerStateChanged);
    pinch.setScale(2);
    screen->handlePinch(pinch);
    EXPECT_EQ(image->transform().a, 2);
    pinch.setState(UIGestureRecognizerStateEnded);
    screen->handlePinch(pinch);
    pinch.setState(UIGestureRecognizerStateChanged);
    pinch.setScale(1.5);
    screen->handlePinch(pinch);
    EXPECT_EQ(image->transform().a, 3);
    EXPECT_EQ(image->transform().d, 3);

    const CGPoint start = image->center();
    UIPanGestureRecognizer pan;
    pan.setState(UIGestureRecognizerStateChanged);
    pan.setTranslation(CGPointMake(10, 4));
    screen->handlePan(pan);
    pan.setTranslation(CGPointMake(15, 4));
    pan.setState(UIGestureRecognizerStateEnded);
    screen->handlePan(pan);
    EXPECT_EQ(image->center().x, start.x + 15);
    EXPECT_EQ(image->center().y, start.y + 4);
    // A new pan starts from zero again.
    pan.setState(UIGestureRecognizerStateChanged);
    pan.setTranslation(CGPointMake(1, 1));
    screen->handlePan(pan);
    EXPECT_EQ(image->center().x, start.x + 16);

    screen->handleTap(UITapGestureRecognizer());
    EXPECT_TRUE(CGRectEqualToRect(image->frame(), CGRectMake(140, 225, 40, 30)));
}

}  // namespace
