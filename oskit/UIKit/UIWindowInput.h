#pragma once

#include <string>

// The keys of the keyboard that the application reads beside typed text.
enum UIWindowKey {
    UIWindowKeyReturn,
    UIWindowKeyBackspace,
    UIWindowKeyEscape,
};

// What the window system tells of the window itself.
enum UIWindowChange {
    UIWindowChangeFocusLost,
    UIWindowChangeFocusGained,
    UIWindowChangeMinimised,
    UIWindowChangeRestored,
    UIWindowChangeHidden,
    UIWindowChangeShown,
};

// A person's mouse and keyboard as the window system queues them: each call puts events into the
// queue that UIApplication::pumpEvents reads, at pixels of the window (top-left origin). Nothing
// is delivered before the next pump. False when the window system is not up or the queue is full.
class UIWindowInput {
public:
    // The mouse moved to the pixel, its left button held or not.
    static bool moveMouse(int x, int y, bool buttonHeld);
    // The left button went down or up at the pixel.
    static bool pressMouseButton(int x, int y, bool down);
    // A key went down or up.
    static bool pressKey(UIWindowKey key, bool down);
    // The mouse wheel turned by this many notches with the pointer at the pixel; positive: away
    // from the person (up), or to the right.
    static bool turnWheel(int x, int y, int notchesX, int notchesY);
    // The text as typed, one character per event.
    static bool typeText(const std::string& utf8);
    // The window lost or gained the keyboard, was minimised, restored, hidden or shown.
    static bool changeWindow(UIWindowChange change);
    // The stop the window system asks for when the window's close button is pressed or the
    // process is interrupted or terminated.
    static bool askToQuit();
};
