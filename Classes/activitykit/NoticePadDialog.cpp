#include "NoticePadDialog.h"

#include "GameServices.h"
#include "NotificationHandlers.h"
#include "IGuideSteps.h"
#include "NoticePadImageInfo.h"
#include "NoticePadItemCell.h"
#include "NoticePadItemCellLoader.h"
#include "NoticePadModel.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "SevenDayAwardDialog.h"
#include "SevenGiftDataManager.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCBOwner.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCHtmlTTF.h"
#include "tools/CCSlideShowNode.h"
#include "utilities/FilePath.h"

#include <unistd.h>

#include <cstdlib>

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kLayout = "ui_ccb/notice_pad.ccbi";
const char* const kCellLayout = "ui_ccb/notice_pad_cell.ccbi";
const char* const kSheet = "ui_notice_pad.plist";
const float kCellGap = 5;
const float kSlidePeriod = 5;
const int kActivityGuide = 11;
const int kSecondActivityGuide = 13;

bool guideFinished() {
    IGuideSteps* guide = GameServices::guide();
    return guide && guide->isFinished();
}

}  // namespace

NoticePadDialog* NoticePadDialog::showNoticePad() {
    NoticePadDialog* dialog = createWithCCBI(kLayout);
    return dialog && dialog->setupContent() ? dialog : nullptr;
}

NoticePadDialog::NoticePadDialog()
    : LayoutOwner(
          "NoticePadDialog",
          {PageMember::optional("m_pContentView", &m_pContentView), PageMember::optional("m_pAdNode", &m_pAdNode)}, {}),
      m_pPages(CCArray::create()),
      m_pPageByPath(CCDictionary::create()) {
    m_pPages->retain();
    m_pPageByPath->retain();
    setOpenActionEnabled(true);
}

NoticePadDialog::~NoticePadDialog() {
    m_pPages->release();
    m_pPageByPath->release();
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

bool NoticePadDialog::setupContent() {
    if (!buildNoticeList()) return false;
    show();
    CCBOwner* owner = getCCBOwner();
    owner->setMenuItemTarget("m_pCloseBtn", this, menu_selector(NoticePadDialog::closeNoticePad));
    owner->setMenuItemTarget("m_pEnterGameBtn", this, menu_selector(NoticePadDialog::closeNoticePad));
    if (CCScrollView* view = m_pContentView) view->setTouchPriority(getTouchPriority());
    setupAdPages();
    NoticePadModel::getInstance()->shown = true;
    return true;
}

CCNode* NoticePadDialog::getNoticeContainer() {
    CCScrollView* view = m_pContentView;
    return view ? view->getContainer() : nullptr;
}

bool NoticePadDialog::buildNoticeList() {
    CCScrollView* view = m_pContentView;
    if (!view) return false;
    NoticePadModel* model = NoticePadModel::getInstance();
    CCArray* cells = CCArray::create();
    for (unsigned i = 0; i < model->getNoticeInfoCount(); ++i) {
        NoticePadItemCell* cell = dynamic_cast<NoticePadItemCell*>(
            createNodeFromCCBI(kCellLayout, this, nullptr, "NoticePadItemCell", NoticePadItemCellLoader::loader()));
        if (!cell) continue;
        cell->setTouchPriority(getTouchPriority());
        cell->setNoticeIndex(i);
        if (cell->getComment()) cell->getComment()->setDelegate(this);
        cells->addObject(cell);
    }
    CCNode* container = CCNode::create();
    float y = 0;
    for (int i = int(cells->count()) - 1; i >= 0; --i) {
        CCNode* cell = static_cast<CCNode*>(cells->objectAtIndex(unsigned(i)));
        y += kCellGap;
        cell->setPosition(CCPoint(0, y));
        container->addChild(cell);
        y += cell->getContentSize().height + kCellGap;
    }
    container->setContentSize(CCSize(view->getViewSize().width, y));
    CCNode* old = view->getContainer();
    const CCPoint offset =
        old && old->getChildrenCount() > 0 ? view->getContentOffset() : CCPoint(0, view->getViewSize().height - y);
    view->setContainer(container);
    view->setContentOffset(offset, false);
    return true;
}

void NoticePadDialog::setupAdPages() {
    CCSlideShowNode* slides = m_pAdNode;
    if (!slides) return;
    m_pPages->removeAllObjects();
    m_nLoadedPictures = 0;
    NoticePadModel* model = NoticePadModel::getInstance();
    for (unsigned i = 0; i < model->getImageInfoCount(); ++i) {
        CCSprite* page = CCSprite::create();
        page->setContentSize(slides->getContentSize());
        m_pPages->addObject(page);
        const std::string& path = model->getImageInfo(i)->localPath;
        if (path.empty()) continue;
        if (isFileAccessible(path.c_str(), F_OK)) loadPage(i, path);
        m_pPageByPath->setObject(CCInteger::create(int(i)), path);
    }
    slides->setDirection(0);
    slides->setTouchPriority(getTouchPriority());
    slides->setTouchEnabled(true);
    slides->setPages(m_pPages);
}

void NoticePadDialog::loadPage(unsigned index, const std::string& path) {
    m_imageLoader.loadImage(path, static_cast<CCSprite*>(m_pPages->objectAtIndex(index)), false, this,
                            static_cast<CCAsynImageLoader::SEL_ImageLoaded>(&NoticePadDialog::onAdImageLoaded));
}

void NoticePadDialog::onAdImageLoaded(const char*, CCObject*) {
    CCSlideShowNode* slides = m_pAdNode;
    if (!slides) return;
    ++m_nLoadedPictures;
    slides->setPages(m_pPages);
    if (m_nLoadedPictures == NoticePadModel::getInstance()->getImageInfoCount()) slides->startAutoPlay(kSlidePeriod);
}

void NoticePadDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
}

void NoticePadDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

NotificationHandlers<NoticePadDialog> NoticePadDialog::notifications() {
    return {on<kPictureDownloaded>(&NoticePadDialog::onPictureDownloaded)};
}

void NoticePadDialog::onPictureDownloaded(engine::CCInteger* first, engine::CCString* second) {
    CCInteger* status = first;
    CCString* path = second;
    if (!status || status->getValue() != 0 || !path) return;
    CCInteger* index = dynamic_cast<CCInteger*>(m_pPageByPath->objectForKey(path->getCString()));
    if (index && index->getValue() >= 0 && unsigned(index->getValue()) < m_pPages->count())
        loadPage(unsigned(index->getValue()), path->getCString());
}

void NoticePadDialog::onHtmlEvent(int eventType, CCObject* data) { onHtmlLinkClicked(eventType, data); }

void NoticePadDialog::onHtmlLinkClicked(int eventType, CCObject* data) {
    CCString* link = dynamic_cast<CCString*>(data);
    if (eventType == kLinkClicked && link) followLink(link->getCString());
}

void NoticePadDialog::followLink(const std::string& link) {
    if (link.compare(0, 5, "http:") == 0) return;
    const size_t colon = link.find(':');
    if (colon == std::string::npos) return;
    const std::string kind = link.substr(0, colon);
    if (kind == "2") return Notification::post<kOpenSalesPage>();
    if (kind != "1") return;
    const int activity = std::atoi(link.c_str() + colon + 1);
    if (guideFinished()) {
        if (activity == 0 || activity == 4)
            Notification::post<kStartWeakGuide>(nullptr, CCInteger::create(kActivityGuide));
        if (activity == 2) Notification::post<kStartWeakGuide>(nullptr, CCInteger::create(kSecondActivityGuide));
    }
    Notification::post<kOpenActivityPage>(nullptr, activity < 1 ? nullptr : CCInteger::create(activity));
}

// Closing the pad leads on to the seven-day gifts while one of them waits to be received.
void NoticePadDialog::closeNoticePad(CCObject*) {
    close();
    const SevenGiftDataManager* gifts = SevenGiftDataManager::getInstance();
    if (gifts->isAllFinished() || gifts->getFirstReceivableId() == 0) return;
    SevenDayAwardDialog::open();
}
