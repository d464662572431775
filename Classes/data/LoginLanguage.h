#ifndef CLASSES_DATA_LOGINLANGUAGE_H
#define CLASSES_DATA_LOGINLANGUAGE_H

#include <map>
#include <string>

#include "cocoa/CCObject.h"

namespace login {

// The texts of the login, account and account-creation pages.
class LoginLanguage : public engine::CCObject {
public:
    struct LanguageData {
        std::string mp;
        std::string module;
        std::string resume;
        std::string comment;
    };

    // Created and read on first use; lives until the process ends.
    static LoginLanguage* getInstance();
    ~LoginLanguage() override;

    // The row's comment as written; "" when the id has no row.
    std::string getText(unsigned id) const;

private:
    LoginLanguage();

    std::map<unsigned, LanguageData> texts_;
};

}  // namespace login

#endif
