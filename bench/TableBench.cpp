// Loading an enciphered table of 2,000 rows of 23 attributes through the table reader, against a
// bare decipher, a tinyxml2 parse and the same extraction of the rows.
#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "Paired.h"
#include "RowAttributes.h"
#include "TableFile.h"
#include "base/net/xtea.h"
#include "utilities/CCXmlExt.h"

namespace {

const char* kKey = "{5E1B7A2C-3D94-4F6E-8A0B-C7D2E91F4A36}";
const int kRows = 2000;
const int kIntFields = 20;
const int kTextFields = 3;

struct Row {
    int numbers[kIntFields];
    std::string texts[kTextFields];
};

// The reader's attribute lists of the row, built once.
struct Fields {
    std::vector<std::string> intNames;
    std::vector<std::string> textNames;
    Fields() {
        for (int i = 0; i < kIntFields; ++i) intNames.push_back("value" + std::to_string(i));
        for (int i = 0; i < kTextFields; ++i) textNames.push_back("text" + std::to_string(i));
    }
};

const Fields& fields() {
    static const Fields f;
    return f;
}

std::string tableXml() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n";
    for (int r = 0; r < kRows; ++r) {
        xml += "<row";
        for (int i = 0; i < kIntFields; ++i)
            xml += " " + fields().intNames[size_t(i)] + "=\"" + std::to_string(r * 31 + i * 1009) + "\"";
        for (int i = 0; i < kTextFields; ++i)
            xml += " " + fields().textNames[size_t(i)] + "=\"row " + std::to_string(r) + " text " + std::to_string(i) +
                   "\"";
        xml += "/>\n";
    }
    return xml + "</root>\n";
}

class TableDecipher : public IXmlFileDecipher {
public:
    int decryptData(const unsigned char* bytes, unsigned long length, unsigned char** out,
                    unsigned long* outLength) override {
        const uint32_t capacity = xteaDecryptCapacity(uint32_t(length));
        unsigned char* plain = new unsigned char[capacity];
        const int n = xteaDecrypt(bytes, uint32_t(length), plain, capacity, kKey);
        if (n <= 0) {
            delete[] plain;
            return 0;
        }
        *out = plain;
        *outLength = static_cast<unsigned long>(n);
        return 1;
    }
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int parseInt(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' ? int(value) : 0;
}

// Every attribute of the row visited once, each matched to its field by its place.
void extractBare(const tinyxml2::XMLElement* element, Row& row) {
    int at = 0;
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next(), ++at) {
        if (at < kIntFields)
            row.numbers[at] = parseInt(a->Value());
        else if (at < kIntFields + kTextFields)
            row.texts[at - kIntFields] = a->Value();
    }
}

// The reader's lookup by name, as its attribute lists make it.
void extractWithReader(tinyxml2::XMLElement* element, Row& row) {
    RowAttributes found(element);
    for (int i = 0; i < kIntFields; ++i)
        row.numbers[i] = attributeValueToInt(found.find(fields().intNames[size_t(i)].c_str()));
    for (int i = 0; i < kTextFields; ++i) {
        const char* text = found.find(fields().textNames[size_t(i)].c_str());
        row.texts[i] = text ? text : "";
    }
}

void BM_TableLoad(benchmark::State& state) {
    static TableDecipher decipher;
    setXmlFileDecipher(&decipher);
    const std::string xml = tableXml();
    std::vector<unsigned char> cipher(xteaEncryptCapacity(uint32_t(xml.size())));
    cipher.resize(size_t(xteaEncrypt(xml.data(), uint32_t(xml.size()), cipher.data(), uint32_t(cipher.size()), kKey)));
    char path[] = "/tmp/benchtableXXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0 || write(fd, cipher.data(), cipher.size()) != ssize_t(cipher.size())) {
        state.SkipWithError("cannot write the table");
        return;
    }
    close(fd);

    std::vector<Row> rows(kRows);
    bench::runPaired(
        state,
        [&] {
            size_t r = 0;
            readTableFile(path, kTableSilent,
                          [&](tinyxml2::XMLElement* element) { extractWithReader(element, rows[r++ % kRows]); });
        },
        [&] {
            const std::string bytes = readFile(path);
            std::vector<char> plain(xteaDecryptCapacity(uint32_t(bytes.size())));
            const int n = xteaDecrypt(bytes.data(), uint32_t(bytes.size()), plain.data(), uint32_t(plain.size()), kKey);
            tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
            document.Parse(plain.data(), size_t(n));
            size_t r = 0;
            for (const tinyxml2::XMLElement* e = document.RootElement()->FirstChildElement(); e;
                 e = e->NextSiblingElement())
                extractBare(e, rows[r++ % kRows]);
        });
    std::remove(path);
    setXmlFileDecipher(nullptr);
}

}  // namespace

BENCHMARK(BM_TableLoad)->UseManualTime()->Unit(benchmark::kMillisecond);
