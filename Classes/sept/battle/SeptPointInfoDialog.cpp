#include "SeptPointInfoDialog.h"

#include "CallbackTable.h"
#include "ConfirmDialog.h"
#include "LoadingPage.h"
#include "NotificationHandlers.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "SeptWarSenders.h"
#include "SeptMarkers.h"
#include "SeptPointInfoCell.h"
#include "SeptTexts.h"
#include "SeptWarPointConfig.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCDialogStack.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

namespace {

const int kRequestTimeout = 15;
const CCSize kCellSize(580, 130);
const unsigned kTakenText = 920569;

}  // namespace

SeptPointInfoDialog::~SeptPointInfoDialog() {}

SeptPointInfoDialog::SeptPointInfoDialog()
    : LayoutOwner(
          "SeptPointInfoDialog",
          {{"m_pTableViewExt", &m_pTableViewExt}, {"m_pSpriteTitle", &m_pSpriteTitle}, {"m_pLabelDesc", &m_pLabelDesc}},
          {{"onClickCloseBtn", &SeptPointInfoDialog::onClickCloseBtn}}) {}

void SeptPointInfoDialog::setPointIndex(int city) {
    m_nPointIndex = city;
    const std::string title = getSeptBattleCityTitleImage(city);
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(title.c_str()))
        m_pSpriteTitle->setDisplayFrame(frame);
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    m_pTableViewExt->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority - 1);
    m_pLabelDesc->setString(getSeptPointBaseText(city).c_str());
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    SeptWarSenders::sendGetSeptPointInfo(uint32_t(city));
}

CCTableViewItem* SeptPointInfoDialog::createTableViewItem(CCTableViewExt*, unsigned int) {
    SeptPointInfoCell* cell = SeptPointInfoCell::createWithCCBI(SeptPointInfoCell::layoutFile());
    if (!cell) return nullptr;
    cell->setImageLoader(&m_imageLoader);
    cell->setPointIndex(m_nPointIndex);
    return cell;
}

NotificationHandlers<SeptPointInfoDialog> SeptPointInfoDialog::notifications() {
    return {on<kPointBattlePreviews>(&SeptPointInfoDialog::onPointBattlePreviews),
            on<kEmptyPointTaken>(&SeptPointInfoDialog::onEmptyPointTaken)};
}

void SeptPointInfoDialog::onPointBattlePreviews() {
    const SeptWarPointCfg* row = SeptWarPointConfig::getInstance()->getSeptWarPointCfg(m_nPointIndex);
    if (!row) return;
    m_pTableViewExt->m_uRowCount = unsigned(row->base_number);
    m_pTableViewExt->reloadData();
}

void SeptPointInfoDialog::onEmptyPointTaken(CCInteger* score) {
    const SeptWarPointCfg* row = SeptWarPointConfig::getInstance()->getSeptWarPointCfg(m_nPointIndex);
    std::string notice = QorvLanguage::getInstance()->getText(kTakenText);
    replaceSeptMarker(notice, 1, row ? row->base_name : std::to_string(m_nPointIndex));
    replaceSeptMarker(notice, 2, std::to_string(score ? score->getValue() : 0));
    ConfirmDialog::show(ConfirmDialog::kModeOk, notice.c_str(), nullptr, nullptr, nullptr);
}
