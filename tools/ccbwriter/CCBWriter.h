#ifndef TOOLS_CCBWRITER_CCBWRITER_H
#define TOOLS_CCBWRITER_CCBWRITER_H

// Writes scene documents (.ccbi) from a small description, for tests and the demo bundle.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace ccbwriter {

// One encoded item of a property or keyframe value.
struct Item {
    enum Kind { Float, UInt, SInt, Byte, String } kind;
    double number;
    std::string text;
};
typedef std::vector<Item> Value;

inline Item F(double v) { return Item{Item::Float, v, ""}; }
inline Item U(unsigned int v) { return Item{Item::UInt, static_cast<double>(v), ""}; }
inline Item S(int v) { return Item{Item::SInt, static_cast<double>(v), ""}; }
inline Item B(unsigned int v) { return Item{Item::Byte, static_cast<double>(v), ""}; }
inline Item Str(const std::string& v) { return Item{Item::String, 0, v}; }

struct Property {
    int type;
    std::string name;
    Value value;
    int platform = 0;
};

struct Keyframe {
    double time;
    int easing = 1;
    double easingOpt = 0;  // written for easing 2 to 7 only
    Value value;
};

struct AnimatedProperty {
    std::string name;
    int type;
    std::vector<Keyframe> keyframes;
};

struct NodeAnimation {
    int sequenceId;
    std::vector<AnimatedProperty> properties;
};

struct Node {
    std::string className;
    int memberType = 0;  // 0 none, 1 document root, 2 owner
    std::string memberName;
    std::vector<Property> properties;
    std::vector<Property> extraProperties;
    std::vector<NodeAnimation> animations;
    std::vector<Node> children;
    std::string controllerName;  // written in controller mode only
};

struct CallbackKeyframe {
    double time;
    std::string selector;
    int targetType;
};

struct SoundKeyframe {
    double time;
    std::string file;
    double pitch = 1, pan = 0, gain = 1;
};

struct Sequence {
    double duration;
    std::string name;
    int id;
    int chainedId = -1;
    std::vector<CallbackKeyframe> callbacks;
    std::vector<SoundKeyframe> sounds;
};

struct Document {
    int version = 5;
    bool controller = false;
    std::vector<Sequence> sequences;
    int autoPlaySequenceId = -1;
    Node root;
};

// Bit and byte encoder of the document's values.
class Encoder {
public:
    void bit(bool on) {
        if (m_bit == 0) {
            m_bytes.push_back(0);
        }
        if (on) {
            m_bytes.back() |= static_cast<uint8_t>(1u << m_bit);
        }
        m_bit = (m_bit + 1) % 8;
    }

    // Elias-gamma code of value (at least 1), then on to the next byte.
    void gamma(uint64_t value) {
        int n = 0;
        while ((value >> (n + 1)) != 0) {
            ++n;
        }
        for (int i = 0; i < n; ++i) {
            bit(false);
        }
        bit(true);
        for (int i = n - 1; i >= 0; --i) {
            bit(((value >> i) & 1) != 0);
        }
        m_bit = 0;
    }

    void uint(unsigned int value) { gamma(static_cast<uint64_t>(value) + 1); }
    void sint(int value) {
        gamma(value >= 0 ? 2 * static_cast<uint64_t>(value) + 1
                         : 2 * static_cast<uint64_t>(-static_cast<int64_t>(value)));
    }
    void byte(unsigned int value) { m_bytes.push_back(static_cast<uint8_t>(value)); }

    void real(double value) {
        float f = static_cast<float>(value);
        if (f == 0.0f) {
            byte(0);
        } else if (f == 1.0f) {
            byte(1);
        } else if (f == -1.0f) {
            byte(2);
        } else if (f == 0.5f) {
            byte(3);
        } else if (std::floor(f) == f && std::fabs(f) < 1e6f) {
            byte(4);
            sint(static_cast<int>(f));
        } else {
            byte(5);
            uint32_t bits;
            memcpy(&bits, &f, sizeof bits);
            for (int i = 0; i < 4; ++i) {
                byte((bits >> (8 * i)) & 0xFF);
            }
        }
    }

    void text(const std::string& value) {
        byte((value.size() >> 8) & 0xFF);
        byte(value.size() & 0xFF);
        m_bytes.insert(m_bytes.end(), value.begin(), value.end());
    }

    void append(const std::vector<uint8_t>& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
    int m_bit = 0;
};

// Writes a document: header, string table (in order of first use), sequences, node tree.
class Writer {
public:
    std::vector<uint8_t> write(const Document& doc) {
        m_controller = doc.controller;
        Encoder body;
        body.uint(static_cast<unsigned int>(doc.sequences.size()));
        for (const Sequence& seq : doc.sequences) {
            sequence(body, seq);
        }
        body.sint(doc.autoPlaySequenceId);
        node(body, doc.root);

        Encoder out;
        out.append({'i', 'b', 'c', 'c'});
        out.uint(static_cast<unsigned int>(doc.version));
        out.byte(doc.controller ? 1 : 0);
        out.uint(static_cast<unsigned int>(m_strings.size()));
        for (const std::string& s : m_strings) {
            out.text(s);
        }
        out.append(body.bytes());
        return out.bytes();
    }

private:
    void cached(Encoder& e, const std::string& s) {
        auto it = m_index.find(s);
        if (it == m_index.end()) {
            it = m_index.emplace(s, static_cast<unsigned int>(m_strings.size())).first;
            m_strings.push_back(s);
        }
        e.uint(it->second);
    }

    void value(Encoder& e, const Value& items) {
        for (const Item& item : items) {
            switch (item.kind) {
                case Item::Float:
                    e.real(item.number);
                    break;
                case Item::UInt:
                    e.uint(static_cast<unsigned int>(item.number));
                    break;
                case Item::SInt:
                    e.sint(static_cast<int>(item.number));
                    break;
                case Item::Byte:
                    e.byte(static_cast<unsigned int>(item.number));
                    break;
                case Item::String:
                    cached(e, item.text);
                    break;
            }
        }
    }

    void sequence(Encoder& e, const Sequence& seq) {
        e.real(seq.duration);
        cached(e, seq.name);
        e.uint(static_cast<unsigned int>(seq.id));
        e.sint(seq.chainedId);
        e.uint(static_cast<unsigned int>(seq.callbacks.size()));
        for (const CallbackKeyframe& k : seq.callbacks) {
            e.real(k.time);
            cached(e, k.selector);
            e.uint(static_cast<unsigned int>(k.targetType));
        }
        e.uint(static_cast<unsigned int>(seq.sounds.size()));
        for (const SoundKeyframe& k : seq.sounds) {
            e.real(k.time);
            cached(e, k.file);
            e.real(k.pitch);
            e.real(k.pan);
            e.real(k.gain);
        }
    }

    void property(Encoder& e, const Property& p) {
        e.uint(static_cast<unsigned int>(p.type));
        cached(e, p.name);
        e.byte(static_cast<unsigned int>(p.platform));
        value(e, p.value);
    }

    void node(Encoder& e, const Node& n) {
        cached(e, n.className);
        if (m_controller) {
            cached(e, n.controllerName);
        }
        e.uint(static_cast<unsigned int>(n.memberType));
        if (n.memberType != 0) {
            cached(e, n.memberName);
        }
        e.uint(static_cast<unsigned int>(n.animations.size()));
        for (const NodeAnimation& a : n.animations) {
            e.uint(static_cast<unsigned int>(a.sequenceId));
            e.uint(static_cast<unsigned int>(a.properties.size()));
            for (const AnimatedProperty& p : a.properties) {
                cached(e, p.name);
                e.uint(static_cast<unsigned int>(p.type));
                e.uint(static_cast<unsigned int>(p.keyframes.size()));
                for (const Keyframe& k : p.keyframes) {
                    e.real(k.time);
                    e.uint(static_cast<unsigned int>(k.easing));
                    if (k.easing >= 2 && k.easing <= 7) {
                        e.real(k.easingOpt);
                    }
                    value(e, k.value);
                }
            }
        }
        e.uint(static_cast<unsigned int>(n.properties.size()));
        e.uint(static_cast<unsigned int>(n.extraProperties.size()));
        for (const Property& p : n.properties) {
            property(e, p);
        }
        for (const Property& p : n.extraProperties) {
            property(e, p);
        }
        e.uint(static_cast<unsigned int>(n.children.size()));
        for (const Node& child : n.children) {
            node(e, child);
        }
    }

    bool m_controller = false;
    std::vector<std::string> m_strings;
    std::map<std::string, unsigned int> m_index;
};

inline std::vector<uint8_t> write(const Document& doc) { return Writer().write(doc); }

inline bool writeFile(const Document& doc, const std::string& path) {
    std::vector<uint8_t> bytes = write(doc);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace ccbwriter

#endif
