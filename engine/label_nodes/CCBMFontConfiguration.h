#ifndef ENGINE_LABEL_NODES_CCBMFONTCONFIGURATION_H
#define ENGINE_LABEL_NODES_CCBMFONTCONFIGURATION_H

#include <set>
#include <string>

#include "cocoa/CCGeometry.h"
#include "cocoa/CCObject.h"

namespace engine {

// One glyph of a bitmap font; the rectangle is in texture pixels.
struct ccBMFontDef {
    unsigned int charID;
    CCRect rect;
    short xOffset;
    short yOffset;
    short xAdvance;
};

struct ccBMFontPadding {
    int left;
    int top;
    int right;
    int bottom;
};

struct tCCFontDefHashElement;
struct tCCKerningHashElement;

// The parsed description of a bitmap font (.fnt text file): glyphs, kerning, line height and
// the glyph texture's path. Immutable once parsed.
class CCBMFontConfiguration : public CCObject {
public:
    CCBMFontConfiguration();
    virtual ~CCBMFontConfiguration();

    static CCBMFontConfiguration* create(const char* fntFile);
    bool initWithFNTfile(const char* fntFile);

    // The glyph of a character, null when the font has none.
    const ccBMFontDef* fontDefForChar(unsigned int charID) const;
    // The kerning amount for a pair of characters, 0 when there is none.
    int kerningAmountForPair(unsigned int first, unsigned int second) const;

    int getCommonHeight() const { return m_nCommonHeight; }
    const ccBMFontPadding& getPadding() const { return m_tPadding; }
    const std::string& getAtlasName() const { return m_sAtlasName; }
    const std::set<unsigned int>* getCharacterSet() const { return m_pCharacterSet; }

protected:
    std::set<unsigned int>* parseConfigFile(const char* controlFile);
    void parseInfoArguments(const std::string& line);
    void parseCommonArguments(const std::string& line);
    void parseImageFileName(const std::string& line, const char* fntFile);
    void parseCharacterDefinition(const std::string& line, ccBMFontDef* characterDefinition);
    void parseKerningEntry(const std::string& line);
    void purgeKerningDictionary();
    void purgeFontDefDictionary();

    tCCFontDefHashElement* m_pFontDefDictionary;
    int m_nCommonHeight;
    ccBMFontPadding m_tPadding;
    std::string m_sAtlasName;
    tCCKerningHashElement* m_pKerningDictionary;
    std::set<unsigned int>* m_pCharacterSet;

private:
    CCBMFontConfiguration(const CCBMFontConfiguration&);
    CCBMFontConfiguration& operator=(const CCBMFontConfiguration&);
};

// The shared configuration of a .fnt file, parsed on first use; null when it cannot be read.
CCBMFontConfiguration* FNTConfigLoadFile(const char* fntFile);
// Drops every cached configuration; labels keep the ones they hold.
void FNTConfigRemoveCache();

}  // namespace engine

#endif
