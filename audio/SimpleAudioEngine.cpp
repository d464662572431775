#include "SimpleAudioEngine.h"

#include <string>

#include "ios/SimpleAudioEngine.h"
#include "platform/CCFileUtils.h"

namespace audio {

namespace {

SimpleAudioEngine* s_pEngine = nullptr;

std::string fullPath(const char* pszFilePath) {
    return engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(pszFilePath);
}

ios::SimpleAudioEngine* platform() { return ios::SimpleAudioEngine::sharedEngine(); }

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::sharedEngine() {
    if (!s_pEngine) s_pEngine = new SimpleAudioEngine();
    return s_pEngine;
}

void SimpleAudioEngine::end() {
    delete s_pEngine;
    s_pEngine = nullptr;
    ios::SimpleAudioEngine::end();
}

void SimpleAudioEngine::playBackgroundMusic(const char* pszFilePath, bool bLoop) {
    platform()->playBackgroundMusic(fullPath(pszFilePath), bLoop);
}

void SimpleAudioEngine::stopBackgroundMusic(bool) { platform()->stopBackgroundMusic(); }

void SimpleAudioEngine::pauseBackgroundMusic() { platform()->pauseBackgroundMusic(); }

void SimpleAudioEngine::resumeBackgroundMusic() { platform()->resumeBackgroundMusic(); }

unsigned int SimpleAudioEngine::playEffect(const char* pszFilePath, bool bLoop) {
    return platform()->playEffect(fullPath(pszFilePath), bLoop);
}

unsigned int SimpleAudioEngine::getClassTypeInfo() {
    static const unsigned int id = TypeInfo::classIdOf(typeid(SimpleAudioEngine));
    return id;
}

}  // namespace audio
