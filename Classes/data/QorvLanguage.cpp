#include "QorvLanguage.h"

#include "TableFile.h"
#include "TextFilling.h"
#include "utilities/CCLanguageTextProvider.h"

#include <algorithm>

namespace {

std::vector<std::string> asValues(const std::vector<const char*>& texts) {
    std::vector<std::string> values;
    for (const char* text : texts) values.push_back(text ? text : "");
    return values;
}

}  // namespace

QorvLanguage* QorvLanguage::getInstance() {
    static QorvLanguage* instance = new QorvLanguage();
    return instance;
}

QorvLanguage::QorvLanguage() {
    readTableFile("zconfig/error_code_info.xml", kTableSilent, [this](tinyxml2::XMLElement* row) {
        const unsigned id = static_cast<unsigned>(getNodePropForInt(row, "id"));
        if (errorTexts_.count(id)) return;
        engine::CCString* text = engine::CCString::create(getNodePropForChar(row, "comment"));
        text->retain();
        errorTexts_[id] = text;
    });
    readTableFile("zconfig/words_info.xml", kTableSilent, [this](tinyxml2::XMLElement* row) {
        words_.emplace(static_cast<unsigned>(getNodePropForInt(row, "id")), getNodePropForChar(row, "comment"));
    });
    CCLanguageTextProvider::sharedProvider()->setTextCallback(
        [this](int id) { return getText(static_cast<unsigned>(id)); });
}

QorvLanguage::~QorvLanguage() {
    for (auto& entry : errorTexts_) entry.second->release();
}

std::string QorvLanguage::getText(unsigned id) const {
    const auto found = words_.find(id);
    if (found == words_.end()) return "";
    std::string text = found->second;
    std::replace(text.begin(), text.end(), '@', '\n');
    return text;
}

std::string QorvLanguage::getTextWithNumbers(unsigned id, int count, const std::vector<int>& numbers) const {
    std::vector<std::string> values;
    for (int n = 0; n < count && n < static_cast<int>(numbers.size()); ++n)
        values.push_back(std::to_string(numbers[static_cast<size_t>(n)]));
    return fillPlaceholders(getText(id), values);
}

std::string QorvLanguage::getTextWithStrings(unsigned id, const std::vector<const char*>& texts) const {
    return fillPlaceholders(getText(id), asValues(texts));
}

std::string QorvLanguage::formatText(const char* text, const std::vector<const char*>& texts) {
    return fillPlaceholders(text ? text : "", asValues(texts));
}

std::string QorvLanguage::getErrorText(int code) const {
    const auto found = errorTexts_.find(static_cast<unsigned>(code));
    return found == errorTexts_.end() ? "" : found->second->getCString();
}
