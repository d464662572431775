#include "Foundation/NSPropertyListSerialization.h"

#include "Foundation/BinaryListExpansion.h"

#include <plist/plist.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// libplist keeps dates as seconds since 2001-01-01T00:00:00Z.
constexpr double kReferenceDate = 978307200.0;

// Owns one libplist tree.
struct PlistTree {
    explicit PlistTree(plist_t node) : node(node) {}
    ~PlistTree() { plist_free(node); }
    PlistTree(const PlistTree&) = delete;
    PlistTree& operator=(const PlistTree&) = delete;
    plist_t node;
};

NSPropertyList fromNode(plist_t node);

NSPropertyList fromDictionary(plist_t node) {
    NSPropertyList dictionary = NSPropertyList::dictionary();
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(node, &iter);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, iter, &key, &value);
        if (!value) break;
        dictionary.setObjectForKey(key ? key : "", fromNode(value));
        std::free(key);
    }
    std::free(iter);
    return dictionary;
}

NSPropertyList fromArray(plist_t node) {
    NSPropertyList array = NSPropertyList::array();
    const uint32_t size = plist_array_get_size(node);
    for (uint32_t i = 0; i < size; ++i) array.append(fromNode(plist_array_get_item(node, i)));
    return array;
}

NSPropertyList fromScalar(plist_t node, plist_type type) {
    switch (type) {
        case PLIST_STRING: {
            uint64_t length = 0;
            const char* text = plist_get_string_ptr(node, &length);
            return NSPropertyList::string(std::string(text ? text : "", text ? length : 0));
        }
        case PLIST_BOOLEAN:
            return NSPropertyList::boolean(plist_bool_val_is_true(node) != 0);
        case PLIST_UINT: {
            uint64_t value = 0;
            plist_get_uint_val(node, &value);
            return NSPropertyList::integer(static_cast<long long>(value));
        }
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(node, &value);
            return NSPropertyList::real(value);
        }
        case PLIST_DATE: {
            int32_t seconds = 0, micros = 0;
            plist_get_date_val(node, &seconds, &micros);
            return NSPropertyList::date(kReferenceDate + seconds + micros / 1e6);
        }
        case PLIST_DATA: {
            uint64_t length = 0;
            const char* bytes = plist_get_data_ptr(node, &length);
            const auto* begin = reinterpret_cast<const unsigned char*>(bytes);
            return NSPropertyList::data(std::vector<unsigned char>(begin, begin + (bytes ? length : 0)));
        }
        default:
            return NSPropertyList();
    }
}

NSPropertyList fromNode(plist_t node) {
    const plist_type type = plist_get_node_type(node);
    if (type == PLIST_DICT) return fromDictionary(node);
    if (type == PLIST_ARRAY) return fromArray(node);
    return fromScalar(node, type);
}

plist_t toNode(const NSPropertyList& value) {
    switch (value.kind()) {
        case NSPropertyList::Kind::String:
            return plist_new_string(value.stringValue().c_str());
        case NSPropertyList::Kind::Integer:
            return plist_new_uint(static_cast<uint64_t>(value.integerValue()));
        case NSPropertyList::Kind::Real:
            return plist_new_real(value.doubleValue());
        case NSPropertyList::Kind::Boolean:
            return plist_new_bool(value.boolValue());
        case NSPropertyList::Kind::Date: {
            const double since = value.dateValue() - kReferenceDate;
            const double whole = std::floor(since);
            return plist_new_date(static_cast<int32_t>(whole),
                                  static_cast<int32_t>(std::lround((since - whole) * 1e6)));
        }
        case NSPropertyList::Kind::Data:
            return plist_new_data(reinterpret_cast<const char*>(value.dataValue().data()), value.dataValue().size());
        case NSPropertyList::Kind::Array: {
            plist_t array = plist_new_array();
            for (const NSPropertyList& item : value.items())
                if (!item.isNull()) plist_array_append_item(array, toNode(item));
            return array;
        }
        case NSPropertyList::Kind::Dictionary: {
            plist_t dictionary = plist_new_dict();
            for (size_t i = 0; i < value.keys().size(); ++i)
                if (!value.items()[i].isNull())
                    plist_dict_set_item(dictionary, value.keys()[i].c_str(), toNode(value.items()[i]));
            return dictionary;
        }
        case NSPropertyList::Kind::Null:
            break;
    }
    return nullptr;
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
    if (data.empty() || data.size() > UINT32_MAX || !BinaryListExpansion::withinBound(data)) return NSPropertyList();
    plist_t node = nullptr;
    plist_from_memory(data.data(), static_cast<uint32_t>(data.size()), &node);
    if (!node) return NSPropertyList();
    const PlistTree tree(node);
    return fromNode(tree.node);
}

std::string NSPropertyListSerialization::dataWithPropertyList(const NSPropertyList& value,
                                                              NSPropertyListFormat format) {
    if (value.isNull()) return std::string();
    const PlistTree tree(toNode(value));
    char* bytes = nullptr;
    uint32_t length = 0;
    if (format == NSPropertyListFormat::Binary)
        plist_to_bin(tree.node, &bytes, &length);
    else
        plist_to_xml(tree.node, &bytes, &length);
    std::string out(bytes ? bytes : "", bytes ? length : 0);
    std::free(bytes);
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
