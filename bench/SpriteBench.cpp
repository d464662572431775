// A frame of 10,000 16x16 sprites at 640x960, headless: through the director, batched in one
// sprite batch node and unbatched, against a raw GLES2 program drawing the same quads (one
// glDrawElements, or one draw per quad from client arrays). Both finish the frame with glFinish.

#include <cstdint>
#include <vector>

#include "CCDirector.h"
#include "Paired.h"
#include "WhiteTexture.h"
#include "GLES/GLES.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/ios/EAGLView.h"
#include "shaders/ccGLStateCache.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteBatchNode.h"
#include "testsupport/SceneTestSupport.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"

namespace {

const int kSprites = 10000;
const int kSide = 16;
const int kWidth = 640;
const int kHeight = 960;

struct Vertex {
    float x, y, z;
    uint8_t r, g, b, a;
    float u, v;
};

const char* kVertexShader =
    "attribute vec4 a_position; attribute vec4 a_color; attribute vec2 a_texCoord;\n"
    "varying vec4 v_color; varying vec2 v_texCoord;\n"
    "void main() { gl_Position = vec4(a_position.x / 320.0 - 1.0, a_position.y / 480.0 - 1.0, 0.0, 1.0);\n"
    "  v_color = a_color; v_texCoord = a_texCoord; }\n";
const char* kFragmentShader =
    "precision lowp float; varying vec4 v_color; varying vec2 v_texCoord; uniform sampler2D u_texture;\n"
    "void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }\n";

engine::CCPoint spritePosition(int i) {
    return engine::CCPoint(float((i * 37) % (kWidth - kSide) + kSide / 2),
                           float((i * 53) % (kHeight - kSide) + kSide / 2));
}

// The plainest program: its own shader, texture and quads, drawn into the bound framebuffer.
class RawQuads {
public:
    RawQuads() {
        m_program = glCreateProgram();
        attach(GL_VERTEX_SHADER, kVertexShader);
        attach(GL_FRAGMENT_SHADER, kFragmentShader);
        glBindAttribLocation(m_program, 0, "a_position");
        glBindAttribLocation(m_program, 1, "a_color");
        glBindAttribLocation(m_program, 2, "a_texCoord");
        glLinkProgram(m_program);
        std::vector<uint8_t> texels(kSide * kSide * 4, 0xFF);
        glGenTextures(1, &m_texture);
        engine::ccGLBindTexture2D(m_texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Sampled as the engine samples every texture: clamped to the edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        for (int i = 0; i < kSprites; ++i) addQuad(spritePosition(i));
    }
    ~RawQuads() {
        engine::ccGLDeleteTexture(m_texture);
        engine::ccGLDeleteProgram(m_program);
        glDeleteBuffers(1, &m_vbo);
        glDeleteBuffers(1, &m_ibo);
        engine::ccGLBindVAO(0);
        glDeleteVertexArraysOES(1, &m_vao);
    }

    // Not inlined, here and below, so that a profile tells the two sides apart.
    __attribute__((noinline)) void drawBatched() {
        begin();
        glDrawElements(GL_TRIANGLES, GLsizei(m_indices.size()), GL_UNSIGNED_SHORT, nullptr);
        end();
    }

    __attribute__((noinline)) void drawOneByOne() {
        begin();
        // Each quad from client memory, as a sprite drawn on its own sends it.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        const char* first = reinterpret_cast<const char*>(m_vertices.data());
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), first);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), first + 12);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), first + 16);
        for (int i = 0; i < kSprites; ++i) glDrawArrays(GL_TRIANGLE_STRIP, i * 4, 4);
        end();
    }

private:
    void attach(GLenum type, const char* source) {
        GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(m_program, shader);
        glDeleteShader(shader);
    }

    void addQuad(engine::CCPoint at) {
        const float x = at.x - kSide / 2, y = at.y - kSide / 2;
        const GLushort first = GLushort(m_vertices.size() % 65536);
        m_vertices.push_back({x, y + kSide, 0, 255, 255, 255, 255, 0, 0});
        m_vertices.push_back({x, y, 0, 255, 255, 255, 255, 0, 1});
        m_vertices.push_back({x + kSide, y + kSide, 0, 255, 255, 255, 255, 1, 0});
        m_vertices.push_back({x + kSide, y, 0, 255, 255, 255, 255, 1, 1});
        for (GLushort k : {0, 1, 2, 3, 2, 1}) m_indices.push_back(GLushort(first + k));
    }

    void begin() {
        // Through the engine's GL state cache and in a vertex array of its own, so that the
        // engine's next frame finds the state it expects; the cache calls GL as a raw program would.
        if (!m_vao) glGenVertexArraysOES(1, &m_vao);
        engine::ccGLBindVAO(m_vao);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        engine::ccGLUseProgram(m_program);
        engine::ccGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        engine::ccGLBindTexture2D(m_texture);
        if (!m_vbo) upload();
        glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
        for (GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(12));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(16));
    }

    void upload() {
        glGenBuffers(1, &m_vbo);
        glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_vertices.size() * sizeof(Vertex)), m_vertices.data(),
                     GL_STATIC_DRAW);
        glGenBuffers(1, &m_ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m_indices.size() * 2), m_indices.data(), GL_STATIC_DRAW);
    }

    void end() {
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glFinish();
    }

    GLuint m_program = 0;
    GLuint m_texture = 0;
    GLuint m_vbo = 0;
    GLuint m_ibo = 0;
    GLuint m_vao = 0;
    std::vector<Vertex> m_vertices;
    std::vector<GLushort> m_indices;
};

// The presented frame shows a white sprite where the first one stands.
bool drewSprites() {
    const PresentedFrame& frame = engine::EAGLView::sharedEGLView()->context()->lastPresentedFrame();
    const engine::CCPoint at = spritePosition(0);
    return frame.pixel(int(at.x), kHeight - 1 - int(at.y)) == 0xFFFFFFFFu;
}

__attribute__((noinline)) void engineFrame(engine::CCDirector* director) {
    director->mainLoop();
    glFinish();
}

void runSprites(benchmark::State& state, bool batched) {
    testsupport::TestApplication application;  // the director sets its frame interval on it
    engine::CCDirector* director = testsupport::directorWithLaunchView();
    engine::CCTexture2D* texture = director ? whiteTexture(kSide, "bench-white") : nullptr;
    if (!texture) {
        state.SkipWithError("no GL context");
        return;
    }
    engine::CCScene* scene = engine::CCScene::create();
    engine::CCNode* parent = scene;
    if (batched) {
        parent = engine::CCSpriteBatchNode::createWithTexture(texture, kSprites);
        scene->addChild(parent);
    }
    for (int i = 0; i < kSprites; ++i) {
        engine::CCSprite* sprite = engine::CCSprite::createWithTexture(texture);
        sprite->setPosition(spritePosition(i));
        parent->addChild(sprite);
    }
    director->runWithScene(scene);
    director->mainLoop();
    RawQuads raw;
    // The first draws compile and upload: not part of a frame.
    batched ? raw.drawBatched() : raw.drawOneByOne();
    director->mainLoop();
    if (!drewSprites()) {
        state.SkipWithError("the sprites were not drawn");
        return;
    }
    bench::runPaired(
        state, [&] { engineFrame(director); }, [&] { batched ? raw.drawBatched() : raw.drawOneByOne(); });
    director->end();
    director->mainLoop();
}

void BM_SpritesBatched(benchmark::State& state) { runSprites(state, true); }
void BM_SpritesUnbatched(benchmark::State& state) { runSprites(state, false); }

}  // namespace

BENCHMARK(BM_SpritesBatched)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpritesUnbatched)->UseManualTime()->Unit(benchmark::kMillisecond);
