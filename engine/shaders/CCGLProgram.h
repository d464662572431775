#ifndef ENGINE_SHADERS_CCGLPROGRAM_H
#define ENGINE_SHADERS_CCGLPROGRAM_H

#include "GLES/GLES.h"
#include "cocoa/CCObject.h"

struct kmMat4;

namespace engine {

enum {
    kCCUniformPMatrix,
    kCCUniformMVMatrix,
    kCCUniformMVPMatrix,
    kCCUniformTime,
    kCCUniformSinTime,
    kCCUniformCosTime,
    kCCUniformRandom01,
    kCCUniformSampler,
    kCCUniform_MAX,
};

#define kCCShader_PositionTextureColor "ShaderPositionTextureColor"
#define kCCShader_PositionTextureColorAlphaTest "ShaderPositionTextureColorAlphaTest"
#define kCCShader_PositionColor "ShaderPositionColor"
#define kCCShader_PositionTexture "ShaderPositionTexture"
#define kCCShader_PositionTexture_uColor "ShaderPositionTexture_uColor"
#define kCCShader_PositionTextureA8Color "ShaderPositionTextureA8Color"
#define kCCShader_Position_uColor "ShaderPosition_uColor"
#define kCCShader_PositionLengthTexureColor "ShaderPositionLengthTextureColor"

#define kCCUniformPMatrix_s "CC_PMatrix"
#define kCCUniformMVMatrix_s "CC_MVMatrix"
#define kCCUniformMVPMatrix_s "CC_MVPMatrix"
#define kCCUniformTime_s "CC_Time"
#define kCCUniformSinTime_s "CC_SinTime"
#define kCCUniformCosTime_s "CC_CosTime"
#define kCCUniformRandom01_s "CC_Random01"
#define kCCUniformSampler_s "CC_Texture0"
#define kCCUniformAlphaTestValue "CC_alpha_value"

#define kCCAttributeNameColor "a_color"
#define kCCAttributeNamePosition "a_position"
#define kCCAttributeNameTexCoord "a_texCoord"

struct _hashUniformEntry;

// One compiled and linked GLSL program with the engine's built-in uniforms and a cache of the
// uniform values last sent.
class CCGLProgram : public CCObject {
public:
    CCGLProgram();
    virtual ~CCGLProgram();

    bool initWithVertexShaderByteArray(const GLchar* vShaderByteArray, const GLchar* fShaderByteArray);
    void addAttribute(const char* attributeName, GLuint index);
    bool link();
    void use();
    void updateUniforms();

    void setUniformLocationWith1i(GLint location, GLint i1);
    void setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4);
    void setUniformLocationWith4fv(GLint location, GLfloat* floats, unsigned int numberOfArrays);
    void setUniformLocationWithMatrix4fv(GLint location, GLfloat* matrixArray, unsigned int numberOfMatrices);
    void setUniformsForBuiltins();
    // As above with the given modelview in place of the current one.
    void setUniformsForBuiltins(const kmMat4& modelView);

    // False for a negative location or when the bytes equal those last sent to it.
    bool updateUniformLocation(GLint location, GLvoid* data, unsigned int bytes);

    GLuint getProgram() const { return m_uProgram; }
    GLint getUniformLocation(int builtin) const { return m_uUniforms[builtin]; }
    bool usesTime() const { return m_bUsesTime; }

    // True when the vertex shader places a vertex by CC_MVPMatrix x a_position alone: a caller may
    // then hand it positions already multiplied by the modelview, with the identity in its place.
    bool placesByMVPOnly() const { return m_bPlacesByMVPOnly; }
    void setPlacesByMVPOnly(bool value) { m_bPlacesByMVPOnly = value; }

private:
    bool compileShader(GLuint* shader, GLenum type, const GLchar* source);

    GLuint m_uProgram;
    GLuint m_uVertShader;
    GLuint m_uFragShader;
    GLint m_uUniforms[kCCUniform_MAX];
    struct _hashUniformEntry* m_pHashForUniforms;
    bool m_bUsesTime;
    bool m_bPlacesByMVPOnly;
};

}  // namespace engine

#endif
