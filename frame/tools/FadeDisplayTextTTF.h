#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "actions/CCCallFunc.h"
#include "label_nodes/CCLabelTTF.h"

// A label that reveals a text one character at a time at a fixed interval, then calls back.
class FadeDisplayTextTTF : public engine::CCLabelTTF {
public:
    static FadeDisplayTextTTF* create();
    ~FadeDisplayTextTTF() override;

    // Shows nothing, then one more character every interval (on the scheduler, on stage or not);
    // immediately shows the whole text at once.
    void startDisplay(const std::string& text, float interval, engine::CCObject* target, engine::SEL_CallFunc selector,
                      bool immediately);
    void displayNextCharacter(float dt);

private:
    void finished();

    std::string m_text;
    unsigned m_revealed = 0;
    float m_interval = 0.0f;
    engine::SEL_CallFunc m_selector = nullptr;
    engine::CCObject* m_target = nullptr;
    std::vector<std::size_t> m_boundaries;
};
