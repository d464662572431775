#ifndef TESTS_EXTENSIONS_CCBREADER_CCBTESTSUPPORT_H
#define TESTS_EXTENSIONS_CCBREADER_CCBTESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCBReader/CCBReader.h"
#include "CCBReader/CCData.h"
#include "CCBReader/CCNodeLoader.h"
#include "CCBReader/CCNodeLoaderLibrary.h"
#include "CCBWriter.h"
#include "base_nodes/CCNode.h"
#include "cocoa/CCAutoreleasePool.h"
#include "testsupport/GLTestContext.h"
#include "testsupport/TempDirectory.h"

namespace ccbtest {

using namespace engine;
using namespace engine::extension;
using namespace ccbwriter;

// Property constructors for the documents the tests write.
inline Property position(const std::string& name, double x, double y, int type) {
    return Property{kCCBPropTypePosition, name, {F(x), F(y), U(type)}};
}
inline Property size(const std::string& name, double w, double h, int type) {
    return Property{kCCBPropTypeSize, name, {F(w), F(h), U(type)}};
}
inline Property scale(double x, double y, int type) {
    return Property{kCCBPropTypeScaleLock, "scale", {F(x), F(y), U(type)}};
}
inline Property integer(const std::string& name, int v) { return Property{kCCBPropTypeInteger, name, {S(v)}}; }
inline Property check(const std::string& name, bool v) { return Property{kCCBPropTypeCheck, name, {B(v ? 1 : 0)}}; }
inline Property degrees(const std::string& name, double v) { return Property{kCCBPropTypeDegrees, name, {F(v)}}; }

inline Node node(const std::string& className, std::vector<Property> properties = {}, std::vector<Node> children = {}) {
    Node n;
    n.className = className;
    n.properties = std::move(properties);
    n.children = std::move(children);
    return n;
}

// A node of the class bound to the document's owner under the member name.
inline Node ownerMember(const std::string& className, const std::string& name) {
    Node n = node(className);
    n.memberType = 2;
    n.memberName = name;
    return n;
}

// Each test: a GL context, a fresh autorelease pool, a directory for its documents.
class CCBTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(testsupport::currentGLContext(), nullptr);
        CCPoolManager::sharedPoolManager()->push();
    }
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }

    std::string save(const std::string& name, const Document& doc) {
        std::string path = dir.file(name);
        EXPECT_TRUE(writeFile(doc, path));
        return path;
    }

    // Reads the bytes with a fresh default library (or the one given) into a 640 x 960 container.
    CCNode* read(const std::vector<uint8_t>& bytes, CCObject* owner = nullptr, CCNodeLoaderLibrary* library = nullptr,
                 CCBMemberVariableAssigner* assigner = nullptr, CCNodeLoaderListener* listener = nullptr) {
        CCBReader* reader = new CCBReader(library ? library : CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary(),
                                          assigner, nullptr, listener);
        reader->autorelease();
        CCData* data = new CCData(bytes.data(), bytes.size());
        data->autorelease();
        lastReader = reader;
        return reader->readNodeGraphFromData(data, owner, CCSize(640, 960));
    }
    CCNode* read(const Document& doc, CCObject* owner = nullptr, CCNodeLoaderLibrary* library = nullptr) {
        return read(write(doc), owner, library);
    }

    TempDirectory dir;
    CCBReader* lastReader = nullptr;
};

inline CCNode* childAt(CCNode* parent, unsigned int index) {
    return static_cast<CCNode*>(parent->getChildren()->objectAtIndex(index));
}

}  // namespace ccbtest

#endif
