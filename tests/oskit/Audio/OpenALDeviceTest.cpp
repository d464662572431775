#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Audio/OpenALDevice.h"

#include <AL/efx.h>
#include "Foundation/Log.h"
#include "testsupport/TempDirectory.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(OpenALDeviceTest, OpensOnceForAllItsUsersAndClosesAfterTheLast) {
    OpenALDevice& output = OpenALDevice::shared();
    const int opened = output.timesOpened();
    ALCdevice* first = output.acquire();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, output.acquire());
    EXPECT_EQ(opened + 1, output.timesOpened());

    output.release();
    output.release();
    ALCdevice* again = output.acquire();
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(opened + 2, output.timesOpened());
    output.release();
}

// One context for all its users, on the one device (held while the context is), without auxiliary sends.
TEST(OpenALDeviceTest, OneContextWithoutAuxiliarySendsForAllItsUsers) {
    OpenALDevice& output = OpenALDevice::shared();
    ALCcontext* context = output.acquireContext();
    ASSERT_NE(nullptr, context);
    EXPECT_EQ(context, output.acquireContext());
    ALCdevice* device = output.acquire();
    EXPECT_EQ(device, alcGetContextsDevice(context));
    output.release();
    ALCint sends = -1;
    alcGetIntegerv(device, ALC_MAX_AUXILIARY_SENDS, 1, &sends);
    EXPECT_EQ(0, sends);
    output.releaseContext();
    output.releaseContext();
}

// In a process of its own: OpenAL Soft on ALSA with a configuration that knows no card, as on a
// machine without a sound card. Exits 0 when no device was opened, three times asked.
[[noreturn]] void openWithoutASoundCard(const std::string& alsaConfig, LogLevel level) {
    unsetenv("ALSOFT_LOGLEVEL");
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", alsaConfig.c_str(), 1);
    Log::setLevel(level);
    bool none = true;
    for (int i = 0; i < 3; ++i) none = OpenALDevice::shared().acquire() == nullptr && none;
    std::fflush(stderr);
    std::_Exit(none ? 0 : 1);
}

TEST(OpenALDeviceTest, WithoutASoundCardOneWarningAndTheLibrariesLinesOnlyInTheDebugLog) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempDirectory dir;
    const std::string config = dir.write("asound.conf", "");
    EXPECT_EXIT(
        openWithoutASoundCard(config, LogLevel::Notice), ::testing::ExitedWithCode(0),
        AllOf(HasSubstr("warning: sound: no audio output device"), Not(HasSubstr("ALSA lib")), Not(HasSubstr("AL lib")),
              Not(::testing::ContainsRegex("no audio output device(.|\n)*no audio"))));
    EXPECT_EXIT(openWithoutASoundCard(config, LogLevel::Debug), ::testing::ExitedWithCode(0),
                AllOf(HasSubstr("debug: sound: ALSA"), Not(HasSubstr("ALSA lib"))));
}

}  // namespace
