#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cocoa/CCString.h"
#include "support/CCNotificationCenter.h"
#include "testsupport/PoolScope.h"

using namespace engine;

namespace {

class Listener : public CCObject {
public:
    explicit Listener(std::vector<std::string>* pLog, std::string name) : m_pLog(pLog), m_name(std::move(name)) {}
    void onNote(CCObject* pObject) {
        m_args.push_back(pObject);
        m_pLog->push_back(m_name);
        if (hook) {
            hook();
        }
    }
    void onOther(CCObject* pObject) { m_others.push_back(pObject); }

    std::vector<CCObject*> m_args;
    std::vector<CCObject*> m_others;
    std::function<void()> hook;

private:
    std::vector<std::string>* m_pLog;
    std::string m_name;
};

class CCNotificationCenterTest : public PoolTest {
protected:
    void TearDown() override {
        CCNotificationCenter::purgeNotificationCenter();
        PoolTest::TearDown();
    }
    Listener* make(const std::string& name) {
        Listener* l = new Listener(&m_log, name);
        l->autorelease();
        return l;
    }
    CCNotificationCenter* center() { return CCNotificationCenter::sharedNotificationCenter(); }

    std::vector<std::string> m_log;
};

}  // namespace

TEST_F(CCNotificationCenterTest, OneObserverPerTargetAndName) {
    Listener* l = make("l");
    CCString* a = CCString::create("A");
    center()->addObserver(l, callfuncO_selector(Listener::onNote), "n", a);
    center()->addObserver(l, callfuncO_selector(Listener::onOther), "n", nullptr);  // ignored
    center()->addObserver(l, callfuncO_selector(Listener::onOther), "m", nullptr);
    center()->postNotification("n");
    center()->postNotification("m");
    EXPECT_EQ(l->m_args, (std::vector<CCObject*>{a}));  // the first registration's object is the argument
    EXPECT_EQ(l->m_others, (std::vector<CCObject*>{nullptr}));
    EXPECT_EQ(l->retainCount(), 1u);  // targets are not retained
}

TEST_F(CCNotificationCenterTest, ObjectFilter) {
    CCString* a = CCString::create("A");
    CCString* b = CCString::create("B");
    Listener* withA = make("withA");
    Listener* withB = make("withB");
    Listener* any = make("any");
    center()->addObserver(withA, callfuncO_selector(Listener::onNote), "n", a);
    center()->addObserver(withB, callfuncO_selector(Listener::onNote), "n", b);
    center()->addObserver(any, callfuncO_selector(Listener::onNote), "n", nullptr);

    const struct {
        CCObject* posted;
        std::vector<std::string> reached;
    } cases[] = {
        {nullptr, {"withA", "withB", "any"}},
        {a, {"withA", "any"}},
        {CCString::create("C"), {"any"}},
    };
    for (const auto& c : cases) {
        m_log.clear();
        center()->postNotification("n", c.posted);
        EXPECT_EQ(m_log, c.reached);
    }
    EXPECT_EQ(withA->m_args, (std::vector<CCObject*>{a, a}));
    EXPECT_EQ(withB->m_args, (std::vector<CCObject*>{b}));
    m_log.clear();
    center()->postNotification("other", nullptr);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(CCNotificationCenterTest, ObserversChangedDuringAPost) {
    Listener* self = make("self");
    Listener* later = make("later");
    Listener* added = make("added");
    center()->addObserver(self, callfuncO_selector(Listener::onNote), "n", nullptr);
    center()->addObserver(later, callfuncO_selector(Listener::onNote), "n", nullptr);
    self->hook = [&] {
        center()->removeObserver(self, "n");
        center()->removeObserver(later, "n");
        center()->addObserver(added, callfuncO_selector(Listener::onNote), "n", nullptr);
    };
    center()->postNotification("n");
    EXPECT_EQ(m_log, (std::vector<std::string>{"self"}));  // removed and added ones sit this one out

    m_log.clear();
    center()->postNotification("n");
    EXPECT_EQ(m_log, (std::vector<std::string>{"added"}));
}

TEST_F(CCNotificationCenterTest, TargetDestroyedDuringAPostIsNotCalled) {
    Listener* first = make("first");
    Listener* doomed = new Listener(&m_log, "doomed");
    center()->addObserver(first, callfuncO_selector(Listener::onNote), "n", nullptr);
    center()->addObserver(doomed, callfuncO_selector(Listener::onNote), "n", nullptr);
    first->hook = [&] {
        center()->removeAllObservers(doomed);
        doomed->release();
    };
    center()->postNotification("n");
    EXPECT_EQ(m_log, (std::vector<std::string>{"first"}));
}

TEST_F(CCNotificationCenterTest, RemoveAllObserversOfATarget) {
    Listener* t = make("t");
    Listener* other = make("other");
    for (const char* name : {"a", "b", "c"}) {
        center()->addObserver(t, callfuncO_selector(Listener::onNote), name, nullptr);
    }
    center()->addObserver(other, callfuncO_selector(Listener::onNote), "a", nullptr);
    EXPECT_EQ(center()->removeAllObservers(t), 3);
    EXPECT_EQ(center()->removeAllObservers(t), 0);
    center()->removeObserver(t, "a");
    center()->postNotification("a");
    EXPECT_EQ(m_log, (std::vector<std::string>{"other"}));
}
