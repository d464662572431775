#include "CCSceneManagerChecker.h"

#include <cstdlib>
#include <typeinfo>

#include "CCDirector.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCString.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/CCLog.h"

using namespace engine;

namespace {
CCSceneManagerChecker* s_checker = nullptr;
}

CCSceneManagerChecker::scene_name_t* CCSceneManagerChecker::scene_name_t::create(const char* name, op_type_e op) {
    scene_name_t* entry = new scene_name_t();
    entry->m_pName = CCString::create(name ? name : "");
    entry->m_pName->retain();
    entry->m_op = op;
    entry->autorelease();
    return entry;
}

CCSceneManagerChecker::scene_name_t::~scene_name_t() {
    if (m_pName) m_pName->release();
}

const char* CCSceneManagerChecker::scene_name_t::getName() const { return m_pName->getCString(); }

CCSceneManagerChecker* CCSceneManagerChecker::getInstance() {
    if (!s_checker) {
        s_checker = new CCSceneManagerChecker();
        std::atexit([] {
            s_checker->release();
            s_checker = nullptr;
        });
    }
    return s_checker;
}

CCSceneManagerChecker::CCSceneManagerChecker() : m_pSceneNameStack(CCArray::create()) {
    m_pSceneNameStack->retain();
    // The scene that runs already is one the manager never named: its type stands for it.
    if (CCScene* running = CCDirector::sharedDirector()->getRunningScene()) pushScene(typeid(*running).name());
}

CCSceneManagerChecker::~CCSceneManagerChecker() { m_pSceneNameStack->release(); }

void CCSceneManagerChecker::onReplaceScene(const char* name) {
    if (m_pSceneNameStack->count() > 0)
        m_pSceneNameStack->removeLastObject();
    else
        CCLog("m_pSceneNameStack->count() > 0");
    m_pSceneNameStack->addObject(scene_name_t::create(name, kReplaced));
}

void CCSceneManagerChecker::pushScene(const char* name) {
    m_pSceneNameStack->addObject(scene_name_t::create(name, kPushed));
}

void CCSceneManagerChecker::popScene() {
    if (m_pSceneNameStack->count() > 0) m_pSceneNameStack->removeLastObject();
}

void CCSceneManagerChecker::popToCount(unsigned count) {
    while (m_pSceneNameStack->count() > count) m_pSceneNameStack->removeLastObject();
}

std::string CCSceneManagerChecker::getTopSceneName() const {
    if (m_pSceneNameStack->count() == 0) return "";
    return static_cast<scene_name_t*>(m_pSceneNameStack->lastObject())->getName();
}

unsigned CCSceneManagerChecker::count() const { return m_pSceneNameStack->count(); }
