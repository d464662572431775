// The plainest program that presents the client's first frame: a GLES2 context on a 640x960
// window (SDL's offscreen driver when headless), the loading picture decoded with libpng into a
// texture, drawn over the frame by one textured quad, presented, and out. It writes
// "raw: 1 frames presented" right after the present, as the client writes its count, then
// "raw: peak_kib N", the most it has held resident (its own: a parent's usage figures would count
// the memory of the process that started it as well).
//   bench_first_frame PICTURE
//   bench_first_frame --textures LIST
// The second, the plain program of a frame that samples the textures of the list, a file of lines
// "texture W H FORMAT" (FORMAT the engine's number of a pixel format): each is made from pixels of
// its size, uploaded and sampled by a small quad of its own, all in one presented frame.
#include <SDL2/SDL.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "GLES/GLES.h"

namespace {

const char* kVertexShader =
    "attribute vec2 a_position; attribute vec2 a_texCoord; varying vec2 v_texCoord;\n"
    "void main() { gl_Position = vec4(a_position, 0.0, 1.0); v_texCoord = a_texCoord; }\n";
const char* kFragmentShader =
    "precision lowp float; varying vec2 v_texCoord; uniform sampler2D u_texture;\n"
    "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }\n";

bool decode(const char* path, png_image& image, std::vector<png_byte>& pixels) {
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return false;
    image.format = PNG_FORMAT_RGBA;
    pixels.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
}

void attach(GLuint program, GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void useProgram() {
    GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexShader);
    attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_texCoord");
    glLinkProgram(program);
    glUseProgram(program);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
}

// A texture of the pixels, bound, and drawn by a quad from (left, bottom) to (right, top).
void drawTexture(GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels, GLfloat left,
                 GLfloat bottom, GLfloat right, GLfloat top) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, format, type, pixels);
    const GLfloat corners[] = {left, bottom, 0, 1, right, bottom, 1, 1, left, top, 0, 0, right, top, 1, 0};
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), corners);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), corners + 2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

struct TextureFormat {
    GLenum format;
    GLenum type;
    size_t bytesPerPixel;
};

// By the engine's number of a pixel format: RGBA8888, RGB888, RGB565, A8, I8, AI88, RGBA4444, RGB5A1.
const TextureFormat kFormats[] = {
    {GL_RGBA, GL_UNSIGNED_BYTE, 4},          {GL_RGB, GL_UNSIGNED_BYTE, 3},
    {GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2},    {GL_ALPHA, GL_UNSIGNED_BYTE, 1},
    {GL_LUMINANCE, GL_UNSIGNED_BYTE, 1},     {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 2},
    {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 2}, {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 2},
};

// Each texture of the list made, uploaded and sampled by a small quad of its own, its pixels freed
// once uploaded; false when the list cannot be read.
bool drawListedTextures(const char* listPath, int& count) {
    std::ifstream list(listPath);
    std::string word;
    unsigned width = 0, height = 0, format = 0;
    count = 0;
    while (list >> word >> width >> height >> format) {
        if (word != "texture" || format >= sizeof kFormats / sizeof kFormats[0]) return false;
        const TextureFormat& f = kFormats[format];
        const std::vector<unsigned char> pixels(size_t(width) * height * f.bytesPerPixel, 0x80);
        const GLfloat left = -1 + 0.05f * GLfloat(count % 40);
        drawTexture(GLsizei(width), GLsizei(height), f.format, f.type, pixels.data(), left, -1, left + 0.05f, -0.95f);
        ++count;
    }
    return list.eof();
}

// The frame shows the picture: its middle pixel is the picture's (both upright, GL's rows bottom up).
bool showsPicture(const png_image& image, const std::vector<png_byte>& pixels) {
    png_byte shown[4] = {};
    glReadPixels(320, 480, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, shown);
    const size_t row = image.height - 1 - image.height / 2, column = image.width / 2;
    const png_byte* expected = &pixels[(row * image.width + column) * 4];
    for (int channel = 0; channel < 3; ++channel)
        if (std::abs(int(shown[channel]) - int(expected[channel])) > 2) return false;
    return true;
}

// This process's peak resident memory in KiB (VmHWM).
long peakKiB() {
    std::ifstream status("/proc/self/status");
    std::string field;
    long kib = 0;
    while (status >> field)
        if (field == "VmHWM:" && status >> kib) break;
    return kib;
}

}  // namespace

int main(int argc, char** argv) {
    png_image image{};
    std::vector<png_byte> pixels;
    const bool listed = argc == 3 && std::string(argv[1]) == "--textures";
    if (!listed && (argc != 2 || !decode(argv[1], image, pixels))) return 1;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("raw", 0, 0, 640, 960, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return 1;
    glViewport(0, 0, 640, 960);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    useProgram();
    int textures = 1;
    if (listed && !drawListedTextures(argv[2], textures)) return 1;
    if (!listed)
        drawTexture(GLsizei(image.width), GLsizei(image.height), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data(), -1, -1, 1,
                    1);
    const bool shown = listed ? glGetError() == GL_NO_ERROR : showsPicture(image, pixels);
    SDL_GL_SwapWindow(window);
    glFinish();
    std::printf("raw: 1 frames presented\n");
    std::fflush(stdout);
    std::printf("raw: %d textures sampled\nraw: peak_kib %ld\n", textures, peakKiB());
    std::fflush(stdout);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return shown ? 0 : 2;
}
