#ifndef TESTS_ENGINE_ACTIONS_ACTIONPROBE_H
#define TESTS_ENGINE_ACTIONS_ACTIONPROBE_H

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actions/CCAction.h"
#include "actions/CCActionInstant.h"
#include "actions/CCActionInterval.h"
#include "base_nodes/CCNode.h"
#include "cocoa/CCAutoreleasePool.h"

namespace actions_test {

using CallLog = std::vector<std::string>;

// An action that writes what is done to it into a log: "<name>.step", ".done?",
// ".stop", ".start", ".gone" (destroyed); it finishes after a set number of steps
// and can run a hook inside its step or its stop.
class ActionProbe : public engine::CCAction {
public:
    ActionProbe(CallLog& log, std::string name, int stepsToFinish = 1)
        : m_log(log), m_name(std::move(name)), m_stepsToFinish(stepsToFinish) {}
    ~ActionProbe() override { m_log.push_back(m_name + ".gone"); }

    static ActionProbe* create(CallLog& log, const std::string& name, int stepsToFinish = 1) {
        auto* probe = new ActionProbe(log, name, stepsToFinish);
        probe->autorelease();
        return probe;
    }

    void startWithTarget(engine::CCNode* target) override {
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
    CallLog& m_log;
    std::string m_name;
    int m_stepsToFinish;
    int m_steps = 0;
    float m_lastDt = 0;
};

// An interval action that logs "<name> start", "<name> <t>" for each update
// (t with two decimals) and "<name> stop". Its reverse is named "<name>'",
// its copy "<name>+".
class TimeProbe : public engine::CCActionInterval {
public:
    TimeProbe(CallLog& log, std::string name, float duration) : m_log(log), m_name(std::move(name)) {
        initWithDuration(duration);
    }

    static TimeProbe* create(CallLog& log, const std::string& name, float duration) {
        auto* probe = new TimeProbe(log, name, duration);
        probe->autorelease();
        return probe;
    }

    engine::CCObject* copyWithZone(engine::CCZone*) override {
        auto* copy = new TimeProbe(m_log, m_name + "+", m_fDuration);
        copy->setTag(getTag());
        return copy;
    }
    void startWithTarget(engine::CCNode* target) override {
        CCActionInterval::startWithTarget(target);
        m_log.push_back(m_name + " start");
    }
    void update(float t) override {
        char text[32];
        snprintf(text, sizeof text, " %.2f", t);
        m_log.push_back(m_name + text);
        m_lastT = t;
    }
    void stop() override {
        m_log.push_back(m_name + " stop");
        CCActionInterval::stop();
    }
    engine::CCActionInterval* reverse() override { return create(m_log, m_name + "'", m_fDuration); }

    float lastT() const { return m_lastT; }

private:
    CallLog& m_log;
    std::string m_name;
    float m_lastT = -1;
};

// An instant action that logs "<name> start", "<name> <t>" and "<name> stop".
class InstantProbe : public engine::CCActionInstant {
public:
    InstantProbe(CallLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}

    static InstantProbe* create(CallLog& log, const std::string& name) {
        auto* probe = new InstantProbe(log, name);
        probe->autorelease();
        return probe;
    }

    void startWithTarget(engine::CCNode* target) override {
        CCActionInstant::startWithTarget(target);
        m_log.push_back(m_name + " start");
    }
    void update(float t) override {
        char text[32];
        snprintf(text, sizeof text, " %.2f", t);
        m_log.push_back(m_name + text);
    }
    void stop() override {
        m_log.push_back(m_name + " stop");
        CCActionInstant::stop();
    }

private:
    CallLog& m_log;
    std::string m_name;
};

// Keeps an autorelease pool for the test and drains it at the end.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override { engine::CCPoolManager::sharedPoolManager()->push(); }
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

// Steps an action once per frame time, the way the action manager does: the first
// step is the frame of the start.
template <class Action>
void run(Action* action, engine::CCNode* target, std::initializer_list<float> frames) {
    action->startWithTarget(target);
    for (float dt : frames) {
        action->step(dt);
    }
}

// Only the entries of the log that start with the given prefix.
inline CallLog only(const CallLog& log, const std::string& prefix) {
    CallLog out;
    for (const auto& line : log) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            out.push_back(line);
        }
    }
    return out;
}

}  // namespace actions_test

#endif
