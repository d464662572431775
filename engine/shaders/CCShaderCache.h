#ifndef ENGINE_SHADERS_CCSHADERCACHE_H
#define ENGINE_SHADERS_CCSHADERCACHE_H

#include "cocoa/CCObject.h"

namespace engine {

class CCDictionary;
class CCGLProgram;

// Builds the built-in shader programs and hands them out by key.
class CCShaderCache : public CCObject {
public:
    CCShaderCache();
    virtual ~CCShaderCache();

    static CCShaderCache* sharedShaderCache();
    static void purgeSharedShaderCache();

    bool init();
    void loadDefaultShaders();
    void loadDefaultShader(CCGLProgram* program, int type);
    CCGLProgram* programForKey(const char* key);

private:
    CCDictionary* m_pPrograms;
};

}  // namespace engine

#endif
