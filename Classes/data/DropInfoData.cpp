#include "DropInfoData.h"

#include "CoreTableRecords.h"
#include "TableFile.h"

DropInfoData::DropData* DropInfoData::DropData::create() { return createTableRow<DropData>(); }

DropInfoData* DropInfoData::getInstance() {
    static DropInfoData* instance = new DropInfoData();
    return instance;
}

DropInfoData::DropInfoData() : loaded_(false), drops_(nullptr) {}

DropInfoData::~DropInfoData() { CC_SAFE_RELEASE(drops_); }

void DropInfoData::load(bool force) {
    if (!drops_) {
        drops_ = engine::CCDictionary::create();
        drops_->retain();
    }
    if (loaded_ && !force) return;
    const int read = readTableFile("zconfig/drop_info.xml", kTableSilent, [this](tinyxml2::XMLElement* row) {
        DropData* drop = DropData::create();
        drop->name = getNodePropForChar(row, "name");
        drop->icon = getNodePropForChar(row, "icon");
        drop->type_1 = getNodePropForInt(row, "type_1");
        drop->value_1 = getNodePropForInt(row, "value_1");
        drops_->setObject(drop, getNodePropForInt(row, "id"));
    });
    if (read) loaded_ = true;
}

DropInfoData::DropData* DropInfoData::getDropData(int id) const {
    return drops_ ? dynamic_cast<DropData*>(drops_->objectForKey(id)) : nullptr;
}
