#ifndef EXTENSIONS_GUI_CCEDITBOX_CCEDITBOXIMPLIOS_H
#define EXTENSIONS_GUI_CCEDITBOX_CCEDITBOXIMPLIOS_H

#include <string>

#include "CoreGraphics/CGGeometry.h"
#include "GUI/CCEditBox/CCEditBoxImpl.h"

namespace engine {
class CCLabelTTF;
}

namespace engine {
namespace extension {

class EditBoxImplIOS;

// The edit box on iOS: a native text field over the GL view while editing, engine labels otherwise.
class CCEditBoxImplIOS : public CCEditBoxImpl {
public:
    explicit CCEditBoxImplIOS(CCEditBox* pEditText);
    ~CCEditBoxImplIOS() override;

    bool initWithSize(const CCSize& size) override;
    void setFont(const char* pFontName, int fontSize) override;
    void setFontColor(const ccColor3B& color) override;
    void setPlaceholderFont(const char* pFontName, int fontSize) override;
    void setPlaceholderFontColor(const ccColor3B& color) override;
    void setInputMode(EditBoxInputMode inputMode) override;
    void setInputFlag(EditBoxInputFlag inputFlag) override;
    void setMaxLength(int maxLength) override;
    int getMaxLength() override;
    void setReturnType(KeyboardReturnType returnType) override;
    bool isEditing() override;
    void setText(const char* pText) override;
    const char* getText() override;
    void setPlaceHolder(const char* pText) override;
    void doAnimationWhenKeyboardMove(float duration, float distance) override;
    void openKeyboard() override;
    void closeKeyboard() override;
    void setPosition(const CCPoint& pos) override;
    void setVisible(bool) override {}
    void setContentSize(const CCSize& size) override;
    void setAnchorPoint(const CCPoint& anchorPoint) override;
    void visit() override {}
    void onEnter() override;
    void onEndEditing() override;

    EditBoxImplIOS* systemControl() const { return m_systemControl; }
    CCLabelTTF* textLabel() const { return m_pLabel; }
    CCLabelTTF* placeholderLabel() const { return m_pLabelPlaceHolder; }

private:
    void initInactiveLabels(const CCSize& size);
    void placeInactiveLabels();
    void setInactiveText(const char* pText);
    CCRect boxInWorld() const;
    void adjustTextFieldPosition();
    void placeTextFieldOverBox();
    CGSize fieldSize(const CCSize& size) const;
    float retinaDivisor() const { return m_bInRetinaMode ? 2.0f : 1.0f; }
    // The native field's text margin in design units: the shown text stands where the typed one does.
    float textMargin() const;

    CCLabelTTF* m_pLabel;
    CCLabelTTF* m_pLabelPlaceHolder;
    CCSize m_tContentSize;
    CCPoint m_obPosition;
    CCPoint m_obAnchorPoint;
    EditBoxImplIOS* m_systemControl;
    int m_nMaxTextLength;
    bool m_bInRetinaMode;
    std::string m_textUtf8;
};

}  // namespace extension
}  // namespace engine

#endif
