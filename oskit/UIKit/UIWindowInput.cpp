#include "UIKit/UIWindowInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

namespace {

// The window the events are meant for: the one the GL context draws into.
Uint32 windowId() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    return window ? SDL_GetWindowID(window) : 0;
}

bool post(SDL_Event& event) { return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_PushEvent(&event) == 1; }

// Bytes of the UTF-8 character that starts with this byte.
size_t characterLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

bool UIWindowInput::moveMouse(int x, int y, bool buttonHeld) {
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = windowId();
    event.motion.state = buttonHeld ? SDL_BUTTON_LMASK : 0;
    event.motion.x = x;
    event.motion.y = y;
    return post(event);
}

bool UIWindowInput::pressMouseButton(int x, int y, bool down) {
    SDL_Event event = {};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = windowId();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    return post(event);
}

bool UIWindowInput::pressKey(UIWindowKey key, bool down) {
    SDL_Event event = {};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = windowId();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    switch (key) {
        case UIWindowKeyReturn:
            event.key.keysym = {SDL_SCANCODE_RETURN, SDLK_RETURN, 0, 0};
            break;
        case UIWindowKeyBackspace:
            event.key.keysym = {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, 0};
            break;
        case UIWindowKeyEscape:
            event.key.keysym = {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, 0};
            break;
    }
    return post(event);
}

bool UIWindowInput::turnWheel(int x, int y, int notchesX, int notchesY) {
    SDL_Event event = {};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = windowId();
    event.wheel.x = notchesX;
    event.wheel.y = notchesY;
    event.wheel.preciseX = static_cast<float>(notchesX);
    event.wheel.preciseY = static_cast<float>(notchesY);
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    return post(event);
}

bool UIWindowInput::typeText(const std::string& utf8) {
    for (size_t at = 0; at < utf8.size();) {
        const size_t length = characterLength(static_cast<unsigned char>(utf8[at]));
        SDL_Event event = {};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = windowId();
        std::memcpy(event.text.text, utf8.data() + at, std::min(length, utf8.size() - at));
        if (!post(event)) return false;
        at += length;
    }
    return true;
}

bool UIWindowInput::changeWindow(UIWindowChange change) {
    static const Uint8 kEvents[] = {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED,
                                    SDL_WINDOWEVENT_RESTORED,   SDL_WINDOWEVENT_HIDDEN,       SDL_WINDOWEVENT_SHOWN};
    SDL_Event event = {};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId();
    event.window.event = kEvents[change];
    return post(event);
}

bool UIWindowInput::askToQuit() {
    SDL_Event event = {};
    event.type = SDL_QUIT;
    return post(event);
}
