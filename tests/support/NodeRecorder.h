#ifndef TESTS_ENGINE_BASE_NODES_NODERECORDER_H
#define TESTS_ENGINE_BASE_NODES_NODERECORDER_H

#include <string>
#include <vector>

#include "base_nodes/CCNode.h"

namespace enginetest {

// A node that writes its name and each lifecycle call and draw into a shared log.
class RecordingNode : public engine::CCNode {
public:
    RecordingNode(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}

    static RecordingNode* create(const std::string& name, std::vector<std::string>* log) {
        RecordingNode* node = new RecordingNode(name, log);
        node->init();
        node->autorelease();
        return node;
    }

    // Recorded after the base call: a node's children enter before the node itself.
    void onEnter() override {
        engine::CCNode::onEnter();
        record("enter");
    }
    void onEnterTransitionDidFinish() override {
        record("enterDone");
        engine::CCNode::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        record("exitStart");
        engine::CCNode::onExitTransitionDidStart();
    }
    void onExit() override {
        record("exit");
        engine::CCNode::onExit();
    }
    void cleanup() override {
        record("cleanup");
        engine::CCNode::cleanup();
    }
    void draw() override { record("draw"); }
    void update(float) override { record("update"); }

private:
    void record(const char* what) { m_log->push_back(m_name + ":" + what); }

    std::string m_name;
    std::vector<std::string>* m_log;
};

}  // namespace enginetest

#endif
