#ifndef CLASSES_DATA_BLACKWORDS_H
#define CLASSES_DATA_BLACKWORDS_H

#include <string>

// The forbidden-words list: one regular expression, the whole deciphered content of its file.
class BlackWordsFilter {
public:
    // Loads the list unless it is loaded: 0 when it already was or the file cannot be read, else 1
    // (also when the file did not decipher, which leaves the list unloaded).
    int load(const char* fileName);
    // 1 when the text holds a match or no list is loaded; 0 otherwise, also on a pattern error.
    int contains(const char* text) const;
    bool isLoaded() const { return loaded_; }

private:
    std::string pattern_;
    bool loaded_ = false;
};

// The process-wide list.
int loadBlackWords(const char* fileName);
int containsBlackWord(const char* text);

#endif
