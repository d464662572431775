#include "SettingPage.h"

#include "SettingListCell.h"
#include "SettingRows.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCSceneBase.h"
#include "tools/CCTableViewExt.h"

using namespace engine;

namespace {

const char* const kSceneName = "SettingPage";
const char* const kLayout = "ui_ccb/settingpage.ccbi";
const char* const kRowLayout = "ui_ccb/settinglistcell.ccbi";
const char* const kSheet = "ui_setting.plist";
const int kPageTag = 1;
const int kPageZOrder = 10;
const CCSize kCellSize(620.8f, 124.8f);

}  // namespace

CCScene* SettingPage::scene() {
    SettingPage* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    scene->addChild(page, kPageZOrder, kPageTag);
    return scene;
}

SettingPage::SettingPage() : BasePage("SettingPage", kLayout, {}) {}

SettingPage::~SettingPage() { CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet); }

bool SettingPage::onLoaded() {
    m_pTableView = dynamic_cast<CCTableViewExt*>(getRootNode()->getChildByTag(kTableTag));
    if (m_pTableView) {
        m_pTableView->m_pExtDelegate = this;
        m_pTableView->m_tCellSize = kCellSize;
    }
    return true;
}

void SettingPage::onEnter() {
    BasePage::onEnter();
    if (!m_pTableView) return;
    m_pTableView->m_uRowCount = unsigned(settingRows().size());
    m_pTableView->reloadData();
}

CCTableViewItem* SettingPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    SettingListCell* cell = SettingListCell::createWithCCBI(kRowLayout);
    if (cell) cell->setImageLoader(&m_imageLoader);
    return cell;
}
