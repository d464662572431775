#include "SeptChangeNotifyDialog.h"

#include "CallbackTable.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "SeptSenders.h"
#include "SeptDataManager.h"
#include "SeptEditBox.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCLabelTTFLoaderExt.h"
#include "tools/CharacterBoundaries.h"
#include "tools/TextArea.h"

using namespace engine;
using namespace engine::extension;

namespace {

const unsigned kEmptyNoticeText = 28004;
const unsigned kNoticeTooLongText = 28005;
const int kRequestTimeout = 15;
const char* kBoxBackground = "scale9sprite_info_bg.png";

}  // namespace

SeptChangeNotifyDialog::~SeptChangeNotifyDialog() {
    if (m_pEditBox) m_pEditBox->setDelegate(nullptr);
}

SeptChangeNotifyDialog::SeptChangeNotifyDialog()
    : LayoutOwner(
          "SeptChangeNotifyDialog",
          {{"m_pLabelText", &m_pLabelText}, {"m_pInputNode", &m_pInputNode}, {"m_pEditBoxNode", &m_pEditBoxNode}},
          {{"onClickConfirmBtn", &SeptChangeNotifyDialog::onClickConfirmBtn},
           {"onClickCloseBtn", &SeptChangeNotifyDialog::onClickCloseBtn}}) {}

bool SeptChangeNotifyDialog::initNotice() {
    createTextArea();
    createEditBox();
    if (const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo()) {
        m_pTextArea->setString(sept->getNotify());
        if (m_pEditBox) {
            m_pEditBox->setText("");
            m_pEditBox->setPlaceHolder("");
        }
    }
    return true;
}

void SeptChangeNotifyDialog::createTextArea() {
    m_pTextArea = TextArea::create();
    m_pTextArea->setTouchEnabled(false);
    m_pInputNode->addChild(m_pTextArea);
    m_pTextArea->setString(m_pLabelText->getString());
    m_pTextArea->setTextStyle(m_pLabelText->getFontName(), int(m_pLabelText->getFontSize()), m_pLabelText->getColor(),
                              m_pInputNode->getContentSize());
    m_pLabelText->setVisible(false);
}

void SeptChangeNotifyDialog::createEditBox() {
    m_pEditBox = createSeptEditBox(m_pEditBoxNode, m_pLabelText, kBoxBackground,
                                   CCLabelTTFLoaderExt::getDefaultFontName(), this);
    if (m_pEditBox) m_pEditBox->setMaxLength(kMaxNoticeCharacters);
}

void SeptChangeNotifyDialog::editBoxEditingDidBegin(CCEditBox* editBox) {
    editBox->setText(m_pTextArea->getString().c_str());
    m_pTextArea->setString("");
}

void SeptChangeNotifyDialog::editBoxEditingDidEnd(CCEditBox* editBox) {
    m_pTextArea->setString(editBox->getText());
    editBox->setText("");
    editBox->setPlaceHolder("");
}

unsigned SeptChangeNotifyDialog::noticeRefusal(const std::string& notice) {
    if (notice.empty()) return kEmptyNoticeText;
    if (characterBoundaries(notice).size() - 1 > size_t(kMaxNoticeCharacters)) return kNoticeTooLongText;
    return 0;
}

void SeptChangeNotifyDialog::onClickConfirmBtn(CCObject*) {
    const std::string notice = m_pTextArea->getString();
    if (const unsigned refusal = noticeRefusal(notice)) {
        showMessageTips(QorvLanguage::getInstance()->getText(refusal).c_str());
        return;
    }
    SeptSenders::sendSetNotify(notice.c_str());
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    close();
}
