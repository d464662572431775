#pragma once

#include <string>

#include "CCBReader/CCControlButtonLoader.h"

// Scene-file class "CCEditBoxExt": a control button's properties read as an edit box's. One loader
// serves a whole read, so a font name or size carries over to the following boxes of the file.
class CCEditBoxExtLoader : public engine::extension::CCControlButtonLoader {
public:
    CCB_LOADER_FACTORY(CCEditBoxExtLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode* parent, engine::extension::CCBReader* reader) override;
    void onHandlePropTypeString(engine::CCNode* node, engine::CCNode* parent, const char* name, const char* value,
                                engine::extension::CCBReader* reader) override;
    void onHandlePropTypeFontTTF(engine::CCNode* node, engine::CCNode* parent, const char* name, const char* value,
                                 engine::extension::CCBReader* reader) override;
    void onHandlePropTypeFloatScale(engine::CCNode* node, engine::CCNode* parent, const char* name, float value,
                                    engine::extension::CCBReader* reader) override;
    void onHandlePropTypeColor3(engine::CCNode* node, engine::CCNode* parent, const char* name, engine::ccColor3B value,
                                engine::extension::CCBReader* reader) override;

private:
    void applyFont(engine::CCNode* node);

    std::string m_fontName;
    float m_fontSize = 24.0f;
};
