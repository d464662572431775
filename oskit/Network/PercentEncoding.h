#pragma once

#include <string>

// The text with every byte but the unreserved ones (letters, digits, '-', '.', '_', '~') written as
// %XX in upper-case hexadecimal, as a URL's query value or a form field (libcurl's escaping).
std::string percentEncoded(const std::string& text);
