// The shared defaults at the end of a program: code that keeps its settings there may still set
// them from an exit handler, registered before its first use of the defaults.
#include "Foundation/NSBundle.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Foundation/NSUserDefaults.h"

#include "testsupport/ExitingChild.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

const char kInfo[] = "<plist><dict><key>CFBundleIdentifier</key><string>com.example.card</string></dict></plist>";

// In the child: an exit handler that sets a value, registered before the first use of the
// defaults, then a value set in the program's run, and the program's end. Neither is synchronised.
void setValuesAndExit(const std::string& directory) {
    std::filesystem::create_directories(directory + "/bundle");
    std::ofstream(directory + "/bundle/Info.plist") << kInfo;
    NSBundle::setMainBundlePath(directory + "/bundle");
    NSSetHomeDirectory(directory + "/home");
    std::atexit([] { NSUserDefaults::standardUserDefaults().setInteger(7, "set_at_exit"); });
    NSUserDefaults::standardUserDefaults().setInteger(3, "set_in_the_run");
    std::exit(0);
}

TEST(NSUserDefaultsExitTest, AValueSetByAnExitHandlerOfEarlierCodeReachesTheFile) {
    testsupport::ExitingChild child;
    EXPECT_EXIT(setValuesAndExit(child.scratch()), ::testing::ExitedWithCode(0), child.noSanitizerReport());

    const NSPropertyList onDisk = NSPropertyListSerialization::propertyListWithContentsOfFile(
        child.childScratch() + "/home/Library/Preferences/com.example.card.plist");
    ASSERT_EQ(onDisk.kind(), NSPropertyList::Kind::Dictionary);
    const NSPropertyList* inTheRun = onDisk.objectForKey("set_in_the_run");
    const NSPropertyList* atExit = onDisk.objectForKey("set_at_exit");
    ASSERT_NE(inTheRun, nullptr);
    EXPECT_EQ(inTheRun->integerValue(), 3);
    ASSERT_NE(atExit, nullptr) << "the exit handler's value is lost";
    EXPECT_EQ(atExit->integerValue(), 7);
}

}  // namespace
