#ifndef EXTENSIONS_CCBREADER_CCNODELOADERLIBRARY_H
#define EXTENSIONS_CCBREADER_CCNODELOADERLIBRARY_H

#include <map>
#include <string>

#include "cocoa/CCObject.h"

namespace engine {
namespace extension {

class CCNodeLoader;

// Class names of scene documents to the loaders that make their nodes.
class CCNodeLoaderLibrary : public CCObject {
public:
    CCNodeLoaderLibrary() = default;
    ~CCNodeLoaderLibrary() override;
    CCNodeLoaderLibrary(const CCNodeLoaderLibrary&) = delete;
    CCNodeLoaderLibrary& operator=(const CCNodeLoaderLibrary&) = delete;

    static CCNodeLoaderLibrary* library();
    static CCNodeLoaderLibrary* newDefaultCCNodeLoaderLibrary();

    void registerDefaultCCNodeLoaders();
    // A name already registered keeps its loader.
    void registerCCNodeLoader(const char* pClassName, CCNodeLoader* pCCNodeLoader);
    void unregisterCCNodeLoader(const char* pClassName);
    // NULL for a name not registered.
    CCNodeLoader* getCCNodeLoader(const char* pClassName) const;
    void purge(bool pDelete);

private:
    std::map<std::string, CCNodeLoader*> mCCNodeLoaders;
};

}  // namespace extension
}  // namespace engine

#endif
