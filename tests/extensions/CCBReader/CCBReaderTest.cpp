#include <cstring>
#include <limits>

#include "CCBReader/CCBAnimationManager.h"
#include "CCBReader/CCBFile.h"
#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBValue.h"
#include "CCBReader/CCNodeLoaderListener.h"
#include "testsupport/CCBTestSupport.h"
#include "cocoa/CCString.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"

using namespace ccbtest;

namespace {

// A document whose root CCNode carries the given properties.
Document documentOf(std::vector<Property> properties, std::vector<Node> children = {}) {
    Document doc;
    doc.root = node("CCNode", std::move(properties), std::move(children));
    return doc;
}

CCBValue* customProperty(CCNodeLoaderLibrary* library, const char* name) {
    return static_cast<CCBValue*>(library->getCCNodeLoader("CCNode")->getCustomProperties()->objectForKey(name));
}

class CCBReaderTest : public CCBTest {};

TEST_F(CCBReaderTest, SignedIntegersAndFloatsDecodeFromTheirBytes) {
    struct Case {
        std::vector<unsigned int> bytes;
        int expected;
    } ints[] = {{{0x01}, 0}, {{0x02}, -1}, {{0x06}, 1}, {{0x04}, -2}, {{0x0C}, -3}, {{0x08}, -4}, {{0x1C}, 3}};
    struct FloatCase {
        std::vector<unsigned int> bytes;
        float expected;
    } floats[] = {{{0}, 0.0f},
                  {{1}, 1.0f},
                  {{2}, -1.0f},
                  {{3}, 0.5f},
                  {{4, 0x04}, -2.0f},
                  {{4, 0x1C}, 3.0f},
                  {{5, 0x00, 0x00, 0x20, 0x41}, 10.0f}};
    std::vector<Property> properties;
    for (unsigned int i = 0; i < sizeof ints / sizeof ints[0]; ++i) {
        Value raw;
        for (unsigned int b : ints[i].bytes) raw.push_back(B(b));
        properties.push_back(Property{kCCBPropTypeInteger, "i" + std::to_string(i), raw});
    }
    for (unsigned int i = 0; i < sizeof floats / sizeof floats[0]; ++i) {
        Value raw;
        for (unsigned int b : floats[i].bytes) raw.push_back(B(b));
        properties.push_back(Property{kCCBPropTypeFloat, "f" + std::to_string(i), raw});
    }
    properties.push_back(integer("tag", 7));  // read after every value above: all were consumed exactly

    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    CCNode* root = read(documentOf(properties), nullptr, library);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), 7);
    for (unsigned int i = 0; i < sizeof ints / sizeof ints[0]; ++i) {
        CCBValue* v = customProperty(library, ("i" + std::to_string(i)).c_str());
        ASSERT_NE(v, nullptr) << i;
        EXPECT_EQ(v->getIntValue(), ints[i].expected) << "int case " << i;
    }
    for (unsigned int i = 0; i < sizeof floats / sizeof floats[0]; ++i) {
        CCBValue* v = customProperty(library, ("f" + std::to_string(i)).c_str());
        ASSERT_NE(v, nullptr) << i;
        EXPECT_FLOAT_EQ(v->getFloatValue(), floats[i].expected) << "float case " << i;
    }
}

TEST_F(CCBReaderTest, StringWithANulEndsThereAndTheNextEntryStartsAfterAllItsBytes) {
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    std::string withNul("ab\0cd", 5);
    CCNode* root = read(documentOf({Property{kCCBPropTypeString, "s", {Str(withNul)}},
                                    Property{kCCBPropTypeString, "t", {Str("next")}}}),
                        nullptr, library);
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(customProperty(library, "s")->getStringValue(), "ab");
    EXPECT_STREQ(customProperty(library, "t")->getStringValue(), "next");
}

TEST_F(CCBReaderTest, DocumentDecodesIntoTheNodeTreeWithPositionsSizesAndScales) {
    struct Case {
        int type;
        double x, y;
        float ex, ey;
    } positions[] = {{0, 10, 20, 10, 20},   {1, 10, 20, 10, 940},    {2, 10, 20, 630, 940}, {3, 10, 20, 630, 20},
                     {4, 50, 25, 320, 240}, {4, 33.3, 50, 213, 480}, {5, 10, 20, 10, 20},   {6, 10, 20, 0, 0}};
    std::vector<Node> children;
    for (unsigned int i = 0; i < sizeof positions / sizeof positions[0]; ++i) {
        children.push_back(node("CCLayer", {position("position", positions[i].x, positions[i].y, positions[i].type),
                                            integer("tag", static_cast<int>(i))}));
    }
    Document doc = documentOf({size("contentSize", 640, 960, 0)}, children);
    Node color = node(
        "CCLayerColor",
        {size("contentSize", 50, 25, 1), scale(2, 0.5, 1), degrees("rotation", 30),
         Property{kCCBPropTypeColor3, "color", {B(10), B(20), B(30)}}, Property{kCCBPropTypeByte, "opacity", {B(128)}},
         Property{kCCBPropTypePoint, "anchorPoint", {F(0.5), F(1)}},
         Property{kCCBPropTypeFloatXY, "skew", {F(3), F(4)}}, check("visible", false)},
        {node("CCNode", {size("contentSize", 10, 20, 2), integer("tag", 99)})});
    doc.root.children.push_back(color);

    CCNode* root = read(doc);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), sizeof positions / sizeof positions[0] + 1);
    for (unsigned int i = 0; i < sizeof positions / sizeof positions[0]; ++i) {
        CCNode* child = childAt(root, i);
        EXPECT_NE(dynamic_cast<CCLayer*>(child), nullptr);
        EXPECT_EQ(child->getTag(), static_cast<int>(i));
        EXPECT_FLOAT_EQ(child->getPosition().x, positions[i].ex) << "position type " << positions[i].type;
        EXPECT_FLOAT_EQ(child->getPosition().y, positions[i].ey) << "position type " << positions[i].type;
    }
    CCLayerColor* layer = dynamic_cast<CCLayerColor*>(childAt(root, sizeof positions / sizeof positions[0]));
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->getContentSize().width, 320);  // 50 % of 640
    EXPECT_FLOAT_EQ(layer->getContentSize().height, 240);
    EXPECT_FLOAT_EQ(layer->getScaleX(), 2);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(layer->getRotation(), 30);
    EXPECT_EQ(layer->getColor().g, 20);
    EXPECT_EQ(layer->getOpacity(), 128);
    EXPECT_FLOAT_EQ(layer->getAnchorPoint().y, 1);
    EXPECT_FLOAT_EQ(layer->getSkewY(), 4);
    EXPECT_FALSE(layer->isVisible());
    CCNode* inner = childAt(layer, 0);
    EXPECT_EQ(inner->getTag(), 99);
    EXPECT_FLOAT_EQ(inner->getContentSize().width, 310);  // container minus the size
    EXPECT_FLOAT_EQ(inner->getContentSize().height, 220);
    EXPECT_EQ(root->getUserObject(), lastReader->getAnimationManager()) << "the root carries its manager";
}

TEST_F(CCBReaderTest, SizeTypesAndUnknownSizeTypeAndPlatformFilter) {
    struct Case {
        int type;
        double w, h;
        float ew, eh;
    } sizes[] = {{0, 30, 40, 30, 40}, {1, 33.3, 50, 213, 480}, {2, 40, 60, 600, 900}, {3, 50, 7, 320, 7},
                 {4, 7, 50, 7, 480},  {5, 30, 40, 30, 40},     {6, 30, 40, 30, 40}};
    std::vector<Node> children;
    for (const Case& c : sizes) {
        children.push_back(node("CCNode", {size("contentSize", c.w, c.h, c.type)}));
    }
    Property skipped = integer("tag", 5);
    skipped.platform = 2;
    children.push_back(node("CCNode", {skipped}));
    testing::internal::CaptureStderr();
    CCNode* root = read(documentOf({size("contentSize", 640, 960, 0)}, children));
    std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(root, nullptr);
    for (unsigned int i = 0; i < sizeof sizes / sizeof sizes[0]; ++i) {
        EXPECT_FLOAT_EQ(childAt(root, i)->getContentSize().width, sizes[i].ew) << "size type " << sizes[i].type;
        EXPECT_FLOAT_EQ(childAt(root, i)->getContentSize().height, sizes[i].eh) << "size type " << sizes[i].type;
    }
    EXPECT_NE(log.find("Unknown CCB type."), std::string::npos);
    EXPECT_EQ(childAt(root, sizeof sizes / sizeof sizes[0])->getTag(), kCCNodeTagInvalid)
        << "platform 2 is not applied";
}

// An owner that binds known member names and resolves known selector names.
class Owner : public CCObject, public CCBMemberVariableAssigner, public CCBSelectorResolver {
public:
    ~Owner() override { CC_SAFE_RELEASE(m_pTitle); }
    bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override {
        if (target != this || strcmp(name, "m_pTitle") != 0) {
            return false;
        }
        CC_SAFE_RELEASE(m_pTitle);
        m_pTitle = node;
        m_pTitle->retain();
        return true;
    }
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override {
        return target == this && strcmp(name, "onClickClose") == 0 ? static_cast<SEL_MenuHandler>(&Owner::onClickClose)
                                                                   : nullptr;
    }
    SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
    void onClickClose(CCObject*) { ++clicks; }

    CCNode* m_pTitle = nullptr;
    int clicks = 0;
};

// A root node class that binds its own (type 1) members and takes custom properties.
class Page : public CCNode, public CCBMemberVariableAssigner {
public:
    CREATE_FUNC(Page)
    bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override {
        if (target == this && strcmp(name, "m_pIcon") == 0) {
            icon = node;
            return true;
        }
        return false;
    }
    bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override {
        if (target == this && strcmp(name, "level") == 0) {
            level = value->getIntValue();
            return true;
        }
        return false;
    }
    CCNode* icon = nullptr;
    int level = 0;
};

class PageLoader : public CCNodeLoader {
public:
    CCB_LOADER_FACTORY(PageLoader)
protected:
    CCNode* createCCNode(CCNode*, CCBReader*) override { return Page::create(); }
};

// Takes "block" properties and keeps what they resolved to.
class ButtonLoader : public CCNodeLoader {
public:
    CCB_LOADER_FACTORY(ButtonLoader)
    std::vector<BlockData> blocks;
    int nullBlocks = 0;

protected:
    void onHandlePropTypeBlock(CCNode* node, CCNode* parent, const char* name, BlockData* block,
                               CCBReader* reader) override {
        if (strcmp(name, "block") != 0) {
            CCNodeLoader::onHandlePropTypeBlock(node, parent, name, block, reader);
        } else if (block) {
            blocks.push_back(*block);
        } else {
            ++nullBlocks;
        }
    }
};

// A fallback assigner that records what reached it.
class Recorder : public CCBMemberVariableAssigner {
public:
    bool onAssignCCBMemberVariable(CCObject*, const char* name, CCNode*) override {
        names.push_back(name);
        return true;
    }
    std::vector<std::string> names;
};

TEST_F(CCBReaderTest, MembersBindThroughAssignersAndSelectorsThroughResolvers) {
    Node title = node("CCNode");
    title.memberType = kCCBTargetTypeOwner;
    title.memberName = "m_pTitle";
    Node icon = node("CCNode");
    icon.memberType = kCCBTargetTypeDocumentRoot;
    icon.memberName = "m_pIcon";
    Node unknown = node("CCNode");
    unknown.memberType = kCCBTargetTypeOwner;
    unknown.memberName = "m_pNobody";
    Node button = node("Button", {Property{kCCBPropTypeBlock, "block", {Str("onClickClose"), U(2)}},
                                  Property{kCCBPropTypeBlock, "block", {Str("onClickUnknown"), U(2)}},
                                  Property{kCCBPropTypeBlock, "block", {Str("onClickClose"), U(0)}}});
    Document doc;
    doc.root = node("Page", {integer("level", 12)}, {title, icon, unknown, button});

    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    library->registerCCNodeLoader("Page", PageLoader::loader());
    ButtonLoader* buttons = ButtonLoader::loader();
    library->registerCCNodeLoader("Button", buttons);
    Owner* owner = new Owner();
    Recorder fallback;
    Page* page = dynamic_cast<Page*>(read(write(doc), owner, library, &fallback));
    ASSERT_NE(page, nullptr);

    EXPECT_EQ(owner->m_pTitle, childAt(page, 0));
    EXPECT_EQ(page->icon, childAt(page, 1));
    EXPECT_EQ(page->level, 12);
    EXPECT_EQ(fallback.names, std::vector<std::string>{"m_pNobody"}) << "only unbound names reach the fallback";
    ASSERT_EQ(buttons->blocks.size(), 1u);
    EXPECT_EQ(buttons->blocks[0].mTarget, owner);
    (owner->*(buttons->blocks[0].mSELMenuHandler))(nullptr);
    EXPECT_EQ(owner->clicks, 1);
    EXPECT_EQ(buttons->nullBlocks, 2) << "unknown name and target type 0 make no handler";
    owner->release();
}

TEST_F(CCBReaderTest, OwnerThatIsNoAssignerAndNoFallbackBindsNothing) {
    Node title = node("CCNode");
    title.memberType = kCCBTargetTypeOwner;
    title.memberName = "m_pTitle";
    CCObject* owner = new CCObject();
    CCNode* root = read(documentOf({}, {title}), owner);
    EXPECT_NE(root, nullptr);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    owner->release();
}

// A node that counts its children when it is told it was loaded.
class Panel : public CCNode, public CCNodeLoaderListener {
public:
    CREATE_FUNC(Panel)
    void onNodeLoaded(CCNode* node, CCNodeLoader*) override { childrenWhenLoaded = node->getChildrenCount(); }
    int childrenWhenLoaded = -1;
};

class PanelLoader : public CCNodeLoader {
public:
    CCB_LOADER_FACTORY(PanelLoader)
protected:
    CCNode* createCCNode(CCNode*, CCBReader*) override { return Panel::create(); }
};

class ListenerRecorder : public CCNodeLoaderListener {
public:
    void onNodeLoaded(CCNode* node, CCNodeLoader*) override { nodes.push_back(node); }
    std::vector<CCNode*> nodes;
};

TEST_F(CCBReaderTest, ListenerNodeIsToldAfterItsChildrenAndTheReadersListenerOnlyForOthers) {
    Document doc;
    doc.root = node("Panel", {}, {node("CCNode"), node("CCNode")});
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    library->registerCCNodeLoader("Panel", PanelLoader::loader());
    ListenerRecorder listener;
    Panel* panel = dynamic_cast<Panel*>(read(write(doc), nullptr, library, nullptr, &listener));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->childrenWhenLoaded, 2);
    EXPECT_EQ(listener.nodes, (std::vector<CCNode*>{childAt(panel, 0), childAt(panel, 1)}));
}

// A node that tells when it is freed.
class Watched : public CCNode {
public:
    CREATE_FUNC(Watched)
    ~Watched() override {
        if (freed) *freed = true;
    }
    bool* freed = nullptr;
};

class WatchedLoader : public CCNodeLoader {
public:
    CCB_LOADER_FACTORY(WatchedLoader)
protected:
    CCNode* createCCNode(CCNode*, CCBReader*) override { return Watched::create(); }
};

// Read for a controller, the root keeps its animation manager as its user object and the manager
// lists the document's outlets and callers. A root that is one of them is still freed with its scene.
TEST_F(CCBReaderTest, ControllerDocumentWhoseRootIsItsOwnOutletOrCallerIsFreedWithIt) {
    struct Case {
        const char* what;
        int memberType;
        std::vector<Property> properties;
    };
    const std::vector<Case> cases = {
        {"outlet", kCCBTargetTypeDocumentRoot, {}},
        {"caller",
         kCCBTargetTypeNone,
         {Property{kCCBPropTypeBlock, "block", {Str("onTap"), U(kCCBTargetTypeDocumentRoot)}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc;
        doc.controller = true;
        doc.root = node("Watched", c.properties);
        doc.root.memberType = c.memberType;
        doc.root.memberName = "self";
        CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
        library->registerCCNodeLoader("Watched", WatchedLoader::loader());
        bool freed = false;
        CCPoolManager::sharedPoolManager()->push();
        Watched* root = dynamic_cast<Watched*>(read(doc, nullptr, library));
        ASSERT_NE(root, nullptr);
        root->freed = &freed;
        CCBAnimationManager* manager = dynamic_cast<CCBAnimationManager*>(root->getUserObject());
        ASSERT_NE(manager, nullptr);
        const bool outlet = c.memberType == kCCBTargetTypeDocumentRoot;
        EXPECT_EQ(manager->getDocumentOutletNodes(), outlet ? std::vector<CCNode*>{root} : std::vector<CCNode*>{});
        EXPECT_EQ(manager->getDocumentCallbackNodes(), outlet ? std::vector<CCNode*>{} : std::vector<CCNode*>{root});
        CCPoolManager::sharedPoolManager()->pop();
        EXPECT_TRUE(freed);
    }
}

TEST_F(CCBReaderTest, ControllerDocumentCallerThatIsAPlaceholderIsTheNestedRootInItsPlace) {
    Document inner;
    inner.root = node("CCNode");
    save("inner.ccbi", inner);
    Node placeholder =
        node("CCBFile", {Property{kCCBPropTypeBlock, "block", {Str("onTap"), U(kCCBTargetTypeDocumentRoot)}},
                         Property{kCCBPropTypeCCBFile, "ccbFile", {Str(dir.file("inner.ccb"))}}});
    Document doc;
    doc.controller = true;
    doc.root = node("CCNode", {}, {placeholder});
    CCNode* root = read(doc);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 1u);
    CCBAnimationManager* manager = dynamic_cast<CCBAnimationManager*>(root->getUserObject());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getDocumentCallbackNodes(), std::vector<CCNode*>{childAt(root, 0)});
}

TEST_F(CCBReaderTest, WrongVersionMagicUnknownClassAndEveryTruncationFailCleanly) {
    Document doc = documentOf({position("position", 1, 2, 0), integer("tag", 3)}, {node("CCLayer")});
    Sequence seq;
    seq.duration = 1;
    seq.name = "intro";
    seq.id = 0;
    seq.callbacks.push_back({0.5, "onHit", 2});
    doc.sequences.push_back(seq);
    std::vector<uint8_t> good = write(doc);
    ASSERT_NE(read(good), nullptr);

    Document old = doc;
    old.version = 4;
    testing::internal::CaptureStderr();
    EXPECT_EQ(read(write(old)), nullptr);
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find("WARNING! Incompatible ccbi file version (file: 4 reader: 5)"),
        std::string::npos);

    std::vector<uint8_t> badMagic = good;
    badMagic[0] = 'x';
    testing::internal::CaptureStderr();
    EXPECT_EQ(read(badMagic), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    Document unknown = documentOf({}, {node("CCUnknown"), node("CCLayer")});
    testing::internal::CaptureStderr();
    EXPECT_EQ(read(write(unknown)), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no corresponding node loader for CCUnknown"),
              std::string::npos);

    for (size_t length = 0; length < good.size(); ++length) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(length));
        EXPECT_EQ(read(cut), nullptr) << "cut at " << length;
    }
    std::vector<uint8_t> badIndex = write(documentOf({}));
    badIndex[badIndex.size() - 6] = 0x3E;  // the root record: class-name index 2 of a one-entry table
    EXPECT_EQ(read(badIndex), nullptr);
}

TEST_F(CCBReaderTest, FilesAreFoundWithOrWithoutTheirSuffix) {
    save("page.ccbi", documentOf({integer("tag", 4)}));
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    for (const std::string& name : {dir.file("page"), dir.file("page.ccbi")}) {
        CCBReader* reader = new CCBReader(library);
        reader->autorelease();
        CCNode* root = reader->readNodeGraphFromFile(name.c_str(), nullptr, CCSize(640, 960));
        ASSERT_NE(root, nullptr) << name;
        EXPECT_EQ(root->getTag(), 4);
    }
    CCBReader* reader = new CCBReader(library);
    reader->autorelease();
    EXPECT_EQ(reader->readNodeGraphFromFile(dir.file("missing").c_str(), nullptr), nullptr);
    EXPECT_EQ(reader->readNodeGraphFromFile("", nullptr), nullptr);
    EXPECT_EQ(reader->readNodeGraphFromFile(nullptr, nullptr), nullptr);
}

TEST_F(CCBReaderTest, NestedDocumentTakesThePlaceholdersPlaceAndDeclaredExtraProperties) {
    Document inner;
    inner.root = node("CCLayer", {integer("tag", 1)}, {node("CCNode")});
    inner.root.extraProperties = {integer("level", 0), check("visible", true)};
    save("inner.ccbi", inner);

    Node placeholder = node(
        "CCBFile", {position("position", 10, 20, 1), scale(2, 3, 0), degrees("rotation", 45), integer("tag", 8),
                    check("visible", false), Property{kCCBPropTypeCCBFile, "ccbFile", {Str(dir.file("inner.ccb"))}}});
    placeholder.extraProperties = {integer("level", 5), integer("undeclared", 9)};
    placeholder.memberType = kCCBTargetTypeOwner;
    placeholder.memberName = "m_pTitle";
    Owner* owner = new Owner();
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    CCNode* root = read(write(documentOf({size("contentSize", 100, 200, 0)}, {placeholder})), owner, library);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 1u);
    CCNode* nested = childAt(root, 0);
    EXPECT_NE(dynamic_cast<CCLayer*>(nested), nullptr) << "the nested root replaces the placeholder";
    EXPECT_EQ(nested->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(nested->getPosition().x, 10);
    EXPECT_FLOAT_EQ(nested->getPosition().y, 180);
    EXPECT_FLOAT_EQ(nested->getScaleX(), 2);
    EXPECT_FLOAT_EQ(nested->getScaleY(), 3);
    EXPECT_FLOAT_EQ(nested->getRotation(), 45);
    EXPECT_EQ(nested->getTag(), 8);
    EXPECT_TRUE(nested->isVisible());
    EXPECT_EQ(owner->m_pTitle, nested);
    CCDictionary* custom = library->getCCNodeLoader("CCBFile")->getCustomProperties();
    ASSERT_NE(custom->objectForKey("level"), nullptr);
    EXPECT_EQ(static_cast<CCBValue*>(custom->objectForKey("level"))->getIntValue(), 5) << "declared: set";
    EXPECT_EQ(custom->objectForKey("undeclared"), nullptr) << "not declared: not set";
    EXPECT_NE(dynamic_cast<CCObject*>(nested->getUserObject()), nullptr);
    EXPECT_EQ(dynamic_cast<CCArray*>(nested->getUserObject()), nullptr) << "declared names are cleared after loading";
    owner->release();
}

// The bytes of a document whose root record is followed by `depth` records, each the only child
// of the one before; written by hand, as a recursive writer would overflow the stack itself.
std::vector<uint8_t> nestedChain(int depth) {
    std::vector<uint8_t> bytes = write(documentOf({}));
    // A record: class-name index, member type, sequences, regular and extra property counts,
    // child count. Each value is one byte here: 0x01 codes 0, 0x02 codes 1.
    const std::vector<uint8_t> parent = {0x01, 0x01, 0x01, 0x01, 0x01, 0x02};
    bytes.resize(bytes.size() - parent.size());
    for (int i = 0; i < depth; ++i) {
        bytes.insert(bytes.end(), parent.begin(), parent.end());
    }
    bytes.insert(bytes.end(), {0x01, 0x01, 0x01, 0x01, 0x01, 0x01});
    return bytes;
}

TEST_F(CCBReaderTest, NestingPastTheBoundFailsWithALogLine) {
    ASSERT_NE(read(nestedChain(100)), nullptr) << "deep but sane layouts load";

    testing::internal::CaptureStderr();
    EXPECT_EQ(read(nestedChain(200000)), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("CCBReader: Nodes nest deeper than"), std::string::npos);

    // A document that embeds itself, and two that embed each other.
    auto embedding = [&](const std::string& name, const std::string& embedded) {
        save(name + ".ccbi",
             documentOf({}, {node("CCBFile", {Property{kCCBPropTypeCCBFile, "ccbFile", {Str(dir.file(embedded))}}})}));
    };
    embedding("self", "self.ccb");
    embedding("ping", "pong.ccb");
    embedding("pong", "ping.ccb");
    for (const char* name : {"self", "ping"}) {
        CCBReader* reader = new CCBReader(CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary());
        reader->autorelease();
        testing::internal::CaptureStderr();
        EXPECT_EQ(reader->readNodeGraphFromFile(dir.file(name).c_str(), nullptr, CCSize(640, 960)), nullptr) << name;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Nodes nest deeper than"), std::string::npos) << name;
    }
}

TEST_F(CCBReaderTest, PropertyCountsPastTheSignedRangeFail) {
    struct Case {
        unsigned int regular, extra;
    } cases[] = {{0x7FFFFFFFu, 1}, {1, 0x7FFFFFFFu}, {0x80000000u, 0}, {0, 0xFFFFFFFEu}};
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = write(documentOf({}));
        bytes.resize(bytes.size() - 3);  // up to the root's property counts
        Encoder counts;
        counts.uint(c.regular);
        counts.uint(c.extra);
        counts.uint(0);
        bytes.insert(bytes.end(), counts.bytes().begin(), counts.bytes().end());
        testing::internal::CaptureStderr();
        EXPECT_EQ(read(bytes), nullptr) << c.regular << " + " << c.extra;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Property counts out of range"), std::string::npos);
    }
}

TEST_F(CCBReaderTest, PercentPositionsAndSizesPastTheIntRangeSaturate) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float value;
        float expected;
    } cases[] = {{1e30f, 2147483648.0f}, {-1e30f, -2147483648.0f}, {nan, 0.0f}, {50.0f, 320.0f}};
    for (const Case& c : cases) {
        CCNode* root = read(
            documentOf({size("contentSize", 640, 960, 0)},
                       {node("CCNode", {position("position", c.value, 50, 4), size("contentSize", c.value, 50, 1)})}));
        ASSERT_NE(root, nullptr) << c.value;
        CCNode* child = childAt(root, 0);
        EXPECT_FLOAT_EQ(child->getPosition().x, c.expected) << c.value;
        EXPECT_FLOAT_EQ(child->getContentSize().width, c.expected) << c.value;
        EXPECT_FLOAT_EQ(child->getPosition().y, 480) << "the other axis is untouched";
    }
}

TEST_F(CCBReaderTest, LibraryKeepsTheFirstRegistrationAndUnregisters) {
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    CCNodeLoader* standard = library->getCCNodeLoader("CCLayer");
    ASSERT_NE(standard, nullptr);
    library->registerCCNodeLoader("CCLayer", PageLoader::loader());
    EXPECT_EQ(library->getCCNodeLoader("CCLayer"), standard);
    library->unregisterCCNodeLoader("CCLayer");
    EXPECT_EQ(library->getCCNodeLoader("CCLayer"), nullptr);
    library->registerCCNodeLoader("CCLayer", PageLoader::loader());
    Document doc;
    doc.root = node("CCLayer");
    EXPECT_NE(dynamic_cast<Page*>(read(doc, nullptr, library)), nullptr);
    EXPECT_EQ(library->getCCNodeLoader("CCSomething"), nullptr);
}

TEST_F(CCBReaderTest, PathHelpers) {
    EXPECT_EQ(CCBReader::lastPathComponent("a/b/c.ccbi"), "c.ccbi");
    EXPECT_EQ(CCBReader::lastPathComponent("c.ccbi"), "c.ccbi");
    EXPECT_EQ(CCBReader::deletePathExtension("a/b.c/d.ccb"), "a/b.c/d");
    EXPECT_EQ(CCBReader::deletePathExtension("plain"), "plain");
    EXPECT_TRUE(CCBReader::endsWith("x.ccbi", ".ccbi"));
    EXPECT_FALSE(CCBReader::endsWith("ccbi", ".ccbi"));
}

}  // namespace
