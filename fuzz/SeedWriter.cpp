// Writes the seeds of every fuzz target, small valid inputs made with the project's own writers
// and test fixtures: fuzz_seed_writer <directory> leaves <directory>/<target>/<seed>.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <plist/plist.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CCBReader/CCNodeLoader.h"
#include "CommandTable.h"
#include "FuzzKeys.h"
#include "TableXml.h"
#include "base/net/xtea.h"
#include "brel.pb.h"
#include "testsupport/ImageFixtures.h"
#include "testsupport/SheetFixtures.h"
#include "testsupport/PVRFixtures.h"
#include "CCBWriter.h"

namespace {

using Bytes = std::vector<uint8_t>;
using namespace sheetfixtures;

std::filesystem::path root;

void seed(const std::string& target, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(root / target);
    std::ofstream(root / target / name, std::ios::binary) << bytes;
}

void seed(const std::string& target, const std::string& name, const Bytes& bytes) {
    seed(target, name, std::string(bytes.begin(), bytes.end()));
}

// A server notice far longer than the banner shows: markup runs, 60,000 bytes of them.
std::string hugeBanner() {
    const std::string sentence = "<font color=\"#ffcc00\">The realm restarts tonight.</font> <b>Be ready!</b> ";
    std::string text;
    while (text.size() + sentence.size() <= 60000) text += sentence;
    return text;
}

// Nesting one level past the JSON reader's limit: every parser of nested input is given this deep
// an input, which a recursive reader without a limit of its own does not survive.
const int kDeepNesting = 1001;

// open repeated, then inner, then close repeated, each as often as the nesting is deep.
std::string nested(const std::string& open, const std::string& inner, const std::string& close,
                   int depth = kDeepNesting) {
    std::string out;
    for (int i = 0; i < depth; ++i) out += open;
    out += inner;
    for (int i = 0; i < depth; ++i) out += close;
    return out;
}

// Scene files ------------------------------------------------------------------------------------

namespace scene {

using namespace ccbwriter;
using namespace engine::extension;

Property prop(int type, const std::string& name, Value value) { return Property{type, name, std::move(value)}; }

Node node(const std::string& className, std::vector<Property> properties, std::vector<Node> children = {}) {
    Node n;
    n.className = className;
    n.properties = std::move(properties);
    n.children = std::move(children);
    return n;
}

Property position(double x, double y) { return prop(kCCBPropTypePosition, "position", {F(x), F(y), U(0)}); }

void write() {
    Document animated;
    Node layer = node("CCLayerColor", {position(10, 20), prop(kCCBPropTypeByte, "opacity", {B(200)}),
                                       prop(kCCBPropTypeDegrees, "rotation", {F(0)}),
                                       prop(kCCBPropTypeColor3, "color", {B(1), B(2), B(3)})});
    layer.animations = {NodeAnimation{
        0,
        {AnimatedProperty{
             "position", kCCBPropTypePosition, {Keyframe{0, 1, 0, {F(0), F(0)}}, Keyframe{1, 2, 2, {F(5), F(9)}}}},
         AnimatedProperty{"opacity", kCCBPropTypeByte, {Keyframe{0, 1, 0, {B(0)}}, Keyframe{0.5, 1, 0, {B(255)}}}},
         AnimatedProperty{"rotation", kCCBPropTypeDegrees, {Keyframe{0, 1, 0, {F(0)}}, Keyframe{1, 1, 0, {F(90)}}}}}}};
    animated.root = node("CCNode", {prop(kCCBPropTypeSize, "contentSize", {F(640), F(960), U(0)})}, {layer});
    Sequence intro;
    intro.name = "intro";
    intro.id = 0;
    intro.duration = 1;
    intro.callbacks = {CallbackKeyframe{0.5, "onHalf", 1}};
    intro.sounds = {SoundKeyframe{0.25, "click.wav"}};
    animated.sequences = {intro};
    animated.autoPlaySequenceId = 0;
    seed("scene_file", "animated.ccbi", ccbwriter::write(animated));

    Document widgets;
    widgets.root = node(
        "CCLayer", {prop(kCCBPropTypeSize, "contentSize", {F(100), F(100), U(1)})},
        {node("CCSprite", {prop(kCCBPropTypeSpriteFrame, "displayFrame", {Str(""), Str("red.png")}),
                           prop(kCCBPropTypeFlip, "flip", {B(1), B(0)})}),
         node("CCLabelTTF", {prop(kCCBPropTypeFontTTF, "fontName", {Str("Arial")}),
                             prop(kCCBPropTypeFloatScale, "fontSize", {F(24), U(1)}),
                             prop(kCCBPropTypeText, "string", {Str("Hello")}),
                             prop(kCCBPropTypeIntegerLabeled, "horizontalAlignment", {S(2)})}),
         node("CCLabelBMFont",
              {prop(kCCBPropTypeFntFile, "fntFile", {Str("font.fnt")}), prop(kCCBPropTypeText, "string", {Str("42")})}),
         node("CCLayerGradient",
              {prop(kCCBPropTypeColor3, "startColor", {B(9), B(8), B(7)}),
               prop(kCCBPropTypeByte, "endOpacity", {B(66)}), prop(kCCBPropTypePoint, "vector", {F(1), F(0)})}),
         node("CCMenu", {}, {node("CCMenuItemImage", {prop(kCCBPropTypeBlock, "block", {Str("onClose"), U(2)})})}),
         node("CCControlButton",
              {prop(kCCBPropTypeString, "title|1", {Str("Go")}), prop(kCCBPropTypeCheck, "zoomOnTouchDown", {B(0)}),
               prop(kCCBPropTypeBlockCCControl, "ccControl", {Str("onPress"), U(2), U(32)})}),
         node("CCScale9Sprite", {prop(kCCBPropTypeFloat, "insetLeft", {F(6)})}),
         node("CCParticleSystemQuad",
              {prop(kCCBPropTypeIntegerLabeled, "emitterMode", {S(1)}),
               prop(kCCBPropTypeInteger, "totalParticles", {S(50)}), prop(kCCBPropTypeFloatVar, "life", {F(2), F(0.5)}),
               prop(kCCBPropTypePoint, "gravity", {F(0), F(-10)})}),
         node("CCScrollView", {prop(kCCBPropTypeCheck, "bounces", {B(1)})})});
    seed("scene_file", "widgets.ccbi", ccbwriter::write(widgets));

    // The fuzz target offers each input as "fuzz.ccbi" too: this document includes itself.
    Document nesting;
    nesting.root = node("CCNode", {}, {node("CCBFile", {prop(kCCBPropTypeCCBFile, "ccbFile", {Str("fuzz")})})});
    seed("scene_file", "includes-itself.ccbi", ccbwriter::write(nesting));

    Document deep;
    deep.root = node("CCNode", {});
    for (int i = 0; i < kDeepNesting; ++i) deep.root = node("CCNode", {}, {deep.root});
    seed("scene_file", "deep.ccbi", ccbwriter::write(deep));
}

}  // namespace scene

// Property lists, user defaults, sprite sheets, animations -------------------------------------

// The binary form of an XML property list, as the system writes it.
std::string binaryOf(const std::string& xml) {
    plist_t value = nullptr;
    plist_from_xml(xml.data(), uint32_t(xml.size()), &value);
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(value, &bytes, &length);
    const std::string binary(bytes, length);
    plist_to_bin_free(bytes);
    plist_free(value);
    return binary;
}

void writePropertyLists() {
    const std::string values =
        plist(dict({entry("text", text("a & b")), entry("count", integer(-7)), entry("ratio", real(0.5)),
                    entry("on", flag(true)), entry("list", array({integer(1), text("two"), flag(false)})),
                    entry("blob", "<data>AAEC</data>"), entry("when", "<date>2024-01-02T03:04:05Z</date>"),
                    entry("nested", dict({entry("inner", array({dict({})}))}))}));
    seed("property_list", "values.plist", values);
    seed("property_list", "values.bplist", binaryOf(values));
    seed("property_list", "array.plist", plist(array({text("x"), real(1e10), integer(2147483647)})));
    const std::string deep = plist(nested("<array>", "", "</array>"));
    seed("property_list", "deep-arrays.plist", deep);
    seed("property_list", "deep-dicts.plist", plist(nested("<dict><key>a</key>", "<true/>", "</dict>")));
    seed("user_defaults", "deep.plist", plist(dict({entry("uuid", nested("<array>", "", "</array>"))})));
    seed("user_defaults", "deep.xml",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<userDefaultRoot>" + nested("<a>", "1", "</a>") +
             "</userDefaultRoot>");
    seed("user_defaults", "settings.plist",
         plist(dict({entry("last_server_id", integer(3)), entry("uuid", text("abc")), entry("has_hero", flag(true)),
                     entry("loot", real(2.5))})));
    seed("user_defaults", "settings.bplist",
         binaryOf(plist(dict({entry("uuid", text("abc")), entry("copy", integer(1))}))));
    seed("user_defaults", "UserDefault.xml",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<userDefaultRoot><last_server_id>12</last_server_id>"
         "<has_hero>true</has_hero><email>a@b.c</email><pw>secret</pw></userDefaultRoot>");
}

std::string frame(const std::string& rect, bool rotated) { return frame2(rect, "{0,0}", "{2,2}", rotated); }

void writeSpriteSheets() {
    seed("sprite_sheet", "format2.plist",
         sheet(2,
               dict({entry("red.png", frame("{{0,0},{2,2}}", false)), entry("blue.png", frame("{{2,0},{2,4}}", true))}),
               "sheet.png"));
    seed(
        "sprite_sheet", "format0.plist",
        sheet(0,
              dict({entry("a.png", dict({entry("x", real(0)), entry("y", real(1)), entry("width", real(2)),
                                         entry("height", real(2)), entry("offsetX", real(0)), entry("offsetY", real(0)),
                                         entry("originalWidth", integer(2)), entry("originalHeight", integer(2))}))})));
    seed("sprite_sheet", "format3.plist",
         sheet(3,
               dict({entry("c.png", dict({entry("textureRect", text("{{1,1},{2,2}}")),
                                          entry("spriteOffset", text("{0,0}")), entry("spriteSize", text("{2,2}")),
                                          entry("spriteSourceSize", text("{4,4}")), entry("textureRotated", flag(true)),
                                          entry("aliases", array({text("alias.png")}))}))})));
    seed("sprite_sheet", "deep.plist",
         sheet(2, dict({entry("a.png", nested("<dict><key>frame</key>", "", "</dict>"))})));
    seed("animation", "deep.plist", plist(dict({entry("animations", nested("<dict><key>walk</key>", "", "</dict>"))})));
    seed("animation", "version1.plist",
         plist(dict({entry("animations",
                           dict({entry("walk", dict({entry("frames", array({text("frame0.png"), text("frame1.png")})),
                                                     entry("delay", real(0.1))}))}))})));
    const std::string frames = array({dict({entry("spriteframe", text("frame0.png")), entry("delayUnits", real(1)),
                                            entry("notification", dict({entry("step", text("1"))}))}),
                                      dict({entry("spriteframe", text("frame1.png")), entry("delayUnits", real(2))})});
    seed("animation", "version2.plist",
         plist(dict({entry("properties",
                           dict({entry("format", integer(2)), entry("spritesheets", array({text("fuzz.plist")}))})),
                     entry("animations", dict({entry("run", dict({entry("frames", frames), entry("loops", integer(3)),
                                                                  entry("delayPerUnit", real(0.25)),
                                                                  entry("restoreOriginalFrame", flag(true))}))}))})));
}

// Fonts, images, textures, compressed files, archives --------------------------------------------

void writeFont() {
    seed("bmfont", "font.fnt",
         "info face=\"Fuzz\" size=32 bold=0 italic=0 charset=\"\" unicode=1 padding=1,2,3,4 spacing=1,1\n"
         "common lineHeight=32 base=26 scaleW=4 scaleH=4 pages=1 packed=0\n"
         "page id=0 file=\"fuzz.png\"\n"
         "chars count=3\n"
         "char id=65 x=0 y=0 width=2 height=2 xoffset=-1 yoffset=5 xadvance=13 page=0\n"
         "char id=86 x=2 y=2 width=2 height=2 xoffset=2 yoffset=-3 xadvance=12 page=0\n"
         "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8 page=0\n"
         "kernings count=1\n"
         "kerning first=65 second=86 amount=-2\n");
}

void writeImages() {
    Bytes rgba;
    for (int i = 0; i < 4 * 3 * 4; ++i) rgba.push_back(uint8_t(i * 17));
    seed("image", "rgba.png", fixtures::png(4, 3, 4, rgba));
    seed("image", "rgb.png", fixtures::png(2, 2, 3, Bytes(12, 0x80)));
    seed("image", "red.jpg", fixtures::jpeg(8, 8, 255, 0, 0));
    seed("image", "rgba.webp", fixtures::webp(4, 3, rgba));
}

void writeTextures() {
    using namespace pvrfixtures;
    seed("pvr", "v2-rgba8888.pvr", v2(4, 4, 0x12, 0xFF000000u, pattern(64)));
    seed("pvr", "v2-rgb565.pvr", v2(2, 2, 0x13, 0, Bytes(8)));
    seed("pvr", "v3-rgba8888.pvr", v3(2, 2, 0x61626772, 0x08080808, 2, 0, {}, pattern(20)));
    seed("pvr", "v3-la88-metadata.pvr", v3(2, 2, 0x0000616C, 0x00000808, 1, 0, Bytes(5), Bytes(8)));
    const Bytes plain = v2(2, 2, 0x13, 0, Bytes(8));
    seed("ccz_gzip", "texture.ccz", ccz(plain));
    Bytes encoded = ccz(pattern(40));
    encoded[3] = 'p';
    encoded[7] = 0;
    seed("ccz_gzip", "encoded.ccz", encoded);
    std::filesystem::create_directories(root / "ccz_gzip");
    writeGzip((root / "ccz_gzip" / "texture.gz").string(), plain);
}

void writeArchive() {
    const std::string path = (root / "zip" / "update.zip").string();
    std::filesystem::create_directories(root / "zip");
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    struct Entry {
        const char* name;
        std::string bytes;
        int method;
    };
    for (const Entry& entry : {Entry{"ui/", "", 0}, Entry{"ui/a.txt", "hello hello hello", Z_DEFLATED},
                               Entry{"ui/b.bin", std::string(20, '\x07'), 0}, Entry{"top.txt", "x", Z_DEFLATED}}) {
        zip_fileinfo info = {};
        zipOpenNewFileInZip(zip, entry.name, &info, nullptr, 0, nullptr, 0, nullptr, entry.method,
                            Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(zip, entry.bytes.data(), unsigned(entry.bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

// An archive of many small entries in a few folders, as an update that unpacks for a long time.
void writeManyEntryArchive() {
    const std::string path = (root / "zip" / "many-entries.zip").string();
    std::filesystem::create_directories(root / "zip");
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (int i = 0; i < 4000; ++i) {
        const std::string name = "f" + std::to_string(i % 8) + "/" + std::to_string(i) + ".txt";
        const std::string bytes(i % 5, 'a' + i % 26);
        zip_fileinfo info = {};
        zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, i % 2 ? Z_DEFLATED : 0,
                            Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(zip, bytes.data(), unsigned(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

// Manifests that cannot be read or that lead elsewhere: not XML, empty, cut in the middle, a root
// without groups, addresses on other hosts and over other schemes.
void writeDamagedManifests() {
    const std::string whole =
        "<files version=\"6\" bundleversion=\"1.2\" baseurl=\"http://elsewhere.example/\">"
        "<group name=\"ui\" relativepath=\"ui/\" remotepath=\"res/\">"
        "<file name=\"a.png\" version=\"3\" type=\"\" size=\"10\" url=\"ftp://elsewhere.example/a.png\"/>"
        "<file name=\"b.zip\" version=\"2\" type=\"archive\" size=\"32\" url=\"https://x.example/b.zip\"/>"
        "</group></files>";
    seed("update_manifest", "json.xml", "{}");
    seed("update_manifest", "empty.xml", "");
    seed("update_manifest", "cut.xml", whole.substr(0, whole.size() / 2));
    seed("update_manifest", "no-groups.xml", "<files version=\"6\" bundleversion=\"1.2\"/>");
    seed("update_manifest", "elsewhere.xml", whole);
}

// Received frames --------------------------------------------------------------------------------

namespace frames {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Sets every field (two items of a repeated one), sub-messages down to the given depth.
void fill(Message& message, int depth) {
    const Reflection* r = message.GetReflection();
    const google::protobuf::Descriptor* type = message.GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        const bool many = f->is_repeated();
        for (int item = 0; item < (many ? 2 : 1); ++item) {
            const int n = 3 + item;
            switch (f->cpp_type()) {
                case FieldDescriptor::CPPTYPE_INT32:
                    many ? r->AddInt32(&message, f, -n) : r->SetInt32(&message, f, -n);
                    break;
                case FieldDescriptor::CPPTYPE_INT64:
                    many ? r->AddInt64(&message, f, n) : r->SetInt64(&message, f, n);
                    break;
                case FieldDescriptor::CPPTYPE_UINT32:
                    many ? r->AddUInt32(&message, f, n) : r->SetUInt32(&message, f, n);
                    break;
                case FieldDescriptor::CPPTYPE_UINT64:
                    many ? r->AddUInt64(&message, f, n) : r->SetUInt64(&message, f, n);
                    break;
                case FieldDescriptor::CPPTYPE_DOUBLE:
                    many ? r->AddDouble(&message, f, n / 2.0) : r->SetDouble(&message, f, n / 2.0);
                    break;
                case FieldDescriptor::CPPTYPE_FLOAT:
                    many ? r->AddFloat(&message, f, n / 2.0f) : r->SetFloat(&message, f, n / 2.0f);
                    break;
                case FieldDescriptor::CPPTYPE_BOOL:
                    many ? r->AddBool(&message, f, true) : r->SetBool(&message, f, true);
                    break;
                case FieldDescriptor::CPPTYPE_ENUM:
                    many ? r->AddEnum(&message, f, f->enum_type()->value(0))
                         : r->SetEnum(&message, f, f->enum_type()->value(0));
                    break;
                case FieldDescriptor::CPPTYPE_STRING:
                    many ? r->AddString(&message, f, "s" + std::to_string(n)) : r->SetString(&message, f, "text");
                    break;
                case FieldDescriptor::CPPTYPE_MESSAGE:
                    if (depth > 0)
                        fill(many ? *r->AddMessage(&message, f) : *r->MutableMessage(&message, f), depth - 1);
                    break;
            }
        }
    }
}

void putWord(std::string& out, uint32_t value) {
    for (int shift : {24, 16, 8, 0}) out += char(value >> shift);
}

// A frame as the game server sends it: the 16-byte header, then the enciphered body.
std::string frameOf(uint32_t commandId, const std::string& body) {
    std::string enciphered(xteaEncryptCapacity(uint32_t(body.size())), '\0');
    const int n = body.empty() ? 0
                               : xteaEncrypt(body.data(), uint32_t(body.size()), enciphered.data(),
                                             uint32_t(enciphered.size()), fuzzsupport::kFrameKey);
    enciphered.resize(size_t(n));
    std::string out;
    putWord(out, uint32_t(16 + n));
    putWord(out, commandId);
    putWord(out, 0);
    putWord(out, 1);
    return out + enciphered;
}

std::string bodyOf(uint32_t commandId) {
    const CommandTable::Entry* entry = CommandTable::instance().find(commandId);
    std::unique_ptr<Message> message = entry ? entry->create() : nullptr;
    if (!message) return "";
    fill(*message, 2);
    return message->SerializePartialAsString();
}

void write() {
    std::string all;
    // One frame for every server message of the schema.
    for (const auto& [id, entry] : CommandTable::instance().entries()) {
        if (entry.idName.compare(0, 7, "ID_S2C_") != 0) continue;
        const std::string one = frameOf(id, bodyOf(id));
        seed("received_frame", entry.idName.substr(7), one);
        all += one;
    }
    seed("received_frame", "stream", all.substr(0, 8192));
    seed("received_frame", "empty-body", frameOf(90001, ""));
    brel::S2C_ServerNoticeData notice;
    notice.set_code(brel::S2C_ServerNoticeData::CODE_MESSAGE);
    notice.set_msg(hugeBanner());
    seed("received_frame", "ServerNoticeData-huge", frameOf(brel::ID_S2C_ServerNoticeData, notice.SerializeAsString()));
}

}  // namespace frames

// Tables, manifest, replies, query values ---------------------------------------------------------

void writeTables() {
    seed("config_table", "rows.xml",
         tableXml({{{"id", "1"}, {"name", "Knight"}, {"type", "2"}, {"level", "3"}, {"value", "10"}},
                   {{"id", "2"}, {"name", "Sword"}, {"type_1", "1"}, {"value_1", "5"}, {"icon", "i2"}},
                   {{"id", "3"}, {"desc", "a @ b %d %s"}, {"map_id", "1"}, {"chapter_id", "2"}}}));
    seed("config_table", "deep.xml",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>" + nested("<row id=\"1\">", "", "</row>") + "</root>");
}

void writeManifest() {
    seed("update_manifest", "version-file.xml",
         "<files version=\"5\" bundleversion=\"1.2\" baseurl=\"http://cdn.example/\">"
         "<group name=\"ui\" relativepath=\"ui/\" remotepath=\"res/\">"
         "<file name=\"a.png\" extend=\"\" version=\"1\" type=\"\" size=\"10\" url=\"\"/>"
         "<file name=\"b.zip\" extend=\"\" version=\"2\" type=\"archive\" size=\"32\" url=\"http://x/b.zip\"/>"
         "</group><group name=\"fx\" relativepath=\"fx/\" remotepath=\"\"><file name=\"x\" version=\"1\"/></group>"
         "</files>");
    seed("update_manifest", "deep.xml",
         "<files version=\"5\">" + nested("<group name=\"g\">", "<file name=\"a\" version=\"1\"/>", "</group>") +
             "</files>");
    seed("update_manifest", "deep.plist", plist(dict({entry("groups", nested("<dict><key>ui</key>", "", "</dict>"))})));
    seed(
        "update_manifest", "version-file-stats.plist",
        plist(dict(
            {entry("metadata", dict({entry("version", text("4")), entry("bundle-version", text("1.2"))})),
             entry("groups",
                   dict({entry(
                       "ui",
                       dict({entry("name", text("ui")), entry("relative-path", text("ui/")),
                             entry("files",
                                   dict({entry("a.png", dict({entry("name", text("a.png")), entry("version", text("1")),
                                                              entry("updated", text("true"))}))}))}))}))})));
}

void writeNotices() {
    seed("server_notice", "plain.txt", "The demo realm opens its gates: collect the gift in your mailbox!");
    seed("server_notice", "markup.txt",
         "<p size=30>Tonight</p><font color=#ff0000 family=\"Liberation Sans\">red</font> <a href=\"2:15\">link</a>"
         "<b><i>both</i></b>\n\xE4\xB8\xAD\xE6\x96\x87 &amp; &lt;tag&gt;");
    seed("server_notice", "huge-banner.txt", hugeBanner());
}

void writeReplies() {
    seed("json_reply", "server_list.json",
         "[{\"index\":1,\"state\":2,\"name\":\"One\",\"ip\":\"127.0.0.1\",\"port\":9000,\"url\":\"http://a/\","
         "\"flag\":3},{\"index\":\"2\",\"state\":true,\"name\":7,\"ip\":\"10.0.0.2\",\"port\":\"9001\","
         "\"login_url\":\"http://l/\",\"flag\":1.5}]");
    seed("json_reply", "account.json",
         "{\"code\":0,\"msg\":\"ok\",\"data\":{\"uid\":12345678901,\"token\":\"t\",\"vip\":false,\"rate\":0.25,"
         "\"list\":[1,-2,\"3\",null]}}");
    seed("json_reply", "deep-arrays.json", nested("[", "", "]"));
    seed("json_reply", "deep-open-arrays.json", std::string(kDeepNesting, '['));
    seed("json_reply", "deep-objects.json", nested("{\"data\":", "0", "}"));
    // A body of a megabyte, a long one of the replies the web client keeps (it keeps up to 4 MiB).
    seed("json_reply", "huge-body.json", "{\"code\":0,\"msg\":\"" + std::string(1 << 20, 'x') + "\"}");
    seed("url_variables", "values.txt", "plain\nwith space & = ?\n\xE4\xB8\xAD\xE6\x96\x87\n-42\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed directory>\n", argv[0]);
        return 2;
    }
    root = argv[1];
    scene::write();
    writePropertyLists();
    writeSpriteSheets();
    writeFont();
    writeImages();
    writeTextures();
    writeArchive();
    writeManyEntryArchive();
    writeDamagedManifests();
    frames::write();
    writeTables();
    writeManifest();
    writeNotices();
    writeReplies();
    return 0;
}
