#include "platform/ios/CCApplication.h"

#include <cassert>
#include <string>

#include "Foundation/NSLocale.h"
#include "Foundation/NSUserDefaults.h"
#include "UIKit/UIDevice.h"
#include "platform/ios/CCDirectorCaller.h"

namespace engine {

CCApplication* CCApplication::sm_pSharedApplication = nullptr;

CCApplication::CCApplication() {
    assert(!sm_pSharedApplication);
    sm_pSharedApplication = this;
}

CCApplication::~CCApplication() {
    assert(this == sm_pSharedApplication);
    sm_pSharedApplication = nullptr;
}

CCApplication* CCApplication::sharedApplication() {
    assert(sm_pSharedApplication);
    return sm_pSharedApplication;
}

int CCApplication::run() {
    if (applicationDidFinishLaunching()) {
        CCDirectorCaller::sharedDirectorCaller()->startMainLoop();
    }
    return 0;
}

void CCApplication::setAnimationInterval(double interval) {
    CCDirectorCaller::sharedDirectorCaller()->setAnimationInterval(interval);
}

ccLanguageType CCApplication::getCurrentLanguage() {
    static const struct {
        const char* code;
        ccLanguageType language;
    } kLanguages[] = {
        {"zh", kLanguageChinese},  {"en", kLanguageEnglish},   {"fr", kLanguageFrench},     {"it", kLanguageItalian},
        {"de", kLanguageGerman},   {"es", kLanguageSpanish},   {"ru", kLanguageRussian},    {"ko", kLanguageKorean},
        {"ja", kLanguageJapanese}, {"hu", kLanguageHungarian}, {"pt", kLanguagePortuguese}, {"ar", kLanguageArabic},
    };
    const NSPropertyList* languages = NSUserDefaults::standardUserDefaults().objectForKey("AppleLanguages");
    std::string first;
    if (languages && !languages->items().empty()) first = languages->items()[0].stringValue();
    const std::string code = NSLocale::componentsFromLocaleIdentifier(first)[NSLocaleLanguageCode];
    for (const auto& entry : kLanguages)
        if (code == entry.code) return entry.language;
    return kLanguageEnglish;
}

TargetPlatform CCApplication::getTargetPlatform() {
    return UIDevice::currentDevice().userInterfaceIdiom() == UIUserInterfaceIdiomPad ? kTargetIpad : kTargetIphone;
}

}  // namespace engine
