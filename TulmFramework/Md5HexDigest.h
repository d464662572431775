#pragma once

#include <string>

// MD5 of the text's UTF-8 bytes up to the first zero byte, as 32 upper-case hexadecimal digits.
std::string md5HexDigest(const std::string& text);
