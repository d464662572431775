#ifndef ENGINE_PLATFORM_CCAPPLICATIONPROTOCOL_H
#define ENGINE_PLATFORM_CCAPPLICATIONPROTOCOL_H

namespace engine {

enum ccLanguageType {
    kLanguageEnglish = 0,
    kLanguageChinese,
    kLanguageFrench,
    kLanguageItalian,
    kLanguageGerman,
    kLanguageSpanish,
    kLanguageRussian,
    kLanguageKorean,
    kLanguageJapanese,
    kLanguageHungarian,
    kLanguagePortuguese,
    kLanguageArabic,
};

enum TargetPlatform {
    kTargetIphone = 4,
    kTargetIpad = 5,
};

// What the operating system's application events reach the game through.
class CCApplicationProtocol {
public:
    virtual ~CCApplicationProtocol() {}

    // True when the game is set up and the main loop may start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    virtual ccLanguageType getCurrentLanguage() = 0;
    virtual TargetPlatform getTargetPlatform() = 0;
};

}  // namespace engine

#endif
