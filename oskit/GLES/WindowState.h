#pragma once

#include <string>

// What a desk remembers of the game's window from one start to the next: its size and whether it
// was at full screen, kept in a small text file ("width=…", "height=…", "fullscreen=…", a line
// each) that the program names (WindowState::setFile). Without a file named nothing is read or
// written.
struct WindowState {
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    // Where the state is kept; empty: nowhere.
    static void setFile(const std::string& path);
    static const std::string& file();
    // The state kept; false (and the state untouched) when there is none or it cannot be read.
    static bool load(WindowState& state);
    // Keeps the state, making the file's folder when missing; false when it cannot be written.
    static bool save(const WindowState& state);

    // The user's pictures folder: XDG_PICTURES_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (what
    // xdg-user-dir PICTURES tells), else ~/Pictures.
    static std::string picturesDirectory();
};
