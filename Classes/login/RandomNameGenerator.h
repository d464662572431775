#pragma once

#include <ctime>
#include <string>
#include <vector>

// The names the dice of hero selection offers: a surname followed directly by a given name, drawn
// from two enciphered lists read once. A list that is missing or does not decipher stays empty.
class RandomNameGenerator {
public:
    // The process-wide generator on the bundle's lists, loaded on first use.
    static RandomNameGenerator* getInstance();

    RandomNameGenerator(const char* surnameFile, const char* nameFile);

    // Re-seeds the C library's generator with the time in seconds, so two names asked for within
    // one second are the same; "" while either list is empty.
    std::string makeName() const;
    std::string makeName(std::time_t seconds) const;

    const std::vector<std::string>& surnames() const { return m_surnames; }
    const std::vector<std::string>& names() const { return m_names; }

    // The entries of a deciphered list: a leading byte-order mark skipped, entries ended by ',', ':'
    // or ';', spaces trimmed at both ends, empty entries and text after the last separator dropped.
    static std::vector<std::string> parseList(const std::string& text);

private:
    static void loadList(const char* file, std::vector<std::string>& list);

    std::vector<std::string> m_surnames;
    std::vector<std::string> m_names;
};
