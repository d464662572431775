#pragma once

#include <string>

#include "CCBReader/CCNodeLoaderListener.h"
#include "GUI/CCEditBox/CCEditBox.h"

// An edit box that scene files place with the button editor: the button's normal title becomes the
// placeholder (a language text by id when written "@TextId:[id]"), its title font the text font.
// The placeholder comes back whenever the text is emptied.
class CCEditBoxExt : public engine::extension::CCEditBox,
                     public engine::extension::CCEditBoxDelegate,
                     public engine::extension::CCNodeLoaderListener {
public:
    static CCEditBoxExt* create();

    void setTitleLabelForState(engine::CCNode* label, engine::extension::CCControlState state) override;
    void setBackgroundSpriteForState(engine::extension::CCScale9Sprite* sprite,
                                     engine::extension::CCControlState state) override;
    void editBoxTextChanged(engine::extension::CCEditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::extension::CCEditBox*) override {}
    void onNodeLoaded(engine::CCNode* node, engine::extension::CCNodeLoader* loader) override;

    void setPlaceHolder(const char* text);
    // The game clears a field with "" after sending it; the stored placeholder stays.
    void setTextAndPlaceHolder(const char* text);
    // The placeholder of a scene-file title.
    void setPlaceHolderFromTitle(const char* title);
    const std::string& getStoredPlaceHolder() const { return m_placeholder; }

private:
    std::string m_placeholder;
};
