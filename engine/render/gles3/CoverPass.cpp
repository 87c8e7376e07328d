// Writes the depth of opaque quads' covers before the UI is shaded, so that the driver skips
// the pixels a later opaque quad paints over anyway; the picture comes out the same.
#include "engine/render/gles3/CoverPass.h"

#include "engine/render/RenderTypes.h"

#include <cstdint>

namespace engine {

namespace {

// Draws flat rectangles into the depth buffer alone, with colour writes masked off, so that quads
// drawn afterwards fail the depth test where a cover lies in front. Init must succeed once; then
// each use runs Begin, which uploads the covers, any number of Draw calls over runs of them, and
// End, which gives colour writes back.
constexpr int FLOATS_PER_VERTEX = 3;
constexpr int INDICES_PER_QUAD = 6;

constexpr const char* COVER_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform vec2 uLogicalSize;
void main() {
    vec2 ndc = vec2(aPosition.x / uLogicalSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uLogicalSize.y * 2.0);
    gl_Position = vec4(ndc, aPosition.z, 1.0);
}
)";

constexpr const char* COVER_FRAGMENT = R"(#version 300 es
precision mediump float;
void main() {}
)";

}  // namespace

CoverPass::~CoverPass() {
    // Init makes both names together, so one check serves for both, and a pass that was not set up
    // makes no GL calls here.
    if (vertexArray != 0) {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
    }
}

bool CoverPass::Init(GLuint quadIndexBuffer, std::string& error) {
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    // Returning before vertexArray is made keeps Ready() false.
    if (depthBits <= 0) {
        error = "the drawable has no depth buffer";
        return false;
    }
    if (!program.Build(COVER_VERTEX, COVER_FRAGMENT, error)) {
        return false;
    }
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array records this binding, so Draw reads the shared indices without binding
    // them, and sees them grow when the renderer uploads more.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, FLOATS_PER_VERTEX, GL_FLOAT, GL_FALSE,
                          FLOATS_PER_VERTEX * sizeof(float), nullptr);
    glBindVertexArray(0);
    return true;
}

// Corners in the quads' order: top-left, top-right, bottom-left, bottom-right.
void CoverPass::Begin(std::span<const QuadCover> covers, float uiWidth) {
    data.clear();
    for (const QuadCover& c : covers) {
        const Rect& r = c.area;
        data.insert(data.end(), {r.x, r.y, c.depth, r.Right(), r.y, c.depth, r.x, r.Bottom(),
                                 c.depth, r.Right(), r.Bottom(), c.depth});
    }
    program.Use();
    glUniform2f(program.Uniform("uLogicalSize"), uiWidth, UI_HEIGHT);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    // Strictly less: a later quad's pixel passes only where it is nearer than the stored depth.
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
}

void CoverPass::Draw(size_t first, size_t count) const {
    // In bytes, as GL wants it: cover 3 starts at 3 * 6 * 4 = 72.
    auto offset = first * INDICES_PER_QUAD * sizeof(uint32_t);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * INDICES_PER_QUAD), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset));
}

void CoverPass::End() const {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(0);
}

}  // namespace engine
