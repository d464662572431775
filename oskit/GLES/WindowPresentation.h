#pragma once

#include <string>

struct SDL_Window;

// The window the GL view shows in as a person sees it: titled with the game's name and given its
// icon from the main bundle, first sized to fit the screen, resizable, and told pointer positions
// in the frame's pixels however large it is drawn. F11 and Alt+Return turn it to full screen (the
// picture letterboxed) and back.
class WindowPresentation {
public:
    // The main bundle's display name (CFBundleDisplayName, else CFBundleName); empty without one.
    static std::string title();
    // The window's first size for a frame of the given size: the frame's, made smaller at the same
    // aspect ratio where the screen's usable area is smaller.
    static void firstSize(int& width, int& height);
    // Titles the window, sets its icon (the bundle's CFBundleIconFile, a PNG) and maps its pointer
    // events into frame pixels for as long as it lives.
    // Whether a key press (an SDL key code, its modifiers, a repeat) turns the window to full screen
    // or back.
    static bool isFullscreenToggle(int key, int modifiers, bool repeat);
    static void decorate(SDL_Window* window, int frameWidth, int frameHeight);
    static void forget(SDL_Window* window);
};
