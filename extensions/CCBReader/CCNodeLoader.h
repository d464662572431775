#ifndef EXTENSIONS_CCBREADER_CCNODELOADER_H
#define EXTENSIONS_CCBREADER_CCNODELOADER_H

#include <string>

#include "CCBReader/CCBSelectorResolver.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCGeometry.h"
#include "ccTypes.h"

namespace engine {
class CCNode;
class CCTexture2D;
class CCSpriteFrame;
class CCAnimation;

namespace extension {

class CCBReader;

// The static loader() of a loader class: a new autoreleased instance.
#define CCB_LOADER_FACTORY(T) \
    static T* loader() {      \
        T* ret = new T();     \
        ret->autorelease();   \
        return ret;           \
    }

// Property types of scene documents.
enum {
    kCCBPropTypePosition = 0,
    kCCBPropTypeSize = 1,
    kCCBPropTypePoint = 2,
    kCCBPropTypePointLock = 3,
    kCCBPropTypeScaleLock = 4,
    kCCBPropTypeDegrees = 5,
    kCCBPropTypeInteger = 6,
    kCCBPropTypeFloat = 7,
    kCCBPropTypeFloatVar = 8,
    kCCBPropTypeCheck = 9,
    kCCBPropTypeSpriteFrame = 10,
    kCCBPropTypeTexture = 11,
    kCCBPropTypeByte = 12,
    kCCBPropTypeColor3 = 13,
    kCCBPropTypeColor4FVar = 14,
    kCCBPropTypeFlip = 15,
    kCCBPropTypeBlendFunc = 16,
    kCCBPropTypeFntFile = 17,
    kCCBPropTypeText = 18,
    kCCBPropTypeFontTTF = 19,
    kCCBPropTypeIntegerLabeled = 20,
    kCCBPropTypeBlock = 21,
    kCCBPropTypeAnimation = 22,
    kCCBPropTypeCCBFile = 23,
    kCCBPropTypeString = 24,
    kCCBPropTypeBlockCCControl = 25,
    kCCBPropTypeFloatScale = 26,
    kCCBPropTypeFloatXY = 27,
};

// Size types of scene documents.
enum {
    kCCBSizeTypeAbsolute = 0,
    kCCBSizeTypePercent = 1,
    kCCBSizeTypeRelativeContainer = 2,
    kCCBSizeTypeHorizontalPercent = 3,
    kCCBSizeTypeVerticalPercent = 4,
    kCCBSizeTypeMultiplyResolution = 5,
};

// Creates the node of one record and reads and applies its properties. Subclasses create
// their own class and take the properties it adds, passing other names to their base.
class CCNodeLoader : public CCObject {
public:
    CCNodeLoader();
    ~CCNodeLoader() override;
    CCNodeLoader(const CCNodeLoader&) = delete;
    CCNodeLoader& operator=(const CCNodeLoader&) = delete;

    CCB_LOADER_FACTORY(CCNodeLoader)

    virtual CCNode* loadCCNode(CCNode* pParent, CCBReader* pCCBReader);
    virtual void parseProperties(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual CCDictionary* getCustomProperties() { return m_pCustomProperties; }

    // The frame a (sheet, frame) pair names; NULL when it cannot be had.
    static CCSpriteFrame* spriteFrameOf(CCBReader* pCCBReader, const std::string& spriteSheet,
                                        const std::string& spriteFile);

protected:
    virtual CCNode* createCCNode(CCNode* pParent, CCBReader* pCCBReader);

    virtual CCPoint parsePropTypePosition(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader,
                                          const char* pPropertyName);
    virtual CCPoint parsePropTypePoint(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual CCPoint parsePropTypePointLock(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual CCSize parsePropTypeSize(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual float* parsePropTypeScaleLock(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader,
                                          const char* pPropertyName);
    virtual float parsePropTypeFloat(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual float parsePropTypeDegrees(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader,
                                       const char* pPropertyName);
    virtual float parsePropTypeFloatScale(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual int parsePropTypeInteger(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual int parsePropTypeIntegerLabeled(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual float* parsePropTypeFloatVar(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual bool parsePropTypeCheck(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader, const char* pPropertyName);
    virtual CCSpriteFrame* parsePropTypeSpriteFrame(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader,
                                                    const char* pPropertyName);
    virtual CCAnimation* parsePropTypeAnimation(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual CCTexture2D* parsePropTypeTexture(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual unsigned char parsePropTypeByte(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader,
                                            const char* pPropertyName);
    virtual ccColor3B parsePropTypeColor3(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader,
                                          const char* pPropertyName);
    virtual ccColor4F* parsePropTypeColor4FVar(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual bool* parsePropTypeFlip(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual ccBlendFunc parsePropTypeBlendFunc(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual std::string parsePropTypeFntFile(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual std::string parsePropTypeString(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual std::string parsePropTypeText(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual std::string parsePropTypeFontTTF(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual BlockData* parsePropTypeBlock(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual BlockCCControlData* parsePropTypeBlockCCControl(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual CCNode* parsePropTypeCCBFile(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);
    virtual float* parsePropTypeFloatXY(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader);

    virtual void onHandlePropTypePosition(CCNode* pNode, CCNode* pParent, const char* pPropertyName, CCPoint pPosition,
                                          CCBReader* pCCBReader);
    virtual void onHandlePropTypePoint(CCNode* pNode, CCNode* pParent, const char* pPropertyName, CCPoint pPoint,
                                       CCBReader* pCCBReader);
    virtual void onHandlePropTypePointLock(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                           CCPoint pPointLock, CCBReader* pCCBReader);
    virtual void onHandlePropTypeSize(CCNode* pNode, CCNode* pParent, const char* pPropertyName, CCSize pSize,
                                      CCBReader* pCCBReader);
    virtual void onHandlePropTypeScaleLock(CCNode* pNode, CCNode* pParent, const char* pPropertyName, float* pScaleLock,
                                           CCBReader* pCCBReader);
    virtual void onHandlePropTypeFloat(CCNode* pNode, CCNode* pParent, const char* pPropertyName, float pFloat,
                                       CCBReader* pCCBReader);
    virtual void onHandlePropTypeDegrees(CCNode* pNode, CCNode* pParent, const char* pPropertyName, float pDegrees,
                                         CCBReader* pCCBReader);
    virtual void onHandlePropTypeFloatScale(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                            float pFloatScale, CCBReader* pCCBReader);
    virtual void onHandlePropTypeInteger(CCNode* pNode, CCNode* pParent, const char* pPropertyName, int pInteger,
                                         CCBReader* pCCBReader);
    virtual void onHandlePropTypeIntegerLabeled(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                int pIntegerLabeled, CCBReader* pCCBReader);
    virtual void onHandlePropTypeFloatVar(CCNode* pNode, CCNode* pParent, const char* pPropertyName, float* pFloatVar,
                                          CCBReader* pCCBReader);
    virtual void onHandlePropTypeFloatXY(CCNode* pNode, CCNode* pParent, const char* pPropertyName, float* pFoatVar,
                                         CCBReader* pCCBReader);
    virtual void onHandlePropTypeCheck(CCNode* pNode, CCNode* pParent, const char* pPropertyName, bool pCheck,
                                       CCBReader* pCCBReader);
    virtual void onHandlePropTypeSpriteFrame(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                             CCSpriteFrame* pCCSpriteFrame, CCBReader* pCCBReader);
    virtual void onHandlePropTypeAnimation(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                           CCAnimation* pCCAnimation, CCBReader* pCCBReader);
    virtual void onHandlePropTypeTexture(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                         CCTexture2D* pCCTexture2D, CCBReader* pCCBReader);
    virtual void onHandlePropTypeByte(CCNode* pNode, CCNode* pParent, const char* pPropertyName, unsigned char pByte,
                                      CCBReader* pCCBReader);
    virtual void onHandlePropTypeColor3(CCNode* pNode, CCNode* pParent, const char* pPropertyName, ccColor3B pCCColor3B,
                                        CCBReader* pCCBReader);
    virtual void onHandlePropTypeColor4FVar(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                            ccColor4F* pCCColor4FVar, CCBReader* pCCBReader);
    virtual void onHandlePropTypeFlip(CCNode* pNode, CCNode* pParent, const char* pPropertyName, bool* pFlip,
                                      CCBReader* pCCBReader);
    virtual void onHandlePropTypeBlendFunc(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                           ccBlendFunc pCCBlendFunc, CCBReader* pCCBReader);
    virtual void onHandlePropTypeFntFile(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                         const char* pFntFile, CCBReader* pCCBReader);
    virtual void onHandlePropTypeString(CCNode* pNode, CCNode* pParent, const char* pPropertyName, const char* pString,
                                        CCBReader* pCCBReader);
    virtual void onHandlePropTypeText(CCNode* pNode, CCNode* pParent, const char* pPropertyName, const char* pText,
                                      CCBReader* pCCBReader);
    virtual void onHandlePropTypeFontTTF(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                         const char* pFontTTF, CCBReader* pCCBReader);
    virtual void onHandlePropTypeBlock(CCNode* pNode, CCNode* pParent, const char* pPropertyName, BlockData* pBlockData,
                                       CCBReader* pCCBReader);
    virtual void onHandlePropTypeBlockCCControl(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                BlockCCControlData* pBlockCCControlData, CCBReader* pCCBReader);
    virtual void onHandlePropTypeCCBFile(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                         CCNode* pCCBFileNode, CCBReader* pCCBReader);

    // Logs a property that no handling operation takes.
    static void unexpectedProperty(const char* pPropertyName);
    // Whether a font size from the document can be drawn; otherwise logs and gives the document up.
    static bool isDrawableFontSize(float size, CCBReader* pCCBReader);
    // Whether a labelled integer from the document is one of its property's values, first to last;
    // otherwise logs and gives the document up.
    static bool isLabelledValue(const char* pPropertyName, int value, int first, int last, CCBReader* pCCBReader);

    CCDictionary* m_pCustomProperties;

private:
    // Reads and, when applied, hands on one property of the given type; false for an unknown type.
    bool parseProperty(int type, CCNode* pNode, CCNode* pParent, const char* pPropertyName, bool applied,
                       CCBReader* pCCBReader);
    // The selector named by a record: (name, target type) with the target resolved.
    CCObject* selectorTarget(CCNode* pNode, CCBReader* pCCBReader, const std::string& selectorName, int selectorTarget);
};

}  // namespace extension
}  // namespace engine

#endif
