#include "GLES/WindowPresentation.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(WindowPresentationTest, FullScreenIsTurnedOnAndOffByF11AndAltReturn) {
    const struct {
        int key, modifiers;
        bool repeat, toggles;
    } cases[] = {
        {SDLK_F11, KMOD_NONE, false, true},     {SDLK_F11, KMOD_LSHIFT, false, true},
        {SDLK_RETURN, KMOD_LALT, false, true},  {SDLK_RETURN, KMOD_RALT, false, true},
        {SDLK_RETURN, KMOD_NONE, false, false},  // Return is the text field's
        {SDLK_F11, KMOD_NONE, true, false},      // a key held down turns it once
        {SDLK_RETURN, KMOD_LALT, true, false},  {SDLK_F10, KMOD_NONE, false, false},
        {SDLK_a, KMOD_LALT, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowPresentation::isFullscreenToggle(c.key, c.modifiers, c.repeat), c.toggles)
            << SDL_GetKeyName(c.key) << " modifiers " << c.modifiers << " repeat " << c.repeat;
}

}  // namespace
