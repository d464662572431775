#include "GUI/CCEditBox/CCEditBoxImplIOS.h"

#include "GUI/CCEditBox/EditBoxImplIOS.h"
#include "UIKit/UIFont.h"
#include "UIKit/UITextField.h"
#include "cocoa/CCAffineTransform.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/ios/CCEGLView.h"
#include "platform/ios/EAGLView.h"

namespace engine {
namespace extension {

namespace {

const int kLabelZOrder = 9999;
const ccColor3B kPlaceholderGrey = {166, 166, 166};

CCEGLView* glView() { return CCEGLView::sharedOpenGLView(); }

CCLabelTTF* inactiveLabel(const ccColor3B& colour) {
    CCLabelTTF* label = CCLabelTTF::create("", "", 0);
    label->setAnchorPoint(CCPoint(0, 0.5f));
    label->setColor(colour);
    return label;
}

}  // namespace

CCEditBoxImpl* __createSystemEditBox(CCEditBox* pEditBox) { return new CCEditBoxImplIOS(pEditBox); }

CCEditBoxImplIOS::CCEditBoxImplIOS(CCEditBox* pEditText)
    : CCEditBoxImpl(pEditText),
      m_pLabel(nullptr),
      m_pLabelPlaceHolder(nullptr),
      m_obAnchorPoint(0.5f, 0.5f),
      m_systemControl(nullptr),
      m_nMaxTextLength(-1),
      m_bInRetinaMode(EAGLView::sharedEGLView()->contentScaleFactor() == 2.0) {}

CCEditBoxImplIOS::~CCEditBoxImplIOS() { delete m_systemControl; }

CGSize CCEditBoxImplIOS::fieldSize(const CCSize& size) const {
    return CGSizeMake(size.width * glView()->getScaleX() / retinaDivisor(),
                      size.height * glView()->getScaleY() / retinaDivisor());
}

bool CCEditBoxImplIOS::initWithSize(const CCSize& size) {
    const CGSize frameSize = fieldSize(size);
    m_systemControl = new EditBoxImplIOS(CGRectMake(0, 0, frameSize.width, frameSize.height), this);
    initInactiveLabels(size);
    setContentSize(size);
    return true;
}

void CCEditBoxImplIOS::initInactiveLabels(const CCSize& size) {
    const std::string fontName = m_systemControl->textField()->font()->fontName();

    m_pLabel = inactiveLabel(ccColor3B{255, 255, 255});
    m_pLabel->setVisible(false);
    m_pEditBox->addChild(m_pLabel, kLabelZOrder);

    m_pLabelPlaceHolder = inactiveLabel(kPlaceholderGrey);
    m_pEditBox->addChild(m_pLabelPlaceHolder, kLabelZOrder);

    const int fontSize = static_cast<int>(size.height * 2 / 3);
    setFont(fontName.c_str(), fontSize);
    setPlaceholderFont(fontName.c_str(), fontSize);
}

void CCEditBoxImplIOS::setFont(const char* pFontName, int fontSize) {
    const float scaledSize = glView()->getScaleX() * fontSize / retinaDivisor();
    std::shared_ptr<UIFont> font;
    if (pFontName[0] != '\0') {
        font = UIFont::fontWithName(pFontName, scaledSize);
    }
    if (!font) {
        font = UIFont::systemFontOfSize(scaledSize);
    }
    if (font) {
        m_systemControl->textField()->setFont(font);
    }
    for (CCLabelTTF* label : {m_pLabel, m_pLabelPlaceHolder}) {
        label->setFontName(pFontName);
        label->setFontSize(static_cast<float>(fontSize));
    }
}

void CCEditBoxImplIOS::setFontColor(const ccColor3B& color) {
    m_systemControl->textField()->setTextColor(UIColorRGBA{color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1});
    m_pLabel->setColor(color);
}

void CCEditBoxImplIOS::setPlaceholderFont(const char*, int) {}

void CCEditBoxImplIOS::setPlaceholderFontColor(const ccColor3B& color) { m_pLabelPlaceHolder->setColor(color); }

void CCEditBoxImplIOS::setInputMode(EditBoxInputMode inputMode) {
    UIKeyboardType type = UIKeyboardTypeDefault;
    switch (inputMode) {
        case kEditBoxInputModeEmailAddr:
            type = UIKeyboardTypeEmailAddress;
            break;
        case kEditBoxInputModeNumeric:
            type = UIKeyboardTypeNumbersAndPunctuation;
            break;
        case kEditBoxInputModePhoneNumber:
            type = UIKeyboardTypePhonePad;
            break;
        case kEditBoxInputModeUrl:
            type = UIKeyboardTypeURL;
            break;
        case kEditBoxInputModeDecimal:
            type = UIKeyboardTypeDecimalPad;
            break;
        default:
            break;
    }
    // Any text, line breaks included, is typed in a field of several lines.
    m_systemControl->setMultiline(inputMode == kEditBoxInputModeAny);
    m_systemControl->textField()->setKeyboardType(type);
    placeInactiveLabels();
}

void CCEditBoxImplIOS::setInputFlag(EditBoxInputFlag inputFlag) {
    UITextField* field = m_systemControl->textField();
    switch (inputFlag) {
        case kEditBoxInputFlagPassword:
            field->setSecureTextEntry(true);
            break;
        case kEditBoxInputFlagSensitive:
            field->setAutocorrectionType(UITextAutocorrectionTypeNo);
            break;
        case kEditBoxInputFlagInitialCapsWord:
            field->setAutocapitalizationType(UITextAutocapitalizationTypeWords);
            break;
        case kEditBoxInputFlagInitialCapsSentence:
            field->setAutocapitalizationType(UITextAutocapitalizationTypeSentences);
            break;
        case kEditBoxInputFlagInitialCapsAllCharacters:
            field->setAutocapitalizationType(UITextAutocapitalizationTypeAllCharacters);
            break;
        default:
            break;
    }
}

void CCEditBoxImplIOS::setMaxLength(int maxLength) { m_nMaxTextLength = maxLength; }

int CCEditBoxImplIOS::getMaxLength() { return m_nMaxTextLength; }

void CCEditBoxImplIOS::setReturnType(KeyboardReturnType returnType) {
    UIReturnKeyType key = UIReturnKeyDefault;
    switch (returnType) {
        case kKeyboardReturnTypeDone:
            key = UIReturnKeyDone;
            break;
        case kKeyboardReturnTypeSend:
            key = UIReturnKeySend;
            break;
        case kKeyboardReturnTypeSearch:
            key = UIReturnKeySearch;
            break;
        case kKeyboardReturnTypeGo:
            key = UIReturnKeyGo;
            break;
        default:
            break;
    }
    m_systemControl->textField()->setReturnKeyType(key);
}

bool CCEditBoxImplIOS::isEditing() { return m_systemControl->isEditState(); }

void CCEditBoxImplIOS::setInactiveText(const char* pText) {
    if (m_systemControl->textField()->isSecureTextEntry()) {
        std::string bullets;
        for (const char* p = pText; *p; ++p) {
            bullets += "\u25CF";
        }
        m_pLabel->setString(bullets.c_str());
    } else {
        m_pLabel->setString(getText());
    }
    // Clip on the right what does not fit in the box; lines of a box of several keep to it.
    if (m_systemControl->isMultiline()) return;
    const float maxWidth = m_pEditBox->getContentSize().width - 2 * textMargin();
    CCRect clippedRect = m_pLabel->getTextureRect();
    if (clippedRect.size.width > maxWidth) {
        clippedRect.size.width = maxWidth;
        m_pLabel->setTextureRect(clippedRect);
    }
}

void CCEditBoxImplIOS::setText(const char* pText) {
    m_systemControl->textField()->setText(pText);
    if (m_systemControl->textField()->isHidden()) {
        setInactiveText(pText);
        const bool empty = pText[0] == '\0';
        m_pLabel->setVisible(!empty);
        m_pLabelPlaceHolder->setVisible(empty);
    }
}

const char* CCEditBoxImplIOS::getText() {
    m_textUtf8 = m_systemControl->textField()->text();
    return m_textUtf8.c_str();
}

void CCEditBoxImplIOS::setPlaceHolder(const char* pText) {
    m_systemControl->textField()->setPlaceholder(pText);
    m_pLabelPlaceHolder->setString(pText);
}

void CCEditBoxImplIOS::doAnimationWhenKeyboardMove(float duration, float distance) {
    if (m_systemControl->isEditState() || distance < 0.0f) {
        m_systemControl->doAnimationWhenKeyboardMoveWithDuration(duration, distance);
    }
}

void CCEditBoxImplIOS::openKeyboard() {
    m_pLabel->setVisible(false);
    m_pLabelPlaceHolder->setVisible(false);
    m_systemControl->textField()->setHidden(false);
    placeTextFieldOverBox();
    m_systemControl->openKeyboard();
}

void CCEditBoxImplIOS::closeKeyboard() { m_systemControl->closeKeyboard(); }

void CCEditBoxImplIOS::setPosition(const CCPoint& pos) {
    m_obPosition = pos;
    adjustTextFieldPosition();
}

void CCEditBoxImplIOS::setAnchorPoint(const CCPoint& anchorPoint) {
    m_obAnchorPoint = anchorPoint;
    setPosition(m_obPosition);
}

void CCEditBoxImplIOS::setContentSize(const CCSize& size) {
    m_tContentSize = size;
    placeInactiveLabels();
    m_systemControl->setContentSize(fieldSize(size));
}

float CCEditBoxImplIOS::textMargin() const {
    return static_cast<float>(UITextField::kTextMargin) * retinaDivisor() / glView()->getScaleX();
}

// One line at the middle of the box, or the lines of a box of several from its top.
void CCEditBoxImplIOS::placeInactiveLabels() {
    const bool multiline = m_systemControl->isMultiline();
    const CCSize& size = m_tContentSize;
    const float margin = textMargin();
    for (CCLabelTTF* label : {m_pLabel, m_pLabelPlaceHolder}) {
        label->setAnchorPoint(multiline ? CCPoint(0, 1) : CCPoint(0, 0.5f));
        label->setPosition(multiline ? CCPoint(margin, size.height - 5) : CCPoint(margin, size.height * 0.5f));
        label->setDimensions(multiline ? CCSize(size.width - 2 * margin, size.height - 10) : CCSize(0, 0));
        label->setHorizontalAlignment(kCCTextAlignmentLeft);
        label->setVerticalAlignment(kCCVerticalTextAlignmentTop);
    }
}

// The edit box's box on screen in design points: its content rectangle through its node-to-world
// transform, so that its anchor point and the positions and scales of its ancestors all count.
CCRect CCEditBoxImplIOS::boxInWorld() const {
    const CCSize contentSize = m_pEditBox->getContentSize();
    return CCRectApplyAffineTransform(CCRect(0, 0, contentSize.width, contentSize.height),
                                      m_pEditBox->nodeToWorldTransform());
}

void CCEditBoxImplIOS::adjustTextFieldPosition() {
    const CCRect rect = boxInWorld();
    const CCRect& viewPort = glView()->getViewPortRect();
    const float x = rect.origin.x * glView()->getScaleX() + viewPort.origin.x;
    const float y = (rect.origin.y + rect.size.height) * glView()->getScaleY() + viewPort.origin.y;
    const float height = static_cast<float>(EAGLView::sharedEGLView()->getHeight());
    m_systemControl->setPosition(CGPointMake(x / retinaDivisor(), (height - y) / retinaDivisor()));
}

// The box may have moved or been scaled with its page since it was placed (a dialog that pops up
// grows from nothing): the field takes the box's place on screen when it opens.
void CCEditBoxImplIOS::placeTextFieldOverBox() {
    adjustTextFieldPosition();
    m_systemControl->setContentSize(fieldSize(boxInWorld().size));
}

void CCEditBoxImplIOS::onEnter() {
    adjustTextFieldPosition();
    const char* pText = getText();
    if (pText[0] != '\0') {
        setInactiveText(pText);
    }
}

void CCEditBoxImplIOS::onEndEditing() {
    m_systemControl->textField()->setHidden(true);
    const char* pText = getText();
    const bool empty = pText[0] == '\0';
    m_pLabel->setVisible(!empty);
    m_pLabelPlaceHolder->setVisible(empty);
    if (!empty) {
        setInactiveText(pText);
    }
}

}  // namespace extension
}  // namespace engine
