// The native views of the running client, as a player meets them: an alert over the scene,
// answered by tapping its button, and an edit box's text field drawn over the GL view.
#include "OSAlertManager.h"

#include "testsupport/DevServerFixture.h"
#include "testsupport/PlayerRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"

#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UITextField.h"
#include "CCDirector.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "layers_scenes_transitions_nodes/CCScene.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using namespace engine::extension;

namespace {

class Dismissals : public CCObject {
public:
    void onDismissed() { ++count; }
    int count = 0;
};

struct Rgb {
    int r, g, b;
};

Rgb rgb(uint32_t pixel) { return {int(pixel >> 24), int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF)}; }

class NativeViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        options = world.clientOptions(home.file("home"));
        options.headless = true;
        ASSERT_TRUE(driver.start(options)) << driver.lastError();
        ASSERT_TRUE(testsupport::awaitEmptyStage(driver)) << driver.lastError();
        ASSERT_TRUE(driver.step());
    }
    void TearDown() override {
        driver.stop();
        world.stop();
        target->release();
    }

    // Pixels of the rectangle (window points) that pass the test.
    template <typename Test>
    int countIn(CGRect rect, Test test) {
        int n = 0;
        for (CGFloat y = rect.origin.y; y < rect.origin.y + rect.size.height; y += 0.5)
            for (CGFloat x = rect.origin.x; x < rect.origin.x + rect.size.width; x += 0.5)
                n += test(rgb(driver.presentedColourAt(CGPointMake(x, y)))) ? 1 : 0;
        return n;
    }

    testsupport::DevServerFixture world;
    TempDirectory home;
    ClientOptions options;
    testsupport::UIDriver driver;
    Dismissals* target = new Dismissals();
};

TEST_F(NativeViewsTest, AnAlertShowsOverTheSceneAndItsButtonAnswersIt) {
    // A scene of one known colour under the alert.
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChild(engine::CCLayerColor::create(engine::ccColor4B{200, 150, 100, 255}));
    engine::CCDirector::sharedDirector()->replaceScene(scene);
    ASSERT_TRUE(driver.step(2));
    const Rgb before = rgb(driver.presentedColourAt(CGPointMake(4, 4)));
    ASSERT_EQ(before.g, 150);
    OSAlertManager::getInstance()->showAlert("No network", "Check the connection and try again.", "OK", target,
                                             callfunc_selector(Dismissals::onDismissed));
    ASSERT_TRUE(driver.step());
    UIAlertView* alert = driver.visibleAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(driver.findNativeView("No network"), alert);

    // The scene is dimmed around the box; the box is near white; its button text is blue.
    const Rgb dimmed = rgb(driver.presentedColourAt(CGPointMake(4, 4)));
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, before.r + before.g + before.b);
    EXPECT_NEAR(dimmed.g, before.g * 0.6, 3);
    const CGRect box = alert->boxFrame();
    const Rgb inside = rgb(driver.presentedColourAt(CGPointMake(box.origin.x + 3, box.origin.y + box.size.height / 2)));
    EXPECT_GT(inside.r, 235);
    EXPECT_GT(inside.b, 235);
    EXPECT_GT(countIn(alert->buttonFrame(0), [](Rgb p) { return p.b > 200 && p.r < 120; }), 10);
    ASSERT_TRUE(driver.saveFrame(home.file("shots/alert.png"))) << driver.lastError();
    EXPECT_TRUE(std::filesystem::exists(home.file("shots/alert.png")));

    // A tap on the scene does not reach it while the alert is up; the button answers the alert.
    EXPECT_FALSE(driver.answerAlert("Retry"));
    EXPECT_EQ(target->count, 0);
    ASSERT_TRUE(driver.answerAlert("OK")) << driver.lastError();
    EXPECT_EQ(target->count, 1);
    EXPECT_EQ(driver.visibleAlert(), nullptr);
    ASSERT_TRUE(driver.step());
    const Rgb after = rgb(driver.presentedColourAt(CGPointMake(4, 4)));
    EXPECT_EQ(after.g, before.g);
    EXPECT_FALSE(driver.answerAlert("OK"));
}

TEST_F(NativeViewsTest, AnEditBoxFieldIsDrawnOverTheGLViewWithWhatIsTyped) {
    CCEditBox* box = CCEditBox::create(CCSize(400, 60), CCScale9Sprite::create());
    ASSERT_NE(box, nullptr);
    box->setPosition(CCPoint(320, 500));
    box->setPlaceHolder("Account");
    driver.runningScene()->addChild(box, 10);
    ASSERT_TRUE(driver.step());
    EXPECT_EQ(driver.findNativeView("Account"), nullptr);  // the field shows only while editing
    ASSERT_TRUE(driver.tap(box)) << driver.lastError();
    ASSERT_TRUE(driver.step());

    UIView* found = driver.findNativeView("Account");
    ASSERT_NE(found, nullptr);
    ASSERT_TRUE(found->isKindOfClassNamed("UITextField"));
    auto* field = static_cast<UITextField*>(found);
    ASSERT_TRUE(field->isFirstResponder());
    const CGRect area = field->window()->convertRectFromView(field->bounds(), field);
    auto white = [](Rgb p) { return p.r > 220 && p.g > 220 && p.b > 220; };
    const int blank = countIn(area, white);

    // Typing into the field the driver found, as a person would: click it, then type.
    ASSERT_TRUE(driver.typeInto(field, "WMW")) << driver.lastError();
    EXPECT_STREQ(box->getText(), "WMW");
    EXPECT_EQ(driver.findNativeView("WMW"), field);
    ASSERT_TRUE(driver.step());
    EXPECT_GT(countIn(area, white), blank + 20);
    ASSERT_TRUE(driver.saveFrame(home.file("shots/field.png"))) << driver.lastError();
}

}  // namespace
