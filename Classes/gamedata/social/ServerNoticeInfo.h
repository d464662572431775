#pragma once

#include <deque>
#include <string>

#include "base_nodes/CCNode.h"

namespace engine {
class CCHtmlTTF;
}

// The banner of the notices the game server pushes: over whatever scene runs, at four fifths of
// its height, each notice scrolls once from right to left, and the banner goes when none is left.
// Whatever the server sends, the banner holds a bounded text and a bounded queue: a notice keeps
// its first kMaxNoticeBytes (whole characters), and past kMaxWaiting waiting notices the one that
// arrived first goes.
class ServerNoticeInfo : public engine::CCNode {
public:
    static const int kClipTag = 1;
    static const int kBackingTag = 1;
    static const int kLabelTag = 2;
    static const int kSceneTag = 79901;
    static const int kSceneZOrder = 300;
    static constexpr size_t kMaxNoticeBytes = 512;
    static constexpr size_t kMaxWaiting = 16;

    // Null when the banner cannot be made.
    static ServerNoticeInfo* getInstance();
    static void destroyInstance();
    static ServerNoticeInfo* create();
    ~ServerNoticeInfo() override;

    bool init() override;
    void onExit() override;

    void pushBack(const std::string& text) { add(text, false); }
    void pushFront(const std::string& text) { add(text, true); }
    // Starts the next notice; false only when nothing shows and nothing waits.
    bool showNext();
    void attachToRunningScene();
    void updateScroll(float dt);

    bool isShowing() const { return m_bShowing; }
    size_t getWaitingCount() const { return m_waiting.size(); }
    engine::CCHtmlTTF* getLabel() const;

private:
    ServerNoticeInfo() = default;
    // A waiting notice and its place in the order of arrival.
    struct Waiting {
        unsigned long arrival;
        std::string text;
    };

    void add(const std::string& text, bool atHead);
    void onSceneEnterTransitionDidFinish(engine::CCObject* sender);

    std::deque<Waiting> m_waiting;
    unsigned long m_arrivals = 0;
    bool m_bShowing = false;
};
