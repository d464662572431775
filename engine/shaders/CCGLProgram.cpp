#include "shaders/CCGLProgram.h"

#include <uthash.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "kmath/kmath.h"
#include "platform/CCLog.h"
#include "shaders/ccGLStateCache.h"

namespace engine {

struct _hashUniformEntry {
    GLvoid* value;
    unsigned int location;
    UT_hash_handle hh;
};

namespace {

const char* const kUniformNames[kCCUniform_MAX] = {
    kCCUniformPMatrix_s, kCCUniformMVMatrix_s, kCCUniformMVPMatrix_s, kCCUniformTime_s,
    kCCUniformSinTime_s, kCCUniformCosTime_s,  kCCUniformRandom01_s,  kCCUniformSampler_s,
};

const char kBuiltinUniformHeader[] =
    "uniform mat4 CC_PMatrix;\n"
    "uniform mat4 CC_MVMatrix;\n"
    "uniform mat4 CC_MVPMatrix;\n"
    "uniform vec4 CC_Time;\n"
    "uniform vec4 CC_SinTime;\n"
    "uniform vec4 CC_CosTime;\n"
    "uniform vec4 CC_Random01;\n"
    "//CC INCLUDES END\n\n";

std::string infoLog(GLuint object, bool isShader) {
    GLint length = 0;
    if (isShader) {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::vector<GLchar> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isShader) {
        glGetShaderInfoLog(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
    } else {
        glGetProgramInfoLog(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
    }
    return std::string(text.data());
}

}  // namespace

CCGLProgram::CCGLProgram()
    : m_uProgram(0),
      m_uVertShader(0),
      m_uFragShader(0),
      m_uUniforms(),
      m_pHashForUniforms(nullptr),
      m_bUsesTime(false),
      m_bPlacesByMVPOnly(false) {}

CCGLProgram::~CCGLProgram() {
    if (m_uProgram) {
        ccGLDeleteProgram(m_uProgram);
    }
    _hashUniformEntry* entry = nullptr;
    _hashUniformEntry* tmp = nullptr;
    HASH_ITER(hh, m_pHashForUniforms, entry, tmp) {
        HASH_DEL(m_pHashForUniforms, entry);
        std::free(entry->value);
        std::free(entry);
    }
}

bool CCGLProgram::initWithVertexShaderByteArray(const GLchar* vShaderByteArray, const GLchar* fShaderByteArray) {
    m_uProgram = glCreateProgram();
    m_uVertShader = m_uFragShader = 0;
    bool compiled = true;
    if (vShaderByteArray) {
        compiled = compileShader(&m_uVertShader, GL_VERTEX_SHADER, vShaderByteArray) && compiled;
    }
    if (fShaderByteArray) {
        compiled = compileShader(&m_uFragShader, GL_FRAGMENT_SHADER, fShaderByteArray) && compiled;
    }
    if (m_uVertShader) {
        glAttachShader(m_uProgram, m_uVertShader);
    }
    if (m_uFragShader) {
        glAttachShader(m_uProgram, m_uFragShader);
    }
    m_pHashForUniforms = nullptr;
    return compiled;
}

bool CCGLProgram::compileShader(GLuint* shader, GLenum type, const GLchar* source) {
    if (!source) {
        return false;
    }
    const GLchar* sources[] = {
        type == GL_VERTEX_SHADER ? "precision highp float;\n" : "precision mediump float;\n",
        kBuiltinUniformHeader,
        source,
    };
    *shader = glCreateShader(type);
    glShaderSource(*shader, 3, sources, nullptr);
    glCompileShader(*shader);
    GLint status = 0;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &status);
    if (status != GL_TRUE) {
        CCLogError("ERROR: Failed to compile %s shader: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment",
                   infoLog(*shader, true).c_str());
        glDeleteShader(*shader);
        *shader = 0;
        return false;
    }
    return true;
}

void CCGLProgram::addAttribute(const char* attributeName, GLuint index) {
    glBindAttribLocation(m_uProgram, index, attributeName);
}

bool CCGLProgram::link() {
    glLinkProgram(m_uProgram);
    if (m_uVertShader) {
        glDeleteShader(m_uVertShader);
    }
    if (m_uFragShader) {
        glDeleteShader(m_uFragShader);
    }
    m_uVertShader = m_uFragShader = 0;
    GLint status = 0;
    glGetProgramiv(m_uProgram, GL_LINK_STATUS, &status);
    if (status != GL_TRUE) {
        CCLogError("ERROR: Failed to link program %u: %s", m_uProgram, infoLog(m_uProgram, false).c_str());
        return false;
    }
    return true;
}

void CCGLProgram::use() { ccGLUseProgram(m_uProgram); }

void CCGLProgram::updateUniforms() {
    for (int i = 0; i < kCCUniform_MAX; ++i) {
        m_uUniforms[i] = glGetUniformLocation(m_uProgram, kUniformNames[i]);
    }
    m_bUsesTime = m_uUniforms[kCCUniformTime] != -1 || m_uUniforms[kCCUniformSinTime] != -1 ||
                  m_uUniforms[kCCUniformCosTime] != -1;
    use();
    setUniformLocationWith1i(m_uUniforms[kCCUniformSampler], 0);
}

bool CCGLProgram::updateUniformLocation(GLint location, GLvoid* data, unsigned int bytes) {
    if (location < 0) {
        return false;
    }
    const unsigned int key = static_cast<unsigned int>(location);
    _hashUniformEntry* element = nullptr;
    HASH_FIND_INT(m_pHashForUniforms, &key, element);
    if (element) {
        if (std::memcmp(element->value, data, bytes) == 0) {
            return false;
        }
        std::memcpy(element->value, data, bytes);
        return true;
    }
    element = static_cast<_hashUniformEntry*>(std::calloc(1, sizeof(_hashUniformEntry)));
    element->location = key;
    element->value = std::malloc(bytes);
    std::memcpy(element->value, data, bytes);
    HASH_ADD_INT(m_pHashForUniforms, location, element);
    return true;
}

void CCGLProgram::setUniformLocationWith1i(GLint location, GLint i1) {
    if (updateUniformLocation(location, &i1, sizeof(i1))) {
        glUniform1i(location, i1);
    }
}

void CCGLProgram::setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4) {
    GLfloat floats[4] = {f1, f2, f3, f4};
    if (updateUniformLocation(location, floats, sizeof(floats))) {
        glUniform4f(location, f1, f2, f3, f4);
    }
}

void CCGLProgram::setUniformLocationWith4fv(GLint location, GLfloat* floats, unsigned int numberOfArrays) {
    if (updateUniformLocation(location, floats, sizeof(GLfloat) * 4 * numberOfArrays)) {
        glUniform4fv(location, static_cast<GLsizei>(numberOfArrays), floats);
    }
}

void CCGLProgram::setUniformLocationWithMatrix4fv(GLint location, GLfloat* matrixArray, unsigned int numberOfMatrices) {
    if (updateUniformLocation(location, matrixArray, sizeof(GLfloat) * 16 * numberOfMatrices)) {
        glUniformMatrix4fv(location, static_cast<GLsizei>(numberOfMatrices), GL_FALSE, matrixArray);
    }
}

void CCGLProgram::setUniformsForBuiltins() {
    kmMat4 matrixMV;
    kmGLGetMatrix(KM_GL_MODELVIEW, &matrixMV);
    setUniformsForBuiltins(matrixMV);
}

void CCGLProgram::setUniformsForBuiltins(const kmMat4& modelView) {
    kmMat4 matrixP;
    kmMat4 matrixMV = modelView;
    kmMat4 matrixMVP;
    kmGLGetMatrix(KM_GL_PROJECTION, &matrixP);
    kmMat4Multiply(&matrixMVP, &matrixP, &matrixMV);

    setUniformLocationWithMatrix4fv(m_uUniforms[kCCUniformPMatrix], matrixP.mat, 1);
    setUniformLocationWithMatrix4fv(m_uUniforms[kCCUniformMVMatrix], matrixMV.mat, 1);
    setUniformLocationWithMatrix4fv(m_uUniforms[kCCUniformMVPMatrix], matrixMVP.mat, 1);

    if (m_bUsesTime) {
        CCDirector* director = CCDirector::sharedDirector();
        const float time = static_cast<float>(director->getTotalFrames() * director->getAnimationInterval());
        setUniformLocationWith4f(m_uUniforms[kCCUniformTime], time / 10.0f, time, time * 2, time * 4);
        setUniformLocationWith4f(m_uUniforms[kCCUniformSinTime], time / 8.0f, time / 4.0f, time / 2.0f, std::sin(time));
        setUniformLocationWith4f(m_uUniforms[kCCUniformCosTime], time / 8.0f, time / 4.0f, time / 2.0f, std::cos(time));
    }
    if (m_uUniforms[kCCUniformRandom01] != -1) {
        const float scale = 1.0f / 2147483648.0f;
        const float x = static_cast<float>(std::rand()) * scale;
        const float y = static_cast<float>(std::rand()) * scale;
        const float z = static_cast<float>(std::rand()) * scale;
        const float w = static_cast<float>(std::rand()) * scale;
        setUniformLocationWith4f(m_uUniforms[kCCUniformRandom01], x, y, z, w);
    }
}

}  // namespace engine
