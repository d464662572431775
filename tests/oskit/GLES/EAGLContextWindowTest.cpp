// The window a person sees: the GL context on a real X display (a virtual one, Xvfb, started and
// stopped by the test) makes one top-level window and no other, so that neither a window manager
// nor a script driving the client sees a window come and go before the game's.
#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "GLES/EAGLContext.h"

namespace {

// An X server of the test's own on a display number it chooses itself, without a network port.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ready[2];
        if (pipe(ready) != 0) return;
        m_server = fork();
        if (m_server == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x960x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // Xvfb writes its display number, then a newline, once it takes connections.
        std::string number;
        char c = 0;
        while (m_server > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        if (!number.empty()) m_name = ":" + number;
    }
    ~VirtualDisplay() {
        if (m_server <= 0) return;
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":<n>"; empty when the server did not start.
    const std::string& name() const { return m_name; }

private:
    pid_t m_server = -1;
    std::string m_name;
};

// The top-level windows made on the display since the watch began.
int windowsMade(Display* display) {
    XSync(display, False);
    int made = 0;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) ++made;
    }
    return made;
}

// Makes the client's GL context on the X display, as the client does at its start, and ends the
// process: 0 when the context was made. It ends without the exit handlers, so the X library's and
// the driver's memory go with the process unchecked.
[[noreturn]] void makeContextAndEnd(const std::string& display) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("SDL_VIDEO_X11_FORCE_EGL");
    std::unique_ptr<EAGLContext> context = EAGLContext::create(kEAGLRenderingAPIOpenGLES2);
    const bool made = context != nullptr;
    context.reset();
    _exit(made ? 0 : 1);
}

// The display of the test's server, for the death test's child: that child runs the test again from
// its start, and must draw on the parent's server instead of starting one of its own.
const char kTestDisplay[] = "EAGL_WINDOW_TEST_DISPLAY";

TEST(EAGLContextWindowTest, AContextOnAnXDisplayMakesOneWindow) {
    if (const char* display = std::getenv(kTestDisplay)) makeContextAndEnd(display);
    VirtualDisplay server;
    ASSERT_FALSE(server.name().empty()) << "Xvfb did not start";
    Display* watch = XOpenDisplay(server.name().c_str());
    ASSERT_NE(watch, nullptr);
    XSelectInput(watch, DefaultRootWindow(watch), SubstructureNotifyMask);
    XSync(watch, False);

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setenv(kTestDisplay, server.name().c_str(), 1);
    EXPECT_EXIT(makeContextAndEnd(server.name()), testing::ExitedWithCode(0), "");
    unsetenv(kTestDisplay);
    EXPECT_EQ(windowsMade(watch), 1);
    XCloseDisplay(watch);
}

}  // namespace
