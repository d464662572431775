#include "shaders/CCShaderCache.h"

#include <cstdlib>
#include <cstring>

#include "cocoa/CCDictionary.h"
#include "platform/CCLog.h"
#include "shaders/CCGLProgram.h"
#include "shaders/ccGLStateCache.h"
#include "shaders/ccShaders.h"

namespace engine {

namespace {

struct Attribute {
    const char* name;
    GLuint index;
};

struct BuiltinProgram {
    const char* key;
    const GLchar* const* vertex;
    const GLchar* const* fragment;
    Attribute attributes[3];
    int attributeCount;
};

const BuiltinProgram kBuiltinPrograms[] = {
    {kCCShader_PositionTextureColor,
     &ccPositionTextureColor_vert,
     &ccPositionTextureColor_frag,
     {{kCCAttributeNamePosition, kCCVertexAttrib_Position},
      {kCCAttributeNameColor, kCCVertexAttrib_Color},
      {kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords}},
     3},
    {kCCShader_PositionTextureColorAlphaTest,
     &ccPositionTextureColor_vert,
     &ccPositionTextureColorAlphaTest_frag,
     {{kCCAttributeNamePosition, kCCVertexAttrib_Position},
      {kCCAttributeNameColor, kCCVertexAttrib_Color},
      {kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords}},
     3},
    {kCCShader_PositionColor,
     &ccPositionColor_vert,
     &ccPositionColor_frag,
     {{kCCAttributeNamePosition, kCCVertexAttrib_Position}, {kCCAttributeNameColor, kCCVertexAttrib_Color}},
     2},
    {kCCShader_PositionTexture,
     &ccPositionTexture_vert,
     &ccPositionTexture_frag,
     {{kCCAttributeNamePosition, kCCVertexAttrib_Position}, {kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords}},
     2},
    {kCCShader_PositionTexture_uColor,
     &ccPositionTexture_vert,
     &ccPositionTexture_uColor_frag,
     {{kCCAttributeNamePosition, kCCVertexAttrib_Position}, {kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords}},
     2},
    {kCCShader_PositionTextureA8Color,
     &ccPositionTextureColor_vert,
     &ccPositionTextureA8Color_frag,
     {{kCCAttributeNamePosition, kCCVertexAttrib_Position},
      {kCCAttributeNameColor, kCCVertexAttrib_Color},
      {kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords}},
     3},
    {kCCShader_Position_uColor,
     &ccPosition_uColor_vert,
     &ccPosition_uColor_frag,
     {{kCCAttributeNamePosition, kCCVertexAttrib_Position}},
     1},
    {kCCShader_PositionLengthTexureColor,
     &ccPositionColorLengthTexture_vert,
     &ccPositionColorLengthTexture_frag,
     {{kCCAttributeNamePosition, kCCVertexAttrib_Position},
      {"a_texcoord", kCCVertexAttrib_TexCoords},
      {kCCAttributeNameColor, kCCVertexAttrib_Color}},
     3},
};

const int kBuiltinProgramCount = static_cast<int>(sizeof(kBuiltinPrograms) / sizeof(kBuiltinPrograms[0]));

CCShaderCache* s_pSharedShaderCache = nullptr;

// Builds a built-in program and keeps it in the programs dictionary, which retains it.
CCGLProgram* buildProgram(CCShaderCache* cache, CCDictionary* programs, int type) {
    CCGLProgram* program = new CCGLProgram();
    cache->loadDefaultShader(program, type);
    programs->setObject(program, kBuiltinPrograms[type].key);
    program->release();
    return program;
}

}  // namespace

CCShaderCache::CCShaderCache() : m_pPrograms(nullptr) {}

CCShaderCache::~CCShaderCache() { CC_SAFE_RELEASE(m_pPrograms); }

CCShaderCache* CCShaderCache::sharedShaderCache() {
    if (!s_pSharedShaderCache) {
        s_pSharedShaderCache = new CCShaderCache();
        s_pSharedShaderCache->init();
    }
    return s_pSharedShaderCache;
}

void CCShaderCache::purgeSharedShaderCache() { CC_SAFE_RELEASE_NULL(s_pSharedShaderCache); }

// The built-in programs are built when first asked for, so that start-up builds only those its
// first frames draw with (each takes a software GL tens of milliseconds).
bool CCShaderCache::init() {
    m_pPrograms = new CCDictionary();
    return true;
}

void CCShaderCache::loadDefaultShaders() {
    for (int type = 0; type < kBuiltinProgramCount; ++type) {
        if (!m_pPrograms->objectForKey(kBuiltinPrograms[type].key)) {
            buildProgram(this, m_pPrograms, type);
        }
    }
}

void CCShaderCache::loadDefaultShader(CCGLProgram* program, int type) {
    if (type < 0 || type >= kBuiltinProgramCount) {
        return;
    }
    const BuiltinProgram& builtin = kBuiltinPrograms[type];
    bool ready = program->initWithVertexShaderByteArray(*builtin.vertex, *builtin.fragment);
    for (int i = 0; i < builtin.attributeCount; ++i) {
        program->addAttribute(builtin.attributes[i].name, builtin.attributes[i].index);
    }
    program->setPlacesByMVPOnly(builtin.vertex == &ccPositionTextureColor_vert);
    ready = program->link() && ready;
    if (!ready) {
        // Nothing can be drawn without the built-in programs.
        CCLogError("ERROR: the built-in shader program %s cannot be built; stopping", builtin.key);
        std::exit(EXIT_FAILURE);
    }
    program->updateUniforms();
}

CCGLProgram* CCShaderCache::programForKey(const char* key) {
    if (!key) {
        return nullptr;
    }
    CCGLProgram* program = static_cast<CCGLProgram*>(m_pPrograms->objectForKey(key));
    for (int type = 0; !program && type < kBuiltinProgramCount; ++type) {
        if (std::strcmp(kBuiltinPrograms[type].key, key) == 0) {
            program = buildProgram(this, m_pPrograms, type);
        }
    }
    return program;
}

}  // namespace engine
