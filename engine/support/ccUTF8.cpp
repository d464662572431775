#include "support/ccUTF8.h"

#include <cstddef>

namespace engine {

namespace {

// Bytes of the sequence a lead byte starts.
int sequenceLength(unsigned char lead) {
    if (lead < 0xC0) {
        return 1;
    }
    if (lead < 0xE0) {
        return 2;
    }
    if (lead < 0xF0) {
        return 3;
    }
    if (lead < 0xF8) {
        return 4;
    }
    if (lead < 0xFC) {
        return 5;
    }
    if (lead < 0xFE) {
        return 6;
    }
    return 1;
}

// Value bits a lead byte carries, or -1 when it cannot start a character.
int leadBits(unsigned char lead) {
    if (lead < 0x80) {
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        return lead & 0x1F;
    }
    if ((lead & 0xF0) == 0xE0) {
        return lead & 0x0F;
    }
    if ((lead & 0xF8) == 0xF0) {
        return lead & 0x07;
    }
    if ((lead & 0xFC) == 0xF8) {
        return lead & 0x03;
    }
    if ((lead & 0xFE) == 0xFC) {
        return lead & 0x01;
    }
    return -1;
}

// Bytes available to the character at p: its sequence length, cut at a NUL or at the end.
int availableLength(const char* p, const char* end) {
    int want = sequenceLength(static_cast<unsigned char>(*p));
    int n = 1;
    while (n < want && p[n] != '\0' && (!end || p + n < end)) {
        ++n;
    }
    return n;
}

bool atEnd(const char* p, const char* end) { return *p == '\0' || (end && p >= end); }

long countCharacters(const char* p, const char* end) {
    long count = 0;
    while (!atEnd(p, end)) {
        p += availableLength(p, end);
        ++count;
    }
    return count;
}

unsigned short decodeCharacter(const char* p, int available) {
    int value = leadBits(static_cast<unsigned char>(*p));
    int want = sequenceLength(static_cast<unsigned char>(*p));
    if (value < 0 || available < want) {
        return 0xFFFF;
    }
    unsigned int code = static_cast<unsigned int>(value);
    for (int i = 1; i < want; ++i) {
        unsigned char b = static_cast<unsigned char>(p[i]);
        if ((b & 0xC0) != 0x80) {
            return 0xFFFF;
        }
        code = (code << 6) | (b & 0x3F);
    }
    return static_cast<unsigned short>(code & 0xFFFF);
}

}  // namespace

int ccUTF16Length(const unsigned short* str) {
    int len = 0;
    while (str[len] != 0) {
        ++len;
    }
    return len;
}

long ccUTF8Length(const char* p) { return p ? countCharacters(p, nullptr) : 0; }

unsigned short* ccUTF8ToUTF16(const char* str_old, long len, long* items_written) {
    const char* end = len < 0 ? nullptr : str_old + len;
    long count = str_old ? countCharacters(str_old, end) : 0;
    if (items_written) {
        *items_written = count;
    }
    unsigned short* out = new unsigned short[count + 1];
    const char* p = str_old;
    for (long i = 0; i < count; ++i) {
        int available = availableLength(p, end);
        out[i] = decodeCharacter(p, available);
        p += available;
    }
    out[count] = 0;
    return out;
}

bool ccIsUnicodeSpace(unsigned short ch) {
    return (ch >= 0x0009 && ch <= 0x000D) || ch == 0x0020 || ch == 0x0085 || ch == 0x00A0 || ch == 0x1680 ||
           (ch >= 0x2000 && ch <= 0x200A) || ch == 0x2028 || ch == 0x2029 || ch == 0x202F || ch == 0x205F ||
           ch == 0x3000;
}

int ccUTF16FindLastNotChar(std::vector<unsigned short>& str, unsigned short c) {
    for (int i = static_cast<int>(str.size()) - 1; i >= 0; --i) {
        if (str[i] != c) {
            return i;
        }
    }
    return -1;
}

void ccUTF16TrimTrailingSpace(std::vector<unsigned short>& str) {
    std::size_t keep = str.size();
    while (keep > 0 && ccIsUnicodeSpace(str[keep - 1])) {
        --keep;
    }
    str.resize(keep);
}

std::vector<unsigned short> ccUTF16VectorFromString(const unsigned short* str) {
    return std::vector<unsigned short>(str, str + ccUTF16Length(str));
}

}  // namespace engine
