#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_input_node/CCIMEDelegate.h"
#include "text_input_node/CCIMEDispatcher.h"

using namespace engine;

namespace {

// A text-input delegate whose consent is set by the test; it logs every call.
class TextSink : public CCIMEDelegate {
public:
    TextSink(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}

    bool canAttachWithIME() override { return canAttach; }
    bool canDetachWithIME() override { return canDetach; }
    void didAttachWithIME() override { log->push_back(name + ":attached"); }
    void didDetachWithIME() override { log->push_back(name + ":detached"); }
    void insertText(const char* text, int length) override { this->text.append(text, length); }
    void deleteBackward() override {
        // Drop one whole UTF-8 character.
        while (!text.empty()) {
            unsigned char last = static_cast<unsigned char>(text.back());
            text.pop_back();
            if ((last & 0xC0) != 0x80) {
                break;
            }
        }
    }
    void keyboardWillShow(CCKeyboardNotificationInfo& info) override {
        log->push_back(name + ":willShow" + std::to_string(static_cast<int>(info.end.size.height)));
    }
    void keyboardDidHide(CCKeyboardNotificationInfo&) override { log->push_back(name + ":didHide"); }

    std::string name;
    std::vector<std::string>* log;
    bool canAttach = true;
    bool canDetach = true;
    std::string text;
};

class CCIMEDispatcherTest : public ::testing::Test {
protected:
    CCIMEDispatcher* dispatcher = CCIMEDispatcher::sharedDispatcher();
    std::vector<std::string> log;
};

TEST_F(CCIMEDispatcherTest, InsertedUtf8AndDeleteBackwardReachTheAttachedDelegate) {
    TextSink field("field", &log);
    TextSink idle("idle", &log);
    dispatcher->dispatchInsertText("lost", 4);
    ASSERT_TRUE(field.attachWithIME());

    const std::string hello = "h\xC3\xA9\xE4\xB8\xAD";  // h, e-acute, a CJK character
    dispatcher->dispatchInsertText(hello.c_str(), static_cast<int>(hello.size()));
    dispatcher->dispatchInsertText("x", 0);
    dispatcher->dispatchInsertText(nullptr, 3);
    EXPECT_EQ(field.text, hello);
    EXPECT_TRUE(idle.text.empty());

    dispatcher->dispatchDeleteBackward();
    EXPECT_EQ(field.text, "h\xC3\xA9");
    dispatcher->dispatchDeleteBackward();
    EXPECT_EQ(field.text, "h");

    EXPECT_TRUE(field.detachWithIME());
    dispatcher->dispatchInsertText("z", 1);
    EXPECT_EQ(field.text, "h");
}

TEST_F(CCIMEDispatcherTest, AttachingNeedsTheConsentOfBoth) {
    struct Case {
        const char* name;
        bool aCanDetach;
        bool bCanAttach;
        bool attached;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"both agree", true, true, true, {"A:detached", "B:attached"}},
        {"attached one refuses to leave", false, true, false, {}},
        {"new one refuses to come", true, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextSink a("A", &log);
        TextSink b("B", &log);
        ASSERT_TRUE(a.attachWithIME());
        log.clear();
        a.canDetach = c.aCanDetach;
        b.canAttach = c.bCanAttach;
        EXPECT_EQ(b.attachWithIME(), c.attached);
        EXPECT_EQ(log, c.calls);
        a.canDetach = true;
        b.detachWithIME();
        a.detachWithIME();
        log.clear();
    }
}

TEST_F(CCIMEDispatcherTest, ReattachingTheAttachedDelegateDetachesItFirst) {
    TextSink a("A", &log);
    ASSERT_TRUE(a.attachWithIME());
    log.clear();
    EXPECT_TRUE(a.attachWithIME());
    EXPECT_EQ(log, (std::vector<std::string>{"A:detached", "A:attached"}));
}

TEST_F(CCIMEDispatcherTest, PlainDelegatesAndStrangersCannotAttach) {
    class Plain : public CCIMEDelegate {};
    Plain plain;
    EXPECT_FALSE(plain.attachWithIME());
    EXPECT_FALSE(plain.detachWithIME());

    TextSink* stranger = new TextSink("S", &log);
    dispatcher->removeDelegate(stranger);
    EXPECT_FALSE(dispatcher->attachDelegateWithIME(stranger));
    delete stranger;
}

TEST_F(CCIMEDispatcherTest, DestroyingTheAttachedDelegateLeavesNothingAttached) {
    TextSink* a = new TextSink("A", &log);
    TextSink b("B", &log);
    ASSERT_TRUE(a->attachWithIME());
    log.clear();
    delete a;
    EXPECT_TRUE(log.empty()) << "no detach call for a dying delegate";
    b.canAttach = true;
    EXPECT_TRUE(b.attachWithIME());
    dispatcher->dispatchInsertText("ok", 2);
    EXPECT_EQ(b.text, "ok");
    b.detachWithIME();
}

TEST_F(CCIMEDispatcherTest, KeyboardEventsReachEveryRegisteredDelegate) {
    TextSink a("A", &log);
    TextSink b("B", &log);
    ASSERT_TRUE(a.attachWithIME());
    log.clear();
    CCKeyboardNotificationInfo info{CCRect(0, -400, 640, 400), CCRect(0, 0, 640, 432), 0.25f};
    dispatcher->dispatchKeyboardWillShow(info);
    dispatcher->dispatchKeyboardDidHide(info);
    EXPECT_EQ(log, (std::vector<std::string>{"A:willShow432", "B:willShow432", "A:didHide", "B:didHide"}));
    a.detachWithIME();
}

}  // namespace
