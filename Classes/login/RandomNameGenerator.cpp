#include "RandomNameGenerator.h"

#include <cstdlib>

#include "ConfigFileCipher.h"
#include "platform/CCFileUtils.h"
#include "ServerTime.h"

namespace {

const char* const kSurnameFile = "zconfig/surnname.lst";
const char* const kNameFile = "zconfig/name.lst";
const char kByteOrderMark[] = "\xEF\xBB\xBF";

bool isSeparator(char c) { return c == ',' || c == ':' || c == ';'; }

std::string trimmedSpaces(const std::string& entry) {
    const std::size_t first = entry.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return entry.substr(first, entry.find_last_not_of(' ') - first + 1);
}

}  // namespace

RandomNameGenerator* RandomNameGenerator::getInstance() {
    static RandomNameGenerator generator(kSurnameFile, kNameFile);
    return &generator;
}

RandomNameGenerator::RandomNameGenerator(const char* surnameFile, const char* nameFile) {
    loadList(surnameFile, m_surnames);
    loadList(nameFile, m_names);
}

void RandomNameGenerator::loadList(const char* file, std::vector<std::string>& list) {
    list.clear();
    unsigned long size = 0;
    unsigned char* bytes = engine::CCFileUtils::sharedFileUtils()->getFileData(file, "rb", &size);
    if (!bytes) return;
    unsigned char* plain = nullptr;
    unsigned long plainSize = 0;
    IConfigFileCipher* cipher = getConfigFileCipher();
    const bool deciphered = cipher && cipher->decryptData(bytes, size, &plain, &plainSize) == 1 && plain;
    delete[] bytes;
    if (deciphered) list = parseList(std::string(reinterpret_cast<const char*>(plain), plainSize));
    delete[] plain;
}

std::vector<std::string> RandomNameGenerator::parseList(const std::string& text) {
    std::size_t start = text.compare(0, 3, kByteOrderMark) == 0 ? 3 : 0;
    std::vector<std::string> entries;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (!isSeparator(text[i])) continue;
        const std::string entry = trimmedSpaces(text.substr(start, i - start));
        if (!entry.empty()) entries.push_back(entry);
        start = i + 1;
    }
    return entries;
}

std::string RandomNameGenerator::makeName() const { return makeName(ServerTime::deviceNow()); }

std::string RandomNameGenerator::makeName(std::time_t seconds) const {
    std::srand(static_cast<unsigned>(seconds));
    if (m_surnames.empty() || m_names.empty()) return std::string();
    const std::string& surname = m_surnames[static_cast<std::size_t>(std::rand()) % m_surnames.size()];
    const std::string& name = m_names[static_cast<std::size_t>(std::rand()) % m_names.size()];
    return surname + name;
}
