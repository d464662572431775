#ifndef ENGINE_SUPPORT_CCUTF8_H
#define ENGINE_SUPPORT_CCUTF8_H

#include <vector>

namespace engine {

typedef unsigned short ccUTF16Char;

int ccUTF16Length(const unsigned short* str);
long ccUTF8Length(const char* p);
// Decodes UTF-8 into 16-bit units (caller frees with delete[]); len -1 means NUL-terminated.
unsigned short* ccUTF8ToUTF16(const char* str_old, long len, long* items_written);
bool ccIsUnicodeSpace(unsigned short ch);
int ccUTF16FindLastNotChar(std::vector<unsigned short>& str, unsigned short c);
void ccUTF16TrimTrailingSpace(std::vector<unsigned short>& str);
std::vector<unsigned short> ccUTF16VectorFromString(const unsigned short* str);

}  // namespace engine

#endif
