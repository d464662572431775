#include "NoticeInfoTable.h"

#include "TableFile.h"

namespace {

const char* kFile = "zconfig/notice_info.xml";

void replaceFirst(std::string& text, const char* place, const std::string& value) {
    if (value.empty()) return;
    const size_t found = text.find(place);
    if (found != std::string::npos) text.replace(found, 3, value);
}

}  // namespace

NoticeInfoTable* NoticeInfoTable::getInstance() {
    static NoticeInfoTable* instance = new NoticeInfoTable();
    return instance;
}

NoticeInfoTable::NoticeInfoTable() { load(kFile); }

int NoticeInfoTable::load(const std::string& path) {
    return readTableFile(path, {kTableLogNullPath | kTableLogNotFound, kFile}, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new NoticeInfoCfg();
        cfg->id = getNodePropForInt(row, "id");
        cfg->type = getNodePropForInt(row, "type");
        cfg->comment = getNodePropForChar(row, "comment");
        cfg->flag = getNodePropForChar(row, "flag");
        rows_.set(cfg->id, cfg);
    });
}

std::string NoticeInfoTable::formatNotice(int id, const std::string& p1, const std::string& p2,
                                          const std::string& p3) const {
    const NoticeInfoCfg* cfg = rows_.find(id);
    if (!cfg) return "";
    std::string text = cfg->comment;
    replaceFirst(text, "#1#", p1);
    replaceFirst(text, "#2#", p2);
    replaceFirst(text, "#3#", p3);
    return text;
}
