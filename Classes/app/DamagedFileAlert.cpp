#include "DamagedFileAlert.h"

#include "CCDirector.h"
#include "CCScheduler.h"
#include "OSAlertManager.h"
#include "QorvLanguage.h"

using namespace engine;

namespace {

const unsigned kTitle = 921098;
const unsigned kMessage = 921099;
const unsigned kButton = 43165;

// The words table may itself be the file that cannot be read: then these words are told.
std::string textOr(const std::string& text, const std::string& otherwise) { return text.empty() ? otherwise : text; }

}  // namespace

DamagedFileAlert* DamagedFileAlert::getInstance() {
    static DamagedFileAlert* instance = new DamagedFileAlert();
    return instance;
}

void DamagedFileAlert::tell(const std::string& name) {
    if (m_pending.empty())
        CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(DamagedFileAlert::showPending),
                                                                       this, 0, false);
    m_pending.push_back(name);
}

void DamagedFileAlert::showPending(float) {
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(DamagedFileAlert::showPending),
                                                                     this);
    const std::vector<std::string> names = std::move(m_pending);
    m_pending.clear();
    QorvLanguage* language = QorvLanguage::getInstance();
    for (const std::string& name : names) {
        const std::string message = language->getText(kMessage).empty()
                                        ? "The game file " + name + " cannot be read. Reinstalling the game repairs it."
                                        : language->getTextWithStrings(kMessage, {name.c_str()});
        OSAlertManager::getInstance()->showAlert(textOr(language->getText(kTitle), "A game file is damaged"), message,
                                                 textOr(language->getText(kButton), "OK"), nullptr, nullptr);
    }
}
