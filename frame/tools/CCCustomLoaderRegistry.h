#pragma once

#include <map>
#include <string>

namespace engine {
namespace extension {
class CCNodeLoader;
class CCNodeLoaderLibrary;
}  // namespace extension
}  // namespace engine

// Puts the studio's built-in widget loaders, then the loaders the game adds at start-up, into a
// loader library under their class names. A library keeps the first loader of a name, so an
// extra loader cannot replace a built-in one.
class CCCustomLoaderRegistry {
public:
    static CCCustomLoaderRegistry* sharedRegistry();

    // Retains the loader; a name already present keeps its first loader.
    void addLoader(const char* className, engine::extension::CCNodeLoader* loader);
    void registerLoaders(engine::extension::CCNodeLoaderLibrary* library);

private:
    CCCustomLoaderRegistry() = default;
    ~CCCustomLoaderRegistry();
    CCCustomLoaderRegistry(const CCCustomLoaderRegistry&) = delete;
    CCCustomLoaderRegistry& operator=(const CCCustomLoaderRegistry&) = delete;
    static void destroy();

    std::map<std::string, engine::extension::CCNodeLoader*> m_extraLoaders;
};
