#include "base/net/CMessageQueue.h"
#include "base/net/RecordRing.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

const uint32_t kArea = 100;

// One step of a script run against a ring with a 100-byte data area:
// put a record of `length` bytes expecting `code`, or (length 0) take the
// oldest record, expecting the one put by step `expect` (or none for -1).
struct Step {
    uint32_t length;
    int code;
    int expect;
};

void runScript(const std::vector<Step>& steps) {
    std::vector<char> buffer(RecordRing::kHeaderSize + kArea);
    RecordRing ring;
    ring.attach(buffer.data(), buffer.size(), true);
    std::vector<std::string> records;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        std::string record(s.length, char('A' + i));
        records.push_back(record);
        if (s.length) {
            ASSERT_EQ(s.code, ring.put(record.data(), s.length)) << "step " << i;
            continue;
        }
        uint32_t length = 0;
        const char* got = ring.peek(&length);
        if (s.expect < 0) {
            ASSERT_EQ(nullptr, got) << "step " << i;
        } else {
            ASSERT_NE(nullptr, got) << "step " << i;
            ASSERT_EQ(records[s.expect], std::string(got, length)) << "step " << i;
        }
        EXPECT_EQ(0, ring.pop());
    }
}

const int kTake = 0;

TEST(RecordRingTest, FillsToTheEndThenWrapsOnlyBelowTheReader) {
    runScript({
        {46, 0, 0},      // 0: [0, 50)
        {46, 0, 0},      // 1: [50, 100) ends exactly at the end of the area
        {1, 2, 0},       // 2: no room at the end, and offset 0 is the reader's
        {kTake, 0, 0},   // 3: reader moves to 50
        {46, 2, 0},      // 4: needs 50 bytes below the reader at 50: refused
        {45, 0, 0},      // 5: 49 bytes fit below it
        {kTake, 0, 1},   // 6
        {kTake, 0, 5},   // 7: no room for a length word at 100: continue at 0
        {kTake, 0, -1},  // 8: empty
    });
}

TEST(RecordRingTest, NeverBecomesExactlyFull) {
    runScript({
        {38, 0, 0},     // 0: [0, 42)
        {38, 0, 0},     // 1: [42, 84)
        {kTake, 0, 0},  // 2: reader at 42
        {16, 0, 0},     // 3: wraps to [0, 20) with a marker at 84
        {18, 2, 0},     // 4: writer at 20, reader at 42: 42 - 20 - 4 = 18 refused
        {17, 0, 0},     // 5: 17 accepted
        {kTake, 0, 1},
        {kTake, 0, 3},
        {kTake, 0, 5},
        {kTake, 0, -1},
    });
}

TEST(RecordRingTest, RecordAfterWrapMarkerIsTakenWhole) {
    runScript({
        {20, 0, 0},     // 0: [0, 24)
        {50, 0, 0},     // 1: [24, 78)
        {kTake, 0, 0},  // 2
        {10, 0, 0},     // 3: [78, 92)
        {2, 0, 0},      // 4: marker at 92, record at [0, 6)
        {kTake, 0, 1},
        {kTake, 0, 3},
        {kTake, 0, 4},   // found through the marker
        {kTake, 0, -1},  // and the reader then stands at 6, not past the marker
        {90, 0, 0},      // 9: the empty ring starts again at 0
        {kTake, 0, 9},
    });
}

TEST(RecordRingTest, EmptyRingTakesARecordOfTheWholeArea) {
    runScript({
        {30, 0, 0},     // 0
        {kTake, 0, 0},  // reader and writer both at 34
        {97, 2, 0},     // 2: 101 bytes never fit
        {96, 0, 0},     // 3: length word plus 96 bytes: the whole area
        {1, 2, 0},      // 4: full
        {kTake, 0, 3},
        {96, 0, 0},  // 6: again after it drained at the end
        {kTake, 0, 6},
        {kTake, 0, -1},
    });
}

TEST(RecordRingTest, BadArgumentsAndMissingBuffer) {
    RecordRing bare;
    EXPECT_EQ(RecordRing::kUnusable, bare.put("x", 1));
    EXPECT_EQ(nullptr, bare.peek(nullptr));
    EXPECT_EQ(0, bare.pop());

    std::vector<char> buffer(200);
    RecordRing ring;
    EXPECT_EQ(nullptr, ring.attach(buffer.data(), buffer.size(), true));
    EXPECT_EQ(std::string(56, '\xFF'), std::string(buffer.data() + 8, 56));
    EXPECT_EQ(RecordRing::kBadArguments, ring.put("x", 0));
    EXPECT_EQ(RecordRing::kBadArguments, ring.put(nullptr, 3));
    EXPECT_EQ(nullptr, ring.peek(nullptr));
    EXPECT_EQ(buffer.data(), ring.attach(nullptr, 0, true));
}

TEST(CMessageQueueTest, ChannelChecks) {
    CMessageQueue queue;
    std::vector<char> two(256), four(256);
    queue.attach(2, two.data(), two.size());
    queue.attach(4, four.data(), four.size());
    queue.attach(7, two.data(), two.size());  // ignored

    const char* out = nullptr;
    uint32_t length = 0;
    struct Case {
        int channel;
        int put;
        int get;
    };
    const Case cases[] = {
        {0, 5, 5}, {6, 5, 5}, {3, 5, 3},  // out of range; no buffer
        {2, 0, 0}, {4, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.put, queue.put(c.channel, "abc", 3)) << c.channel;
        EXPECT_EQ(c.get, queue.get(c.channel, &out, &length, 1)) << c.channel;
    }
    queue.setEnableMask(2);
    EXPECT_EQ(5, queue.put(2, "abc", 3));
    EXPECT_EQ(0, queue.put(4, "abc", 3));
    queue.setEnableMask(0);
    EXPECT_EQ(5, queue.put(4, "abc", 3));
}

TEST(CMessageQueueTest, PeekThenTake) {
    CMessageQueue queue;
    std::vector<char> buffer(256);
    queue.attach(3, buffer.data(), buffer.size());
    ASSERT_EQ(0, queue.put(3, "first", 5));
    ASSERT_EQ(0, queue.put(3, "second", 6));
    const char* out = nullptr;
    uint32_t length = 0;
    ASSERT_EQ(0, queue.get(3, &out, &length, 0));
    EXPECT_EQ("first", std::string(out, length));
    ASSERT_EQ(0, queue.get(3, &out, &length, 1));
    EXPECT_EQ("first", std::string(out, length));
    ASSERT_EQ(0, queue.get(3, &out, &length, 1));
    EXPECT_EQ("second", std::string(out, length));
    EXPECT_EQ(3, queue.get(3, &out, &length, 1));
}

// One writer thread and one reader thread: every record arrives once, in order.
TEST(CMessageQueueTest, WriterAndReaderThreads) {
    CMessageQueue queue;
    std::vector<char> buffer(1024);
    queue.attach(2, buffer.data(), buffer.size());
    const int kRecords = 20000;
    std::thread writer([&] {
        for (int i = 0; i < kRecords;) {
            std::string record = std::to_string(i) + std::string(i % 300, 'z');
            if (queue.put(2, record.data(), record.size()) == 0)
                ++i;
            else
                std::this_thread::yield();
        }
    });
    int next = 0;
    while (next < kRecords) {
        const char* out;
        uint32_t length;
        if (queue.get(2, &out, &length, 0) != 0) {
            std::this_thread::yield();
            continue;
        }
        std::string expected = std::to_string(next) + std::string(next % 300, 'z');
        ASSERT_EQ(expected, std::string(out, length));
        queue.get(2, &out, &length, 1);
        ++next;
    }
    writer.join();
}

}  // namespace
