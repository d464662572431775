#include "CCConfiguration.h"

#include <cstring>

#include "cocoa/CCBool.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCDouble.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCPrettyPrinter.h"
#include "cocoa/CCString.h"

namespace engine {

namespace {

CCConfiguration* s_pSharedConfiguration = nullptr;

const char* glText(GLenum name) {
    const char* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

}  // namespace

CCConfiguration::CCConfiguration()
    : m_nMaxTextureSize(0),
      m_bSupportsPVRTC(false),
      m_bSupportsNPOT(false),
      m_bSupportsBGRA8888(false),
      m_bSupportsDiscardFramebuffer(false),
      m_bSupportsShareableVAO(false),
      m_nMaxSamplesAllowed(0),
      m_nMaxTextureUnits(0),
      m_pGlExtensions(nullptr),
      m_pValueDict(nullptr) {}

CCConfiguration::~CCConfiguration() { CC_SAFE_RELEASE(m_pValueDict); }

CCConfiguration* CCConfiguration::sharedConfiguration() {
    if (!s_pSharedConfiguration) {
        s_pSharedConfiguration = new CCConfiguration();
        s_pSharedConfiguration->init();
    }
    return s_pSharedConfiguration;
}

void CCConfiguration::purgeConfiguration() { CC_SAFE_RELEASE_NULL(s_pSharedConfiguration); }

bool CCConfiguration::init() {
    m_pValueDict = new CCDictionary();
    m_pValueDict->setObject(CCString::create("2.1.5"), "engine.version");
    m_pValueDict->setObject(CCBool::create(false), "engine.compiled_with_profiler");
    m_pValueDict->setObject(CCBool::create(true), "engine.compiled_with_gl_state_cache");
    return true;
}

void CCConfiguration::gatherGPUInfo() {
    m_pValueDict->setObject(CCString::create(glText(GL_VENDOR)), "gl.vendor");
    m_pValueDict->setObject(CCString::create(glText(GL_RENDERER)), "gl.renderer");
    m_pValueDict->setObject(CCString::create(glText(GL_VERSION)), "gl.version");

    m_pGlExtensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));

    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_nMaxTextureSize);
    m_pValueDict->setObject(CCInteger::create(m_nMaxTextureSize), "gl.max_texture_size");

    glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &m_nMaxTextureUnits);
    m_pValueDict->setObject(CCInteger::create(m_nMaxTextureUnits), "gl.max_texture_units");

    // The multisample limit of the platform's multisample framebuffers; 0 where the driver has none.
    m_nMaxSamplesAllowed = 0;
    glGetIntegerv(GL_MAX_SAMPLES_APPLE, &m_nMaxSamplesAllowed);
    while (glGetError() != GL_NO_ERROR) {
    }
    m_pValueDict->setObject(CCInteger::create(m_nMaxSamplesAllowed), "gl.max_samples_allowed");

    m_bSupportsPVRTC = checkForGLExtension("GL_IMG_texture_compression_pvrtc");
    m_pValueDict->setObject(CCBool::create(m_bSupportsPVRTC), "gl.supports_PVRTC");

    m_bSupportsNPOT = true;
    m_pValueDict->setObject(CCBool::create(m_bSupportsNPOT), "gl.supports_NPOT");

    m_bSupportsBGRA8888 = checkForGLExtension("GL_IMG_texture_format_BGRA888");
    m_pValueDict->setObject(CCBool::create(m_bSupportsBGRA8888), "gl.supports_BGRA8888");

    m_bSupportsDiscardFramebuffer = checkForGLExtension("GL_EXT_discard_framebuffer");
    m_pValueDict->setObject(CCBool::create(m_bSupportsDiscardFramebuffer), "gl.supports_discard_framebuffer");

    m_bSupportsShareableVAO = checkForGLExtension("vertex_array_object");
    m_pValueDict->setObject(CCBool::create(m_bSupportsShareableVAO), "gl.supports_vertex_array_object");
}

bool CCConfiguration::checkForGLExtension(const std::string& searchName) const {
    return m_pGlExtensions && std::strstr(m_pGlExtensions, searchName.c_str()) != nullptr;
}

CCObject* CCConfiguration::getObject(const char* key) const { return m_pValueDict->objectForKey(key); }

void CCConfiguration::setObject(const char* key, CCObject* value) { m_pValueDict->setObject(value, key); }

const char* CCConfiguration::getCString(const char* key, const char* default_value) const {
    const CCString* text = dynamic_cast<const CCString*>(getObject(key));
    return text ? text->getCString() : default_value;
}

bool CCConfiguration::getBool(const char* key, bool default_value) const {
    CCObject* value = getObject(key);
    if (const CCBool* boolean = dynamic_cast<const CCBool*>(value)) {
        return boolean->getValue();
    }
    if (const CCString* text = dynamic_cast<const CCString*>(value)) {
        return text->boolValue();
    }
    return default_value;
}

double CCConfiguration::getNumber(const char* key, double default_value) const {
    CCObject* value = getObject(key);
    if (const CCDouble* number = dynamic_cast<const CCDouble*>(value)) {
        return number->getValue();
    }
    if (const CCInteger* integer = dynamic_cast<const CCInteger*>(value)) {
        return integer->getValue();
    }
    if (const CCString* text = dynamic_cast<const CCString*>(value)) {
        return text->doubleValue();
    }
    return default_value;
}

std::string CCConfiguration::dumpInfo() const {
    CCPrettyPrinter visitor(0);
    m_pValueDict->acceptVisitor(visitor);
    return visitor.getResult();
}

}  // namespace engine
