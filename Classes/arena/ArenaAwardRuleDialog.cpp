#include "ArenaAwardRuleDialog.h"

#include "AreanAwardConfigTable.h"
#include "ArenaAwardRuleItemCell.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCTableViewExt.h"

using namespace engine;

namespace {

const CCSize kCellSize(576, 118);

}  // namespace

ArenaAwardRuleDialog::ArenaAwardRuleDialog() : LayoutOwner("ArenaAwardRuleDialog", {{"scrollview", &m_pScrollView}}) {}

ArenaAwardRuleDialog* ArenaAwardRuleDialog::showRules() {
    ArenaAwardRuleDialog* dialog = createWithCCBI(layoutFile());
    if (!dialog) return nullptr;
    dialog->fillList();
    dialog->setOpenActionEnabled(true);
    dialog->show();
    return dialog;
}

ArenaAwardRuleDialog::~ArenaAwardRuleDialog() { CCCustomUtils::sharedCustomUtils()->scheduleUnloadTrackedPlists(); }

void ArenaAwardRuleDialog::fillList() {
    CCTableViewExt* table = m_pScrollView;
    table->m_pExtDelegate = this;
    table->m_uRowCount = unsigned(qorv::AreanAwardConfigTable::getInstance()->getArenaAwardCfgCount());
    table->m_tCellSize = kCellSize;
    table->reloadData();
    table->setTouchPriority(getTouchPriority());
}

CCTableViewItem* ArenaAwardRuleDialog::createTableViewItem(CCTableViewExt*, unsigned int) {
    ArenaAwardRuleItemCell* cell = ArenaAwardRuleItemCell::createWithCCBI(cellLayoutFile());
    if (cell) cell->setImageLoader(&m_imageLoader);
    return cell;
}
