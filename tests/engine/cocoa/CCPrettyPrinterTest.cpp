#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cocoa/CCArray.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCDouble.h"
#include "cocoa/CCFloat.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCPrettyPrinter.h"
#include "cocoa/CCSet.h"
#include "testsupport/PoolScope.h"

using namespace engine;

namespace {

std::string print(CCObject* p, int level = 0) {
    CCPrettyPrinter printer(level);
    p->acceptVisitor(printer);
    return printer.getResult();
}

}  // namespace

using CCPrettyPrinterTest = PoolTest;

TEST_F(CCPrettyPrinterTest, Scalars) {
    EXPECT_EQ(print(CCInteger::create(7)), "7");
    EXPECT_EQ(print(CCBool::create(false)), "false");
    EXPECT_EQ(print(CCBool::create(true)), "true");
    EXPECT_EQ(print(CCFloat::create(1.5f)), "1.500000");
    CCDouble* d = new CCDouble(2.25);
    EXPECT_EQ(print(d), "2.250000");
    d->release();
    EXPECT_EQ(print(CCString::create("a\tb")), "a\tb");

    CCObject* plain = new CCObject();
    char address[32];
    snprintf(address, sizeof(address), "%p", static_cast<void*>(plain));
    EXPECT_EQ(print(plain), address);
    plain->release();
}

TEST_F(CCPrettyPrinterTest, Containers) {
    EXPECT_EQ(print(CCArray::create(CCString::create("a"), CCString::create("b"), nullptr)),
              "\n<array>\n\t00: a\n\t01: b\n</array>");
    EXPECT_EQ(print(CCDictionary::create()), "\n<dict>\n\n</dict>");

    CCDictionary* pIntKeys = CCDictionary::create();
    pIntKeys->setObject(CCInteger::create(4), 9);
    EXPECT_EQ(print(pIntKeys, 1), "\n\t<dict>\n\t\t: 4\n\t</dict>");

    CCSet* pSet = new CCSet();
    pSet->addObject(CCInteger::create(1));
    EXPECT_EQ(print(pSet), "\n<set>\n\t1\n</set>\n");
    pSet->release();
}

TEST_F(CCPrettyPrinterTest, NestedArrayIsIndentedOneTabDeeper) {
    CCDictionary* pDict = CCDictionary::create();
    pDict->setObject(CCString::create("v"), "k");
    pDict->setObject(CCArray::create(CCInteger::create(1), nullptr), "list");
    EXPECT_EQ(print(pDict), "\n<dict>\n\tk: v\n\tlist: \n\t<array>\n\t\t00: 1\n\t</array>\n</dict>");
}

TEST_F(CCPrettyPrinterTest, ClearEmptiesTheResult) {
    CCPrettyPrinter printer(0);
    CCInteger::create(3)->acceptVisitor(printer);
    CCInteger::create(4)->acceptVisitor(printer);
    EXPECT_EQ(printer.getResult(), "34");
    printer.clear();
    EXPECT_EQ(printer.getResult(), "");
}
