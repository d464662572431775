#include "Foundation/NSPropertyListSerialization.h"

#include "Foundation/BinaryPropertyList.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool decodeBase64(const char* text, std::vector<unsigned char>& out) {
    unsigned int bits = 0;
    int count = 0;
    for (; *text; ++text) {
        const char c = *text;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c == '=') break;
        const char* at = std::strchr(kBase64, c);
        if (!at) return false;
        bits = (bits << 6) | static_cast<unsigned int>(at - kBase64);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<unsigned char>((bits >> count) & 0xFF));
        }
    }
    return true;
}

std::string encodeBase64(const std::vector<unsigned char>& bytes) {
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned int v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) out += kBase64[(v >> shift) & 63];
    }
    if (i < bytes.size()) {
        const bool two = i + 1 < bytes.size();
        const unsigned int v = (bytes[i] << 16) | (two ? bytes[i + 1] << 8 : 0);
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += two ? kBase64[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool parseDate(const char* text, double& seconds) {
    std::tm parts{};
    char zone = 0;
    if (std::sscanf(text, "%d-%d-%dT%d:%d:%d%c", &parts.tm_year, &parts.tm_mon, &parts.tm_mday, &parts.tm_hour,
                    &parts.tm_min, &parts.tm_sec, &zone) != 7 ||
        zone != 'Z')
        return false;
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    seconds = static_cast<double>(timegm(&parts));
    return true;
}

std::string formatDate(double seconds) {
    const std::time_t whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm parts{};
    gmtime_r(&whole, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// Decimal, or hexadecimal after "0x"; a leading zero is no octal mark. Integers past the 64-bit
// range hold at its ends rather than spoil the whole list.
bool parseInteger(const char* text, long long& value) {
    const char* digits = text + std::strspn(text, " \t\n\r");
    const char* afterSign = digits + (*digits == '-' || *digits == '+');
    const bool hex = afterSign[0] == '0' && (afterSign[1] == 'x' || afterSign[1] == 'X');
    char* end = nullptr;
    value = std::strtoll(digits, &end, hex ? 16 : 10);
    return end != digits && *(end + std::strspn(end, " \t\n\r")) == '\0';
}

bool parseReal(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *(end + std::strspn(end, " \t\n\r")) == '\0';
}

NSPropertyList readValue(const tinyxml2::XMLElement* element, bool& ok);

NSPropertyList readDictionary(const tinyxml2::XMLElement* element, bool& ok) {
    NSPropertyList dictionary = NSPropertyList::dictionary();
    for (const tinyxml2::XMLElement* key = element->FirstChildElement(); key && ok;) {
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (std::strcmp(key->Name(), "key") != 0 || !value) {
            ok = false;
            break;
        }
        const char* name = key->GetText();
        dictionary.setObjectForKey(name ? name : "", readValue(value, ok));
        key = value->NextSiblingElement();
    }
    return dictionary;
}

NSPropertyList readArray(const tinyxml2::XMLElement* element, bool& ok) {
    NSPropertyList array = NSPropertyList::array();
    for (const tinyxml2::XMLElement* item = element->FirstChildElement(); item && ok; item = item->NextSiblingElement())
        array.append(readValue(item, ok));
    return array;
}

NSPropertyList readValue(const tinyxml2::XMLElement* element, bool& ok) {
    const std::string name = element->Name();
    const char* text = element->GetText() ? element->GetText() : "";
    if (name == "dict") return readDictionary(element, ok);
    if (name == "array") return readArray(element, ok);
    if (name == "string") return NSPropertyList::string(text);
    if (name == "true" || name == "false") return NSPropertyList::boolean(name == "true");
    if (name == "integer") {
        long long value = 0;
        ok = ok && parseInteger(text, value);
        return NSPropertyList::integer(value);
    }
    if (name == "real") {
        double value = 0;
        ok = ok && parseReal(text, value);
        return NSPropertyList::real(value);
    }
    if (name == "date") {
        double seconds = 0;
        ok = ok && parseDate(text, seconds);
        return NSPropertyList::date(seconds);
    }
    if (name == "data") {
        std::vector<unsigned char> bytes;
        ok = ok && decodeBase64(text, bytes);
        return NSPropertyList::data(bytes);
    }
    ok = false;
    return NSPropertyList();
}

std::string escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void writeValue(const NSPropertyList& value, int depth, std::string& out) {
    const std::string indent(static_cast<size_t>(depth), '\t');
    out += indent;
    switch (value.kind()) {
        case NSPropertyList::Kind::String:
            out += "<string>" + escape(value.stringValue()) + "</string>\n";
            break;
        case NSPropertyList::Kind::Integer:
            out += "<integer>" + value.numberText() + "</integer>\n";
            break;
        case NSPropertyList::Kind::Real:
            out += "<real>" + value.numberText() + "</real>\n";
            break;
        case NSPropertyList::Kind::Boolean:
            out += value.boolValue() ? "<true/>\n" : "<false/>\n";
            break;
        case NSPropertyList::Kind::Date:
            out += "<date>" + formatDate(value.dateValue()) + "</date>\n";
            break;
        case NSPropertyList::Kind::Data:
            out += "<data>" + encodeBase64(value.dataValue()) + "</data>\n";
            break;
        case NSPropertyList::Kind::Array:
            if (value.items().empty()) {
                out += "<array/>\n";
                break;
            }
            out += "<array>\n";
            for (const NSPropertyList& item : value.items()) writeValue(item, depth + 1, out);
            out += indent + "</array>\n";
            break;
        case NSPropertyList::Kind::Dictionary:
            if (value.keys().empty()) {
                out += "<dict/>\n";
                break;
            }
            out += "<dict>\n";
            for (size_t i = 0; i < value.keys().size(); ++i) {
                if (value.items()[i].isNull()) continue;
                out += indent + "\t<key>" + escape(value.keys()[i]) + "</key>\n";
                writeValue(value.items()[i], depth + 1, out);
            }
            out += indent + "</dict>\n";
            break;
        case NSPropertyList::Kind::Null:
            out.resize(out.size() - indent.size());
            break;
    }
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

NSPropertyList NSPropertyListSerialization::propertyListWithData(const std::string& data) {
    if (BinaryPropertyList::isBinary(data)) return BinaryPropertyList::read(data);
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(data.data(), data.size()) != tinyxml2::XML_SUCCESS) return NSPropertyList();
    const tinyxml2::XMLElement* root = document.RootElement();
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    if (!root) return NSPropertyList();
    bool ok = true;
    NSPropertyList value = readValue(root, ok);
    return ok ? value : NSPropertyList();
}

std::string NSPropertyListSerialization::dataWithPropertyList(const NSPropertyList& value) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    writeValue(value, 0, out);
    out += "</plist>\n";
    return out;
}

NSPropertyList NSPropertyListSerialization::propertyListWithContentsOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return NSPropertyList();
    std::ostringstream text;
    text << file.rdbuf();
    return propertyListWithData(text.str());
}

bool NSPropertyListSerialization::writePropertyListToFile(const NSPropertyList& value, const std::string& path,
                                                          bool atomically) {
    const std::string text = dataWithPropertyList(value);
    if (!atomically) {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        return file.write(text.data(), static_cast<std::streamsize>(text.size())) && file.flush();
    }
    std::string temporary = directoryOf(path) + ".plist-XXXXXX";
    const int fd = ::mkstemp(&temporary[0]);
    if (fd < 0) return false;
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
