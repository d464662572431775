#include "GLES/WindowState.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Foundation/NSFileManager.h"

namespace {

std::string& statePath() {
    static std::string path;
    return path;
}

std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : ".";
}

std::string configDirectory() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    return config && *config ? config : homeDirectory() + "/.config";
}

// The value of XDG_PICTURES_DIR="…" in a user-dirs.dirs line ("$HOME/…" or an absolute path);
// empty for another line.
std::string picturesLine(const std::string& line) {
    const std::string key = "XDG_PICTURES_DIR=\"";
    if (line.compare(0, key.size(), key) != 0 || line.back() != '"') return std::string();
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.compare(0, 5, "$HOME") == 0) value = homeDirectory() + value.substr(5);
    return value.empty() || value[0] != '/' ? std::string() : value;
}

}  // namespace

void WindowState::setFile(const std::string& path) { statePath() = path; }

const std::string& WindowState::file() { return statePath(); }

bool WindowState::load(WindowState& state) {
    if (statePath().empty()) return false;
    std::ifstream in(statePath());
    WindowState read;
    std::string line;
    while (std::getline(in, line)) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        const int value = std::atoi(line.c_str() + equals + 1);
        if (key == "width") read.width = value;
        if (key == "height") read.height = value;
        if (key == "fullscreen") read.fullscreen = value != 0;
    }
    if (read.width <= 0 || read.height <= 0) return false;
    state = read;
    return true;
}

bool WindowState::save(const WindowState& state) {
    const std::string& path = statePath();
    if (path.empty() || state.width <= 0 || state.height <= 0) return false;
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0 &&
        !NSFileManager::defaultManager().createDirectoryAtPath(path.substr(0, slash), true))
        return false;
    std::ofstream out(path, std::ios::trunc);
    out << "width=" << state.width << "\nheight=" << state.height << "\nfullscreen=" << (state.fullscreen ? 1 : 0)
        << "\n";
    return bool(out.flush());
}

std::string WindowState::picturesDirectory() {
    std::ifstream dirs(configDirectory() + "/user-dirs.dirs");
    std::string line;
    while (std::getline(dirs, line)) {
        const std::string pictures = picturesLine(line);
        if (!pictures.empty()) return pictures;
    }
    return homeDirectory() + "/Pictures";
}
