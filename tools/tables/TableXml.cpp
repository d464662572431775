#include "TableXml.h"

#include <filesystem>
#include <fstream>

namespace {

std::string escaped(const std::string& value) {
    std::string out;
    for (const char c : value) {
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
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

std::string tableXml(const std::vector<TableRow>& rows) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n";
    for (const TableRow& row : rows) {
        xml += "  <row";
        for (const auto& attribute : row) xml += " " + attribute.first + "=\"" + escaped(attribute.second) + "\"";
        xml += "/>\n";
    }
    return xml + "</root>\n";
}

bool writeTableFile(const std::string& path, const std::string& bytes) {
    const std::filesystem::path target(path);
    std::error_code error;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    std::ofstream out(target, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}
