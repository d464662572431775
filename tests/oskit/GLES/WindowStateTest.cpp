#include "GLES/WindowState.h"

#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// An environment variable set for the test's span, then put back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : m_name(name) {
        const char* old = std::getenv(name);
        m_had = old != nullptr;
        if (old) m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (m_had)
            setenv(m_name, m_old.c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

TEST(WindowStateTest, TheWindowsSizeAndFullScreenStateAreKeptForTheNextStart) {
    TempDirectory config;
    WindowState state;
    EXPECT_FALSE(WindowState::load(state)) << "no file named: nothing is kept";
    EXPECT_FALSE(WindowState::save(WindowState{400, 600, true}));
    WindowState::setFile(config.file("cardclient/window.conf"));
    EXPECT_FALSE(WindowState::load(state)) << "nothing kept yet";
    ASSERT_TRUE(WindowState::save(WindowState{400, 600, true}));
    ASSERT_TRUE(WindowState::load(state));
    EXPECT_EQ(state.width, 400);
    EXPECT_EQ(state.height, 600);
    EXPECT_TRUE(state.fullscreen);
    ASSERT_TRUE(WindowState::save(WindowState{640, 960, false}));
    ASSERT_TRUE(WindowState::load(state));
    EXPECT_EQ(state.width, 640);
    EXPECT_FALSE(state.fullscreen);
    // A file whose size is not there (damaged, or written by hand) leaves the first size alone.
    config.write("cardclient/window.conf", "fullscreen=1\nwidth=abc\n");
    WindowState untouched{1, 2, false};
    EXPECT_FALSE(WindowState::load(untouched));
    EXPECT_EQ(untouched.width, 1);
    WindowState::setFile("");
}

TEST(WindowStateTest, ScreenshotsGoToTheUsersPicturesFolder) {
    TempDirectory home;
    ScopedEnvironment user("HOME", home.path());
    ScopedEnvironment config("XDG_CONFIG_HOME", home.file("config"));
    EXPECT_EQ(WindowState::picturesDirectory(), home.path() + "/Pictures") << "without user-dirs.dirs";
    home.write(
        "config/user-dirs.dirs",
        "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(WindowState::picturesDirectory(), home.path() + "/Bilder");
    home.write("config/user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/shots\"\n");
    EXPECT_EQ(WindowState::picturesDirectory(), "/srv/shots");
    home.write("config/user-dirs.dirs", "XDG_PICTURES_DIR=\"relative\"\n");
    EXPECT_EQ(WindowState::picturesDirectory(), home.path() + "/Pictures");
}

}  // namespace
