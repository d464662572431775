#include "LayoutSchema.h"

#include "CCBReader/CCNodeLoader.h"

using namespace engine::extension;

namespace {

const char* const kTypeNames[] = {
    "Position",   "Size",      "Point",     "PointLock",   "ScaleLock",      "Degrees",    "Integer",
    "Float",      "FloatVar",  "Check",     "SpriteFrame", "Texture",        "Byte",       "Color3",
    "Color4FVar", "Flip",      "BlendFunc", "FntFile",     "Text",           "FontTTF",    "IntegerLabeled",
    "Block",      "Animation", "CCBFile",   "String",      "BlockCCControl", "FloatScale", "FloatXY",
};

// The three control-state forms of a control-button property ("title|1" ...).
std::vector<std::pair<std::string, int>> perState(const std::string& name, int type) {
    return {{name + "|1", type}, {name + "|2", type}, {name + "|3", type}};
}

std::vector<std::pair<std::string, int>> joined(std::vector<std::vector<std::pair<std::string, int>>> parts) {
    std::vector<std::pair<std::string, int>> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const int kFloatVar = kCCBPropTypeFloatVar;

std::vector<LayoutClass> standardClasses() {
    return {
        {"CCNode",
         "",
         {{"position", kCCBPropTypePosition},
          {"contentSize", kCCBPropTypeSize},
          {"anchorPoint", kCCBPropTypePoint},
          {"scale", kCCBPropTypeScaleLock},
          {"rotation", kCCBPropTypeDegrees},
          {"rotationX", kCCBPropTypeDegrees},
          {"rotationY", kCCBPropTypeDegrees},
          {"skew", kCCBPropTypeFloatXY},
          {"tag", kCCBPropTypeInteger},
          {"visible", kCCBPropTypeCheck},
          {"ignoreAnchorPointForPosition", kCCBPropTypeCheck}}},
        {"CCLayer",
         "CCNode",
         {{"isTouchEnabled", kCCBPropTypeCheck},
          {"isAccelerometerEnabled", kCCBPropTypeCheck},
          {"isMouseEnabled", kCCBPropTypeCheck},
          {"isKeyboardEnabled", kCCBPropTypeCheck}}},
        {"CCLayerColor",
         "CCLayer",
         {{"color", kCCBPropTypeColor3}, {"opacity", kCCBPropTypeByte}, {"blendFunc", kCCBPropTypeBlendFunc}}},
        {"CCLayerGradient",
         "CCLayer",
         {{"startColor", kCCBPropTypeColor3},
          {"endColor", kCCBPropTypeColor3},
          {"startOpacity", kCCBPropTypeByte},
          {"endOpacity", kCCBPropTypeByte},
          {"vector", kCCBPropTypePoint},
          {"blendFunc", kCCBPropTypeBlendFunc}}},
        {"CCMenu", "CCLayer", {}},
        {"CCSprite",
         "CCNode",
         {{"displayFrame", kCCBPropTypeSpriteFrame},
          {"flip", kCCBPropTypeFlip},
          {"color", kCCBPropTypeColor3},
          {"opacity", kCCBPropTypeByte},
          {"blendFunc", kCCBPropTypeBlendFunc}}},
        {"CCLabelBMFont",
         "CCNode",
         {{"fntFile", kCCBPropTypeFntFile},
          {"string", kCCBPropTypeText},
          {"color", kCCBPropTypeColor3},
          {"opacity", kCCBPropTypeByte},
          {"blendFunc", kCCBPropTypeBlendFunc}}},
        {"CCLabelTTF",
         "CCNode",
         {{"fontName", kCCBPropTypeFontTTF},
          {"fontSize", kCCBPropTypeFloatScale},
          {"dimensions", kCCBPropTypeSize},
          {"horizontalAlignment", kCCBPropTypeIntegerLabeled},
          {"verticalAlignment", kCCBPropTypeIntegerLabeled},
          {"string", kCCBPropTypeText},
          {"color", kCCBPropTypeColor3},
          {"opacity", kCCBPropTypeByte},
          {"blendFunc", kCCBPropTypeBlendFunc}}},
        {"CCScale9Sprite",
         "CCNode",
         {{"spriteFrame", kCCBPropTypeSpriteFrame},
          {"color", kCCBPropTypeColor3},
          {"opacity", kCCBPropTypeByte},
          {"blendFunc", kCCBPropTypeBlendFunc},
          {"preferedSize", kCCBPropTypeSize},
          {"insetLeft", kCCBPropTypeFloat},
          {"insetTop", kCCBPropTypeFloat},
          {"insetRight", kCCBPropTypeFloat},
          {"insetBottom", kCCBPropTypeFloat}}},
        {"CCScrollView",
         "CCNode",
         {{"container", kCCBPropTypeCCBFile},
          {"direction", kCCBPropTypeIntegerLabeled},
          {"clipsToBounds", kCCBPropTypeCheck},
          {"bounces", kCCBPropTypeCheck},
          {"scale", kCCBPropTypeFloat}}},
        {"CCBFile", "CCNode", {{"ccbFile", kCCBPropTypeCCBFile}}},
        {"CCMenuItem", "CCNode", {{"block", kCCBPropTypeBlock}, {"isEnabled", kCCBPropTypeCheck}}, false},
        {"CCMenuItemImage",
         "CCMenuItem",
         {{"normalSpriteFrame", kCCBPropTypeSpriteFrame},
          {"selectedSpriteFrame", kCCBPropTypeSpriteFrame},
          {"disabledSpriteFrame", kCCBPropTypeSpriteFrame}}},
        {"CCControl",
         "CCNode",
         {{"enabled", kCCBPropTypeCheck}, {"selected", kCCBPropTypeCheck}, {"ccControl", kCCBPropTypeBlockCCControl}},
         false},
        {"CCControlButton", "CCControl",
         joined({perState("title", kCCBPropTypeString),
                 perState("titleTTF", kCCBPropTypeFontTTF),
                 perState("titleTTFSize", kCCBPropTypeFloatScale),
                 perState("titleColor", kCCBPropTypeColor3),
                 perState("backgroundSpriteFrame", kCCBPropTypeSpriteFrame),
                 {{"labelAnchorPoint", kCCBPropTypePoint},
                  {"preferedSize", kCCBPropTypeSize},
                  {"zoomOnTouchDown", kCCBPropTypeCheck}}})},
        {"CCParticleSystemQuad",
         "CCNode",
         {{"emitterMode", kCCBPropTypeIntegerLabeled},
          {"posVar", kCCBPropTypePoint},
          {"emissionRate", kCCBPropTypeFloat},
          {"duration", kCCBPropTypeFloat},
          {"totalParticles", kCCBPropTypeInteger},
          {"life", kFloatVar},
          {"startSize", kFloatVar},
          {"endSize", kFloatVar},
          {"startSpin", kFloatVar},
          {"endSpin", kFloatVar},
          {"angle", kFloatVar},
          {"startColor", kCCBPropTypeColor4FVar},
          {"endColor", kCCBPropTypeColor4FVar},
          {"blendFunc", kCCBPropTypeBlendFunc},
          {"gravity", kCCBPropTypePoint},
          {"speed", kFloatVar},
          {"tangentialAccel", kFloatVar},
          {"radialAccel", kFloatVar},
          {"texture", kCCBPropTypeTexture},
          {"startRadius", kFloatVar},
          {"endRadius", kFloatVar},
          {"rotatePerSecond", kFloatVar}}},

        // The widget loaders: each takes its base loader's properties; their own settings travel
        // as custom properties ("custom" in a layout).
        {"CCParticleFlower", "CCParticleSystemQuad", {}},
        {"CCLanguageTTF", "CCLabelTTF", {}},
        {"CCProgress", "CCNode", {}},
        {"CCTableViewExt", "CCScrollView", {}},
        {"CCLabelTTFEx", "CCLabelTTF", {}},
        {"CCHtmlTTF", "CCLabelTTF", {}},
        {"CCTabMenu", "CCMenu", {}},
        {"CCTabMenuItem", "CCMenuItemImage", {}},
        {"CCDialogMenu", "CCMenu", {}},
        {"CCTableViewMenu", "CCMenu", {}},
        {"CCTimerLabelTTF", "CCLabelTTF", {}},
        {"CCEditBoxExt", "CCControlButton", {}},
        {"CCSlotMachineNode", "CCNode", {}},
        {"CCScrollableNode", "CCNode", {}},
        {"CCRevolvingDoorNode", "CCNode", {}},
        {"CCDraggableSprite", "CCSprite", {}},
        {"CCScissorNode", "CCNode", {}},
        {"CCSlideShowNode", "CCNode", {}},
        {"CCNumberTTF", "CCLabelTTF", {}},
    };
}

}  // namespace

const LayoutSchema& LayoutSchema::standard() {
    static const LayoutSchema schema = [] {
        LayoutSchema s;
        for (LayoutClass& entry : standardClasses()) s.addClass(std::move(entry));
        return s;
    }();
    return schema;
}

void LayoutSchema::addClass(LayoutClass entry) { m_classes.push_back(std::move(entry)); }

const LayoutClass* LayoutSchema::find(const std::string& name) const {
    for (const LayoutClass& entry : m_classes)
        if (entry.name == name) return &entry;
    return nullptr;
}

std::vector<const LayoutClass*> LayoutSchema::chain(const std::string& name) const {
    std::vector<const LayoutClass*> classes;
    for (const LayoutClass* entry = find(name); entry; entry = entry->base.empty() ? nullptr : find(entry->base)) {
        classes.insert(classes.begin(), entry);
        if (classes.size() > m_classes.size()) return {};  // a loop of bases
    }
    return classes;
}

int LayoutSchema::propertyType(const std::string& className, const std::string& property) const {
    const std::vector<const LayoutClass*> classes = chain(className);
    for (auto entry = classes.rbegin(); entry != classes.rend(); ++entry)
        for (const auto& taken : (*entry)->properties)
            if (taken.first == property) return taken.second;
    return -1;
}

const char* propertyTypeName(int type) {
    return type >= 0 && type <= kCCBPropTypeFloatXY ? kTypeNames[type] : "unknown";
}
