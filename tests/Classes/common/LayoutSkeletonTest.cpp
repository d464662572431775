// The skeleton of a class a layout makes: its call-back table answers the layout reader for its owner
// only and by exact name, and the one factory gives up an object that cannot read its layout or
// finds itself incomplete, and hands out the rest autoreleased.
#include <gtest/gtest.h>

#include "CallbackTable.h"
#include "LayoutFactory.h"
#include "cocoa/CCAutoreleasePool.h"

#include <string>

namespace {

using namespace engine;

struct Owner : CCObject {
    void onClickCloseBtn(CCObject*) { last = "close"; }
    void onClickUseBtn(CCObject*) { last = "use"; }
    void onValueChanged(CCObject*, extension::CCControlEvent) { last = "changed"; }
    void onIntroEnded(CCNode*) { last = "ended"; }
    std::string last;
};

const CallbackTable<Owner>& callbacks() {
    static const CallbackTable<Owner> table(
        {{"onClickCloseBtn", &Owner::onClickCloseBtn}, {"onClickUseBtn", &Owner::onClickUseBtn}},
        {{"onValueChanged", &Owner::onValueChanged}}, {{"onIntroEnded", &Owner::onIntroEnded}});
    return table;
}

TEST(CallbackTableTest, AnswersItsOwnerByExactNameOnly) {
    Owner owner;
    Owner other;
    struct Case {
        const CCObject* target;
        const char* name;
        const char* called;  // null: no handler
    } cases[] = {
        {&owner, "onClickCloseBtn", "close"},
        {&owner, "onClickUseBtn", "use"},
        {&other, "onClickUseBtn", nullptr},
        {nullptr, "onClickUseBtn", nullptr},
        {&owner, "onClickUse", nullptr},
        {&owner, "onClickUseBtnX", nullptr},
        {&owner, "", nullptr},
        {&owner, nullptr, nullptr},
        {&owner, "onValueChanged", nullptr},  // a control's call-back is no menu item's
    };
    for (const Case& c : cases) {
        owner.last.clear();
        SEL_MenuHandler handler = callbacks().menu(c.target, &owner, c.name);
        if (!c.called) {
            EXPECT_EQ(handler, nullptr) << (c.name ? c.name : "(null)");
            continue;
        }
        ASSERT_NE(handler, nullptr) << c.name;
        (owner.*handler)(nullptr);
        EXPECT_EQ(owner.last, c.called);
    }
}

TEST(CallbackTableTest, ControlsHaveTheirOwnRows) {
    Owner owner;
    extension::SEL_CCControlHandler handler = callbacks().control(&owner, &owner, "onValueChanged");
    ASSERT_NE(handler, nullptr);
    (owner.*handler)(nullptr, 0);
    EXPECT_EQ(owner.last, "changed");
    EXPECT_EQ(callbacks().control(&owner, &owner, "onClickUseBtn"), nullptr);
}

// The call-backs an animation's timeline names: their own rows, for the owner only.
TEST(CallbackTableTest, TimelineCallbacksHaveTheirOwnRows) {
    Owner owner;
    Owner other;
    SEL_CallFuncN handler = callbacks().timeline(&owner, &owner, "onIntroEnded");
    ASSERT_NE(handler, nullptr);
    (owner.*handler)(nullptr);
    EXPECT_EQ(owner.last, "ended");
    EXPECT_EQ(callbacks().timeline(&other, &owner, "onIntroEnded"), nullptr);
    EXPECT_EQ(callbacks().timeline(&owner, &owner, "onClickUseBtn"), nullptr);
    EXPECT_EQ(callbacks().menu(&owner, &owner, "onIntroEnded"), nullptr);
}

// An object of a layout whose reading and completeness the test decides.
class Loaded : public CCObject {
public:
    Loaded(bool reads, int* alive) : m_reads(reads), m_alive(alive) { ++*m_alive; }
    ~Loaded() override { --*m_alive; }
    bool initWithCCBI(const char* file) {
        m_file = file;
        return m_reads;
    }
    const std::string& file() const { return m_file; }

private:
    bool m_reads;
    int* m_alive;
    std::string m_file;
};

class Checked : public Loaded {
public:
    Checked(bool complete, int* alive) : Loaded(true, alive), m_complete(complete) {}
    bool layoutComplete(const char* file) const { return m_complete && file == this->file(); }

private:
    bool m_complete;
};

// A dialog keeps the root of its layout; one whose root was not read is not made.
class Rooted : public Loaded {
public:
    Rooted(bool hasRoot, int* alive) : Loaded(true, alive), m_hasRoot(hasRoot) {}
    const CCObject* getRootNode() const { return m_hasRoot ? this : nullptr; }

private:
    bool m_hasRoot;
};

TEST(LayoutFactoryTest, GivesUpWhatCannotReadOrIsIncompleteAndAutoreleasesTheRest) {
    int alive = 0;
    CCPoolManager::sharedPoolManager()->push();
    Loaded* read = LayoutFactory::create<Loaded>("ui_ccb/a.ccbi", true, &alive);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->file(), "ui_ccb/a.ccbi");
    EXPECT_EQ(LayoutFactory::create<Loaded>("ui_ccb/b.ccbi", false, &alive), nullptr);
    EXPECT_EQ(LayoutFactory::create<Loaded>(nullptr, true, &alive), nullptr);
    EXPECT_NE(LayoutFactory::create<Checked>("ui_ccb/c.ccbi", true, &alive), nullptr);
    EXPECT_EQ(LayoutFactory::create<Checked>("ui_ccb/d.ccbi", false, &alive), nullptr);
    EXPECT_EQ(LayoutFactory::create<Rooted>("ui_ccb/e.ccbi", false, &alive), nullptr);
    EXPECT_NE(LayoutFactory::create<Rooted>("ui_ccb/f.ccbi", true, &alive), nullptr);
    // The three made are held by the pool only; the four given up are gone already.
    EXPECT_EQ(alive, 3);
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(alive, 0);
}

}  // namespace
