#include <gtest/gtest.h>

#include "cocoa/CCAutoreleasePool.h"
#include "testsupport/PoolScope.h"

using namespace engine;

namespace {

// Counts its destructions and shows how often it waits in a pool.
class Probe : public CCObject {
public:
    explicit Probe(int* pDeaths = nullptr, bool bInitOk = true) : m_pDeaths(pDeaths), m_bInitOk(bInitOk) {}
    ~Probe() override {
        if (m_pDeaths) {
            ++*m_pDeaths;
        }
    }
    bool init() { return m_bInitOk; }
    unsigned int pending() const { return m_uAutoReleaseCount; }

    static Probe* create(int* pDeaths, bool bInitOk) {
        Probe* p = new Probe(pDeaths, bInitOk);
        return ccFinishCreate(p, p->init());
    }

private:
    int* m_pDeaths;
    bool m_bInitOk;
};

class Plain : public CCObject {
public:
    bool init() { return true; }
    CREATE_FUNC(Plain);
};

}  // namespace

using CCObjectTest = PoolTest;

TEST_F(CCObjectTest, IdsAreConsecutiveAndObjectsStartOwnedOnce) {
    Probe a;
    Probe b;
    Probe c;
    EXPECT_EQ(b.m_uID, a.m_uID + 1);
    EXPECT_EQ(c.m_uID, b.m_uID + 1);
    EXPECT_EQ(a.retainCount(), 1u);
    EXPECT_EQ(a.m_nLuaID, 0);
    EXPECT_EQ(a.pending(), 0u);
}

TEST_F(CCObjectTest, RetainReleaseDestroysAtZero) {
    int deaths = 0;
    Probe* p = new Probe(&deaths);
    p->retain();
    EXPECT_EQ(p->retainCount(), 2u);
    p->release();
    EXPECT_EQ(deaths, 0);
    p->release();
    EXPECT_EQ(deaths, 1);
}

TEST_F(CCObjectTest, AutoreleasedTwiceIsReleasedTwiceAtDrain) {
    int deaths = 0;
    Probe* p = new Probe(&deaths);
    p->retain();
    p->retain();
    EXPECT_EQ(p->autorelease(), p);
    p->autorelease();
    EXPECT_EQ(p->retainCount(), 3u);
    EXPECT_EQ(p->pending(), 2u);
    drain();
    EXPECT_EQ(p->retainCount(), 1u);
    EXPECT_EQ(p->pending(), 0u);
    EXPECT_EQ(deaths, 0);
    p->release();
    EXPECT_EQ(deaths, 1);
}

TEST_F(CCObjectTest, DeletingAnObjectThatWaitsInThePoolLeavesNoEntry) {
    int deaths = 0;
    Probe* p = new Probe(&deaths);
    p->retain();
    p->autorelease();
    p->autorelease();
    delete p;
    EXPECT_EQ(deaths, 1);
    drain();  // would touch freed memory if an entry were left
    EXPECT_EQ(deaths, 1);
}

TEST_F(CCObjectTest, CreateWhoseInitFailsReturnsNullAndLeavesNothingInThePool) {
    int deaths = 0;
    EXPECT_EQ(Probe::create(&deaths, false), nullptr);
    EXPECT_EQ(deaths, 1);

    Probe* ok = Probe::create(&deaths, true);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->retainCount(), 1u);
    EXPECT_EQ(ok->pending(), 1u);
    drain();
    EXPECT_EQ(deaths, 2);

    EXPECT_NE(Plain::create(), nullptr);
}

TEST(CCPoolManagerTest, PopDrainsTopPoolAndKeepsTheBottomOne) {
    CCPoolManager* pManager = CCPoolManager::sharedPoolManager();
    EXPECT_EQ(pManager->getCurReleasePool(), nullptr);

    int deaths = 0;
    (new Probe(&deaths))->autorelease();  // first autorelease creates the first pool
    CCAutoreleasePool* pBottom = pManager->getCurReleasePool();
    ASSERT_NE(pBottom, nullptr);

    pManager->push();
    CCAutoreleasePool* pTop = pManager->getCurReleasePool();
    EXPECT_NE(pTop, pBottom);
    (new Probe(&deaths))->autorelease();

    pManager->pop();
    EXPECT_EQ(deaths, 1);  // only the top pool drained
    EXPECT_EQ(pManager->getCurReleasePool(), pBottom);

    pManager->pop();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(pManager->getCurReleasePool(), pBottom);  // the bottom pool stays current

    CCPoolManager::purgePoolManager();
    EXPECT_EQ(CCPoolManager::sharedPoolManager()->getCurReleasePool(), nullptr);
    CCPoolManager::purgePoolManager();
}

TEST(CCPoolManagerTest, PurgeSettlesEveryPool) {
    int deaths = 0;
    CCPoolManager* pManager = CCPoolManager::sharedPoolManager();
    pManager->push();
    (new Probe(&deaths))->autorelease();
    pManager->push();
    (new Probe(&deaths))->autorelease();
    CCPoolManager::purgePoolManager();
    EXPECT_EQ(deaths, 2);
}
