#ifndef TESTS_ENGINE_ACTIONS_ACTIONPROBE_H
#define TESTS_ENGINE_ACTIONS_ACTIONPROBE_H

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actions/CCAction.h"
#include "cocoa/CCAutoreleasePool.h"

namespace actions_test {

using Log = std::vector<std::string>;

// An action that writes what is done to it into a log: "<name>.step", ".done?",
// ".stop", ".start", ".gone" (destroyed); it finishes after a set number of steps
// and can run a hook inside its step or its stop.
class ActionProbe : public engine::CCAction {
public:
    ActionProbe(Log& log, std::string name, int stepsToFinish = 1)
        : m_log(log), m_name(std::move(name)), m_stepsToFinish(stepsToFinish) {}
    ~ActionProbe() override { m_log.push_back(m_name + ".gone"); }

    static ActionProbe* create(Log& log, const std::string& name, int stepsToFinish = 1) {
        auto* probe = new ActionProbe(log, name, stepsToFinish);
        probe->autorelease();
        return probe;
    }

    void startWithTarget(engine::CCObject* target) override {
        CCAction::startWithTarget(target);
        m_log.push_back(m_name + ".start");
    }
    void step(float dt) override {
        m_steps++;
        m_lastDt = dt;
        m_log.push_back(m_name + ".step");
        if (onStep) {
            onStep();
        }
    }
    bool isDone() override {
        m_log.push_back(m_name + ".done?");
        return m_stepsToFinish > 0 && m_steps >= m_stepsToFinish;
    }
    void stop() override {
        m_log.push_back(m_name + ".stop");
        if (onStop) {
            onStop();
        }
        CCAction::stop();
    }

    int steps() const { return m_steps; }
    float lastDt() const { return m_lastDt; }

    std::function<void()> onStep;
    std::function<void()> onStop;

private:
    Log& m_log;
    std::string m_name;
    int m_stepsToFinish;
    int m_steps = 0;
    float m_lastDt = 0;
};

// Keeps an autorelease pool for the test and drains it at the end.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override { engine::CCPoolManager::sharedPoolManager()->push(); }
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

// Only the entries of the log that start with the given prefix.
inline Log only(const Log& log, const std::string& prefix) {
    Log out;
    for (const auto& line : log) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            out.push_back(line);
        }
    }
    return out;
}

}  // namespace actions_test

#endif
