#ifndef ENGINE_CCCONFIGURATION_H
#define ENGINE_CCCONFIGURATION_H

#include <string>

#include "GLES/GLES.h"
#include "cocoa/CCObject.h"

namespace engine {

class CCDictionary;

// What the GL implementation can do, and the engine's settings, as named values.
class CCConfiguration : public CCObject {
public:
    virtual ~CCConfiguration();

    static CCConfiguration* sharedConfiguration();
    static void purgeConfiguration();

    bool init();
    // Needs a current GL context.
    void gatherGPUInfo();

    bool checkForGLExtension(const std::string& searchName) const;
    int getMaxTextureSize() const { return m_nMaxTextureSize; }
    bool supportsNPOT() const { return m_bSupportsNPOT; }
    bool supportsPVRTC() const { return m_bSupportsPVRTC; }
    bool supportsBGRA8888() const { return m_bSupportsBGRA8888; }

    const char* getCString(const char* key, const char* default_value = nullptr) const;
    bool getBool(const char* key, bool default_value = false) const;
    double getNumber(const char* key, double default_value = 0.0) const;
    // Stores a setting (retained), replacing an earlier value.
    void setObject(const char* key, CCObject* value);

    // The values as indented text.
    std::string dumpInfo() const;

private:
    CCConfiguration();
    CCObject* getObject(const char* key) const;

    GLint m_nMaxTextureSize;
    bool m_bSupportsPVRTC;
    bool m_bSupportsNPOT;
    bool m_bSupportsBGRA8888;
    bool m_bSupportsDiscardFramebuffer;
    bool m_bSupportsShareableVAO;
    GLint m_nMaxSamplesAllowed;
    GLint m_nMaxTextureUnits;
    const char* m_pGlExtensions;
    CCDictionary* m_pValueDict;
};

}  // namespace engine

#endif
