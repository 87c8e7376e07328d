// The memory and frame floor of the GL driver: an SDL window with the game's kind of GLES 3
// context, drawing one textured quad over the whole window for a number of frames, then printing
// its peak resident memory. Built only for measuring, beside a windowed --stats run of the game.
// usage: gles_floor [WIDTH HEIGHT FRAMES]
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <vector>

namespace {

// The text opens with #version straight after the parenthesis because GLSL ES accepts that
// directive only on the first line. A corner at -1 gets uv 0 and one at 1 gets uv 1.
constexpr const char* VERTEX = R"(#version 300 es
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
    uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

// GLSL ES gives fragment floats no default precision, hence the mediump line. `picture` is never
// set, so it stays at texture unit 0, the unit UploadPicture binds on.
constexpr const char* FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 uv;
uniform sampler2D picture;
out vec4 colour;
void main() { colour = texture(picture, uv); })";

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint QuadProgram() {
    GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VERTEX));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FRAGMENT));
    glLinkProgram(program);
    return program;
}

// A window-sized picture of a simple gradient, so the quad samples real texels.
void UploadPicture(int width, int height) {
    // Four bytes a texel; the cast comes first so that the product is worked out in size_t. The
    // default 972x1728 takes 6,718,464 bytes.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    // The cast wraps at 256: byte 36 holds 252 and byte 37 holds 3.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<unsigned char>(i * 7);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // The default minifying filter wants mipmaps, and only level 0 is uploaded; without this the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void UploadQuad() {
    // Strip order: the two triangles share the edge from bottom right to top left.
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Reads from the buffer bound above, so the bind must come first; stride 0 means tightly
    // packed pairs.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    // Width and height count only as a pair: with a single argument both keep their defaults.
    const int width = argc > 2 ? std::atoi(argv[1]) : 972;
    const int height = argc > 2 ? std::atoi(argv[2]) : 1728;
    const int frames = argc > 3 ? std::atoi(argv[3]) : 300;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "gles_floor: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("gles floor", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "gles_floor: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    // Swaps don't wait for the display's refresh.
    SDL_GL_SetSwapInterval(0);
    glUseProgram(QuadProgram());
    UploadPicture(width, height);
    UploadQuad();
    for (int frame = 0; frame < frames; ++frame) {
        SDL_Event event;
        // Events are drained and dropped, so only the frame count ends the loop.
        while (SDL_PollEvent(&event)) {
        }
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 51200 prints as 50.0. Being a peak, it still counts
    // the pixel vector freed before the first frame.
    std::printf("gles_floor: %dx%d, %d frames, peak memory %.1f MB\n", width, height, frames,
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
