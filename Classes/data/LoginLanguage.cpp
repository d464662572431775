#include "LoginLanguage.h"

#include "TableFile.h"

namespace login {

LoginLanguage* LoginLanguage::getInstance() {
    static LoginLanguage* instance = new LoginLanguage();
    return instance;
}

LoginLanguage::LoginLanguage() {
    readTableFile("zconfig/login_words_info.xml", kTableSilent, [this](tinyxml2::XMLElement* row) {
        LanguageData data;
        data.mp = getNodePropForChar(row, "mp");
        data.module = getNodePropForChar(row, "module");
        data.resume = getNodePropForChar(row, "resume");
        data.comment = getNodePropForChar(row, "comment");
        texts_.emplace(static_cast<unsigned>(getNodePropForInt(row, "id")), data);
    });
}

LoginLanguage::~LoginLanguage() = default;

std::string LoginLanguage::getText(unsigned id) const {
    const auto found = texts_.find(id);
    return found == texts_.end() ? "" : found->second.comment;
}

}  // namespace login
