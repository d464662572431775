#ifndef CLASSES_APP_DESKTOPINPUT_H
#define CLASSES_APP_DESKTOPINPUT_H

struct CGPoint;

// What a desktop's mouse wheel and Escape key do in the game: the wheel scrolls the scroll view
// under the pointer (in the top dialog when one is open, since its mask covers the page), and
// Escape closes the top dialog where it has a close button; the desk's keyboard covers nothing of
// the screen.
class DesktopInput {
public:
    static void install();
    static void uninstall();

    static void wheelTurned(const CGPoint& windowPoint, float notchesX, float notchesY);
    static void escapePressed();
};

#endif
