#pragma once

#include <functional>
#include <string>

struct SDL_Window;

// The window the GL view shows in as a person sees it: titled with the game's name and given its
// icon from the main bundle, first sized to fit the screen (or as it was left the last time, see
// WindowState), resizable, and told pointer positions in the frame's pixels however large it is
// drawn. F11 and Alt+Return turn it to full screen (the picture letterboxed) and back; F12 writes
// the frame shown into the user's pictures folder and logs where.
class WindowPresentation {
public:
    // Writes the frame shown as a PNG file; false when there is none or it cannot be written.
    using FrameWriter = std::function<bool(const std::string& path)>;

    // The main bundle's display name (CFBundleDisplayName, else CFBundleName); empty without one.
    static std::string title();
    // The window's first size for a frame of the given size: the size it was left at the last time,
    // else the frame's, made smaller at the same aspect ratio where the screen's usable area is
    // smaller.
    static void firstSize(int& width, int& height);
    // Titles the window, sets its icon (the bundle's CFBundleIconFile, a PNG) and maps its pointer
    // events into frame pixels for as long as it lives.
    // Whether a key press (an SDL key code, its modifiers, a repeat) turns the window to full screen
    // or back.
    static bool isFullscreenToggle(int key, int modifiers, bool repeat);
    // Also puts the window at full screen when it was left so, and keeps writeFrame for F12.
    static void decorate(SDL_Window* window, int frameWidth, int frameHeight, FrameWriter writeFrame);
    // Keeps the window's size and full-screen state for the next start (WindowState).
    static void forget(SDL_Window* window);
    // Where F12 writes the frame shown: <pictures>/<program>-<date>-<time>.png.
    static std::string screenshotPath();
};
