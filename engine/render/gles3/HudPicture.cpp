// The 2D layer of frames with 3D in them, kept in a texture and laid over the scene.
#include "engine/render/gles3/HudPicture.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// Keeps one RGBA texture with its own framebuffer and blends chosen boxes of it over whatever
// framebuffer is bound. Init has to succeed first; Ensure then provides a texture of the wanted
// size, Target directs drawing into it, and Lay draws it back. Lay binds no framebuffer, so the
// caller must bind the destination after drawing into the picture.
constexpr int FLOATS_PER_VERTEX = 4;
constexpr int VERTICES_PER_BOX = 6;

constexpr const char* LAY_VERTEX = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// The picture holds premultiplied colour, as blending left it.
constexpr const char* LAY_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv);
}
)";

}  // namespace

HudPicture::~HudPicture() {
    Release();
    // Init makes the array and the buffer together, so one test covers both.
    if (vertexArray != 0) {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
    }
}

bool HudPicture::Init(std::string& error) {
    if (!program.Build(LAY_VERTEX, LAY_FRAGMENT, error))
        return false;
    program.Use();
    // Unit 0 matches the GL_TEXTURE0 that Lay binds to; the program must be in use for the uniform
    // to be set.
    glUniform1i(program.Uniform("uTexture"), 0);
    glUseProgram(0);
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const GLsizei stride = FLOATS_PER_VERTEX * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

// When fresh comes back true the texels are undefined, so the caller must draw the whole picture
// before laying it.
bool HudPicture::Ensure(int w, int h, bool& fresh) {
    fresh = false;
    if (vertexArray == 0 || w <= 0 || h <= 0)
        return false;
    // The same size keeps the texture and its contents, and leaves fresh false.
    if (framebuffer != 0 && width == w && height == h)
        return true;
    Release();
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Each pixel takes its own texel back.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Warning("no offscreen picture for the 3D frames' UI; it is drawn in every frame");
        Release();
        return false;
    }
    // The size is stored only on success; after a failure the framebuffer is zero, so the next
    // call tries again.
    width = w;
    height = h;
    fresh = true;
    return true;
}

void HudPicture::Release() {
    if (framebuffer != 0) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }
    framebuffer = texture = 0;
    width = height = 0;
}

void HudPicture::Target() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

// Boxes are in picture pixels from the bottom left and must not overlap, or translucent pixels
// would blend twice.
void HudPicture::Lay(std::span<const ScissorBox> boxes) {
    data.clear();
    for (const ScissorBox& b : boxes) {
        // With width 200, a box at x 50 and 100 wide gets u 0.25 to 0.75 and clip x -0.5 to 0.5.
        const float u0 = static_cast<float>(b.x) / width;
        const float v0 = static_cast<float>(b.y) / height;
        const float u1 = static_cast<float>(b.x + b.w) / width;
        const float v1 = static_cast<float>(b.y + b.h) / height;
        const float x0 = u0 * 2 - 1, y0 = v0 * 2 - 1, x1 = u1 * 2 - 1, y1 = v1 * 2 - 1;
        data.insert(data.end(), {x0, y0, u0, v0, x1, y0, u1, v0, x0, y1, u0, v1,
                                 x0, y1, u0, v1, x1, y0, u1, v0, x1, y1, u1, v1});
    }
    if (data.empty())
        return;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Colour is already multiplied by alpha: half-transparent white is stored as 0.5 and adds 0.5,
    // where GL_SRC_ALPHA would halve it again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(boxes.size() * VERTICES_PER_BOX));
    glBindVertexArray(0);
}

}  // namespace engine
