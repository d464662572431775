#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cocoa/CCArray.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCDouble.h"
#include "cocoa/CCFloat.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCSet.h"
#include "cocoa/CCString.h"
#include "testsupport/PoolScope.h"

using namespace engine;

namespace {

class Naming : public CCDataVisitor {
public:
    void visitObject(const CCObject*) override { seen = "object"; }
    void visit(const CCBool*) override { seen = "bool"; }
    void visit(const CCInteger*) override { seen = "integer"; }
    void visit(const CCFloat*) override { seen = "float"; }
    void visit(const CCDouble*) override { seen = "double"; }
    void visit(const CCString*) override { seen = "string"; }
    void visit(const CCArray*) override { seen = "array"; }
    void visit(const CCDictionary*) override { seen = "dictionary"; }
    void visit(const CCSet*) override { seen = "set"; }
    std::string seen;
};

class ObjectsOnly : public CCDataVisitor {
public:
    void visitObject(const CCObject* p) override { seen.push_back(p); }
    std::vector<const CCObject*> seen;
};

}  // namespace

using CCDataVisitorTest = PoolTest;

TEST_F(CCDataVisitorTest, EachClassReachesItsOwnOverloadAndTheBaseForwardsToVisitObject) {
    CCObject* plain = new CCObject();
    plain->autorelease();
    CCSet* set = new CCSet();
    set->autorelease();
    CCDouble* dbl = new CCDouble(1.0);
    dbl->autorelease();
    const struct {
        CCObject* object;
        const char* name;
    } cases[] = {
        {plain, "object"},
        {CCBool::create(true), "bool"},
        {CCInteger::create(1), "integer"},
        {CCFloat::create(1), "float"},
        {dbl, "double"},
        {CCString::create("s"), "string"},
        {CCArray::create(), "array"},
        {CCDictionary::create(), "dictionary"},
        {set, "set"},
    };
    ObjectsOnly base;
    for (const auto& c : cases) {
        Naming naming;
        c.object->acceptVisitor(naming);
        EXPECT_EQ(naming.seen, c.name);
        c.object->acceptVisitor(base);
        EXPECT_EQ(base.seen.back(), c.object) << c.name;
    }
    EXPECT_EQ(base.seen.size(), sizeof(cases) / sizeof(cases[0]));
}
