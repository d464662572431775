#include "GLES/WindowPresentation.h"

#include <SDL2/SDL.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <vector>

#include "CoreGraphics/CGImage.h"
#include "Foundation/Log.h"
#include "Foundation/NSBundle.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSPropertyList.h"
#include "GLES/FramePlacement.h"
#include "GLES/WindowState.h"

namespace {

struct PresentedWindow {
    Uint32 id = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    // The size it had before it last went to full screen.
    int windowedWidth = 0;
    int windowedHeight = 0;
    WindowPresentation::FrameWriter writeFrame;
};

PresentedWindow s_window;

std::string infoText(const char* key) {
    const NSPropertyList* value = NSBundle::mainBundle().objectForInfoDictionaryKey(key);
    return value && value->kind() == NSPropertyList::Kind::String ? value->stringValue() : std::string();
}

void toFrame(SDL_Window* window, Sint32& x, Sint32& y) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const FramePlacement placement = FramePlacement::fit(s_window.frameWidth, s_window.frameHeight, width, height);
    float frameX = float(x);
    float frameY = float(y);
    placement.toFrame(s_window.frameWidth, s_window.frameHeight, frameX, frameY);
    x = Sint32(std::floor(frameX));
    y = Sint32(std::floor(frameY));
}

bool isFullscreen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

// The size the window had before it went to full screen is the one kept for the next start.
void toggleFullscreen(SDL_Window* window) {
    const bool full = isFullscreen(window);
    if (!full) SDL_GetWindowSize(window, &s_window.windowedWidth, &s_window.windowedHeight);
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::printf(LogLevel::Warning, "window: cannot change to %s: %s", full ? "a window" : "full screen",
                    SDL_GetError());
}

// Rewrites the positions of the window's pointer events before they are queued, as SDL's own
// renderer does for its logical size, and turns the window to full screen and back on its keys.
void writeScreenshot() {
    const std::string path = WindowPresentation::screenshotPath();
    const std::string folder = path.substr(0, path.rfind('/'));
    if (!s_window.writeFrame || !NSFileManager::defaultManager().createDirectoryAtPath(folder, true) ||
        !s_window.writeFrame(path)) {
        Log::printf(LogLevel::Warning, "window: no screenshot written to %s", path.c_str());
        return;
    }
    Log::printf(LogLevel::Notice, "screenshot saved to %s", path.c_str());
}

int watchWindow(void*, SDL_Event* event) {
    if (event->type == SDL_KEYDOWN && event->key.windowID == s_window.id &&
        WindowPresentation::isFullscreenToggle(event->key.keysym.sym, event->key.keysym.mod, event->key.repeat)) {
        if (SDL_Window* window = SDL_GetWindowFromID(s_window.id)) toggleFullscreen(window);
        return 1;
    }
    if (event->type == SDL_KEYDOWN && event->key.windowID == s_window.id && event->key.keysym.sym == SDLK_F12 &&
        !event->key.repeat) {
        writeScreenshot();
        return 1;
    }
    Sint32* x = nullptr;
    Sint32* y = nullptr;
    Uint32 windowId = 0;
    if (event->type == SDL_MOUSEMOTION) {
        windowId = event->motion.windowID;
        x = &event->motion.x;
        y = &event->motion.y;
    } else if (event->type == SDL_MOUSEBUTTONDOWN || event->type == SDL_MOUSEBUTTONUP) {
        windowId = event->button.windowID;
        x = &event->button.x;
        y = &event->button.y;
    }
    SDL_Window* window = x ? SDL_GetWindowFromID(windowId) : nullptr;
    if (window && windowId == s_window.id) toFrame(window, *x, *y);
    return 1;
}

void setIcon(SDL_Window* window) {
    const std::string name = infoText("CFBundleIconFile");
    if (name.empty()) return;
    const std::string path = NSBundle::mainBundle().resourcePath() + "/" + name;
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    CGImageRef image = CGImageCreateWithData(bytes.data(), bytes.size());
    if (!image) {
        Log::printf(LogLevel::Warning, "window: no icon in %s", path.c_str());
        return;
    }
    const int width = int(CGImageGetWidth(image));
    const int height = int(CGImageGetHeight(image));
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(CGImageGetPixels(image)), width, height,
                                                           32, width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (icon) SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    CGImageRelease(image);
}

}  // namespace

std::string WindowPresentation::title() {
    const std::string name = infoText("CFBundleDisplayName");
    return name.empty() ? infoText("CFBundleName") : name;
}

void WindowPresentation::firstSize(int& width, int& height) {
    WindowState kept;
    if (WindowState::load(kept)) {
        width = kept.width;
        height = kept.height;
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    if (width <= usable.w && height <= usable.h) return;
    const FramePlacement placement = FramePlacement::fit(width, height, usable.w, usable.h);
    width = placement.width;
    height = placement.height;
}

bool WindowPresentation::isFullscreenToggle(int key, int modifiers, bool repeat) {
    if (repeat) return false;
    return key == SDLK_F11 || (key == SDLK_RETURN && (modifiers & KMOD_ALT) != 0);
}

void WindowPresentation::decorate(SDL_Window* window, int frameWidth, int frameHeight, FrameWriter writeFrame) {
    const std::string name = title();
    if (!name.empty()) SDL_SetWindowTitle(window, name.c_str());
    setIcon(window);
    s_window = PresentedWindow{SDL_GetWindowID(window), frameWidth, frameHeight, 0, 0, std::move(writeFrame)};
    SDL_AddEventWatch(watchWindow, nullptr);
    WindowState kept;
    if (WindowState::load(kept) && kept.fullscreen) toggleFullscreen(window);
}

void WindowPresentation::forget(SDL_Window* window) {
    if (SDL_GetWindowID(window) != s_window.id) return;
    WindowState state;
    state.fullscreen = isFullscreen(window);
    state.width = s_window.windowedWidth;
    state.height = s_window.windowedHeight;
    if (!state.fullscreen) SDL_GetWindowSize(window, &state.width, &state.height);
    if (!WindowState::file().empty() && !WindowState::save(state))
        Log::printf(LogLevel::Warning, "window: cannot keep its size in %s: %s", WindowState::file().c_str(),
                    std::strerror(errno));
    SDL_DelEventWatch(watchWindow, nullptr);
    s_window = PresentedWindow();
}

std::string WindowPresentation::screenshotPath() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return WindowState::picturesDirectory() + "/" + program_invocation_short_name + "-" + stamp + ".png";
}
