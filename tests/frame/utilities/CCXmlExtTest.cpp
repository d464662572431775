#include "utilities/CCXmlExt.h"

#include "base/net/xtea.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

const char* kTableKey = "{5E2B8F14-A3C7-4D69-B0E1-7C4F2A9D6B83}";

// The file cipher of the tables: the padded chained form with the table key.
class TableDecipher : public IXmlFileDecipher {
public:
    int decryptData(const unsigned char* bytes, unsigned long length, unsigned char** out,
                    unsigned long* outLength) override {
        unsigned char* plain = new unsigned char[xteaDecryptCapacity(length)];
        int n = xteaDecrypt(bytes, length, plain, xteaDecryptCapacity(length), kTableKey);
        if (n <= 0) {
            delete[] plain;
            return 0;
        }
        *out = plain;
        *outLength = n;
        return 1;
    }
};

class CCXmlExtTest : public ::testing::Test {
protected:
    void TearDown() override {
        setXmlFileDecipher(nullptr);
        for (const std::string& file : files) unlink(file.c_str());
    }

    std::string write(const std::string& bytes) {
        char name[] = "/tmp/xml-test-XXXXXX";
        int fd = mkstemp(name);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(ssize_t(bytes.size()), ::write(fd, bytes.data(), bytes.size()));
        close(fd);
        files.push_back(name);
        return name;
    }

    std::string enciphered(const std::string& plain) {
        std::string out(xteaEncryptCapacity(plain.size()), '\0');
        out.resize(xteaEncrypt(plain.data(), plain.size(), &out[0], out.size(), kTableKey));
        return out;
    }

    std::vector<std::string> files;
};

const char* kTable =
    "<root><row id=\"7\" name=\"knight\" rate=\"1.5\" odd=\"12abc\" bad=\"abc\"/><row id=\"8\"/></root>";

TEST_F(CCXmlExtTest, ReadsRowsAndAttributes) {
    tinyxml2::XMLDocument* doc = loadXmlDocument(write(kTable).c_str(), 0);
    ASSERT_NE(nullptr, doc);
    tinyxml2::XMLElement* row = getFirstChildElement(getDocRootElement(doc));
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(7, getNodePropForInt(row, "id"));
    EXPECT_EQ("knight", getNodePropForChar(row, "name"));
    EXPECT_FLOAT_EQ(1.5f, getNodePropForFloat(row, "rate"));
    EXPECT_EQ(12, getNodePropForInt(row, "odd"));  // integer reading stops at the first non-digit
    EXPECT_EQ(0, getNodePropForInt(row, "bad"));
    EXPECT_EQ("", getNodePropForChar(row, "missing"));
    EXPECT_EQ(0.0f, getNodePropForFloat(row, "missing"));
    row = getNextSiblingElement(row);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(8, getNodePropForInt(row, "id"));
    EXPECT_EQ(nullptr, getNextSiblingElement(row));
    EXPECT_EQ(nullptr, getNextSiblingElement(nullptr));
    EXPECT_EQ(nullptr, getFirstChildElement(nullptr));
    releaseXmlDocument(doc);
    releaseXmlDocument(nullptr);
}

TEST_F(CCXmlExtTest, DeciphersWhenAskedAndAble) {
    TableDecipher decipher;
    const std::string plainFile = write(kTable), cipherFile = write(enciphered(kTable));
    struct Case {
        const std::string* file;
        int flag;
        bool withDecipher;
        bool loads;
    };
    const Case cases[] = {
        {&plainFile, 1, false, true},                                   // deciphering still off: parsed as plain XML
        {&cipherFile, 1, false, false},                                 // enciphered bytes do not parse
        {&cipherFile, 1, true, true},   {&cipherFile, 0, true, false},  // not asked to decipher
        {&plainFile, 1, true, true},                                    // plain bytes do not decipher: parsed as read
    };
    for (const Case& c : cases) {
        setXmlFileDecipher(c.withDecipher ? &decipher : nullptr);
        tinyxml2::XMLDocument* doc = loadXmlDocument(c.file->c_str(), c.flag);
        EXPECT_EQ(c.loads, doc != nullptr) << (c.file == &plainFile) << c.flag << c.withDecipher;
        if (doc) {
            EXPECT_EQ(7, getNodePropForInt(getFirstChildElement(getDocRootElement(doc)), "id"));
        }
        releaseXmlDocument(doc);
    }
    EXPECT_EQ(nullptr, loadXmlDocument(write("").c_str(), 0));
    EXPECT_EQ(nullptr, loadXmlDocument("/no/such/table.xml", 0));
    EXPECT_EQ(nullptr, loadXmlDocument(write("<root><unclosed></root>").c_str(), 0));
}

TEST(CCXmlExtValuesTest, AttributeTextsReadAsIntegers) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"42", 42},   {"  -7", -7},       {"+3", 3},          {"12abc", 12},     {"abc", 0},   {"", 0},
        {"0x1F", 31}, {"0xFFFFFFFF", -1}, {"4294967295", -1}, {"4294967296", 0}, {nullptr, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, attributeValueToInt(c.text)) << (c.text ? c.text : "null");
}

TEST(CCXmlExtDeathTest, NullArgumentsStop) {
    EXPECT_DEATH(getDocRootElement(nullptr), "getDocRootElement.*CCXmlExt.*doc");
    EXPECT_DEATH(getNodePropForInt(nullptr, "id"), "node && propName");
}

}  // namespace
