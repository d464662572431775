#ifndef CLASSES_DATA_QORVLANGUAGE_H
#define CLASSES_DATA_QORVLANGUAGE_H

#include <map>
#include <string>
#include <vector>

#include "cocoa/CCString.h"

// The words and the error texts, by id.
class QorvLanguage : public engine::CCObject {
public:
    // Created and read on first use; lives until the process ends.
    static QorvLanguage* getInstance();
    ~QorvLanguage() override;

    // The words text with every "@" made a line break; "" when the id has none.
    std::string getText(unsigned id) const;
    // The text with up to count placeholders filled with the numbers, in decimal.
    std::string getTextWithNumbers(unsigned id, int count, const std::vector<int>& numbers) const;
    // The text with its placeholders filled with the texts; a null text counts as "".
    std::string getTextWithStrings(unsigned id, const std::vector<const char*>& texts) const;
    // The same filling on a given text.
    static std::string formatText(const char* text, const std::vector<const char*>& texts);
    // The text of a result code; "" when it has none.
    std::string getErrorText(int code) const;

private:
    QorvLanguage();

    std::map<unsigned, std::string> words_;
    std::map<unsigned, engine::CCString*> errorTexts_;
};

#endif
