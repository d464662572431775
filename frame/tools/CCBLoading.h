#pragma once

namespace engine {
class CCNode;
class CCObject;
namespace extension {
class CCBAnimationManager;
class CCNodeLoader;
class CCNodeLoaderLibrary;
}  // namespace extension
}  // namespace engine

// Reads a scene file for an owner with the engine's default loaders, the custom ones and up to two
// extra loaders of the call. The owner receives members, selectors and custom properties when it
// implements the reader's interfaces. When animationManager is given, the reference it holds is
// released and the file's manager is stored there retained. Null when the file cannot be read.
engine::CCNode* createNodeFromCCBI(const char* file, engine::CCObject* owner,
                                   engine::extension::CCBAnimationManager** animationManager = nullptr,
                                   const char* className1 = nullptr, engine::extension::CCNodeLoader* loader1 = nullptr,
                                   const char* className2 = nullptr,
                                   engine::extension::CCNodeLoader* loader2 = nullptr);

// Adds the custom loaders to a library that the caller built.
void registerCustomNodeLoaders(engine::extension::CCNodeLoaderLibrary* library);

float getScreenFitScale();
