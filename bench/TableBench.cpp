// Loading an enciphered table of 2,000 rows of 23 attributes, against the plainest program doing
// the same work: one fread into a buffer of the file's size, the plain chained decipher loop
// (PlainXtea.h), a tinyxml2 parse and each row's attributes taken in the order they are written.
//   by_name:0  the table reader with that same extraction: what the reader itself costs
//   by_name:1  the reader with each attribute looked up by name, as the shipped tables read them
//              (e.g. the monster table's getNodePropForInt(row, "attack"))
#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "Paired.h"
#include "PlainXtea.h"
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

// What the app's file cipher does for the reader: decipher into a new buffer of the padded size.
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

int parseInt(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' ? int(value) : 0;
}

// Every attribute of the row visited once, each matched to its field by its place.
void extractInOrder(const tinyxml2::XMLElement* element, Row& row) {
    int at = 0;
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next(), ++at) {
        if (at < kIntFields)
            row.numbers[at] = parseInt(a->Value());
        else if (at < kIntFields + kTextFields)
            row.texts[at - kIntFields] = a->Value();
    }
}

struct FileBytes {
    std::unique_ptr<uint8_t[]> bytes;
    size_t length = 0;
};

// One fread into a buffer of the file's size, left uninitialised until it is read into.
FileBytes readFile(const char* path) {
    FileBytes file;
    FILE* in = std::fopen(path, "rb");
    if (!in) return file;
    std::fseek(in, 0, SEEK_END);
    const long length = std::ftell(in);
    std::fseek(in, 0, SEEK_SET);
    if (length > 0) {
        file.bytes.reset(new uint8_t[size_t(length)]);
        file.length = std::fread(file.bytes.get(), 1, size_t(length), in);
    }
    std::fclose(in);
    return file;
}

// The plain program: read, decipher, parse, take every row's attributes in their order. Not
// inlined, as the client's side below, so that a profile tells the two sides apart.
__attribute__((noinline)) void loadPlainly(const char* path, std::vector<Row>& rows) {
    static const bench::XteaKey key = bench::xteaKeyOf(kKey);
    const FileBytes file = readFile(path);
    std::unique_ptr<uint8_t[]> plain(new uint8_t[file.length]);
    bench::plainDecipher(file.bytes.get(), plain.get(), file.length / 8, key);
    const bench::PaddedBody body = bench::paddedBody(plain.get(), file.length);
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    document.Parse(reinterpret_cast<const char*>(body.bytes), body.length);
    size_t r = 0;
    for (const tinyxml2::XMLElement* e = document.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
        extractInOrder(e, rows[r++ % kRows]);
}

// Each attribute looked up by its name, as the shipped tables do.
void extractByName(tinyxml2::XMLElement* element, Row& row) {
    for (int i = 0; i < kIntFields; ++i)
        row.numbers[i] = getNodePropForInt(element, fields().intNames[size_t(i)].c_str());
    for (int i = 0; i < kTextFields; ++i)
        row.texts[i] = getNodePropForChar(element, fields().textNames[size_t(i)].c_str());
}

// The client's table reader, each row's attributes taken by name (as shipped) or in their order.
__attribute__((noinline)) void loadByReader(const char* path, std::vector<Row>& rows, bool byName) {
    size_t r = 0;
    readTableFile(path, kTableSilent, [&](tinyxml2::XMLElement* element) {
        Row& row = rows[r++ % kRows];
        byName ? extractByName(element, row) : extractInOrder(element, row);
    });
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

    const bool byName = state.range(0) != 0;
    std::vector<Row> rows(kRows);
    std::vector<Row> plainRows(kRows);
    bench::runPaired(
        state, [&] { loadByReader(path, rows, byName); }, [&] { loadPlainly(path, plainRows); });
    if (rows.back().texts[kTextFields - 1] != plainRows.back().texts[kTextFields - 1])
        state.SkipWithError("the two sides read different rows");
    std::remove(path);
    setXmlFileDecipher(nullptr);
}

}  // namespace

BENCHMARK(BM_TableLoad)->ArgName("by_name")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
