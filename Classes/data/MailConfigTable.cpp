#include "MailConfigTable.h"

#include "TableFile.h"

namespace qorv {

namespace {

MailConfigTable* g_mailConfigTable = nullptr;

}  // namespace

MailConfigTable* MailConfigTable::getInstance() {
    if (!g_mailConfigTable) g_mailConfigTable = new MailConfigTable();
    return g_mailConfigTable;
}

void MailConfigTable::purgeInstance() {
    delete g_mailConfigTable;
    g_mailConfigTable = nullptr;
}

MailConfigTable::MailConfigTable() { load("zconfig/mail_info.xml"); }

int MailConfigTable::load(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new MailCfg();
        cfg->id = getNodePropForInt(row, "id");
        cfg->title = getNodePropForChar(row, "title");
        cfg->type = getNodePropForInt(row, "type");
        cfg->comment = getNodePropForChar(row, "comment");
        cfg->tag = getNodePropForInt(row, "tag");
        rows_.set(cfg->id, cfg);
    });
}

}  // namespace qorv
