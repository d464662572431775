#pragma once

#include <string>

#include "cocoa/CCObject.h"

namespace engine {
class CCArray;
class CCString;
}  // namespace engine

// The names of the scenes on the director's stack, bottom first, as the scene manager put them.
class CCSceneManagerChecker : public engine::CCObject {
public:
    enum op_type_e { kPushed = 2, kReplaced = 3 };

    class scene_name_t : public engine::CCObject {
    public:
        static scene_name_t* create(const char* name, op_type_e op);
        ~scene_name_t() override;
        const char* getName() const;
        op_type_e getOp() const { return m_op; }

    private:
        engine::CCString* m_pName = nullptr;
        op_type_e m_op = kPushed;
    };

    static CCSceneManagerChecker* getInstance();

    // Replaces the top entry; the stack is never empty here.
    void onReplaceScene(const char* name);
    void pushScene(const char* name);
    void popScene();
    // Removes entries from the top while more than count remain.
    void popToCount(unsigned count);
    // "" when the stack is empty.
    std::string getTopSceneName() const;
    unsigned count() const;

private:
    CCSceneManagerChecker();
    ~CCSceneManagerChecker() override;

    engine::CCArray* m_pSceneNameStack;
};
