#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What every fuzz target shares: a scratch directory of its own for the files a loader reads,
// the headless environment, a GL context for loaders that make textures, and an autorelease
// pool that is drained after each input.
namespace fuzzsupport {

// Made on first use, removed with everything in it when the process exits.
const std::string& scratchDirectory();

// Writes the bytes to the named file in the scratch directory; its full path.
std::string writeInput(const uint8_t* data, size_t size, const std::string& name);

// Headless video, silent audio and no shader cache, unless the caller chose otherwise.
void useHeadlessEnvironment();

// Makes a GL context current on this thread; aborts when none can be made.
void requireGLContext();

// An autorelease pool for the objects one input makes, drained when it goes.
class InputPool {
public:
    InputPool();
    ~InputPool();
    InputPool(const InputPool&) = delete;
    InputPool& operator=(const InputPool&) = delete;
};

}  // namespace fuzzsupport
