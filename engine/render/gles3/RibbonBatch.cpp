/*
 * Gathers triangles as a flat stream of floats on the CPU and sends them to GL in a single blended
 * draw. Init comes first and fixes the vertex layout that Add must write. Draw leaves the stream
 * in place, so Clear has to run before the next frame's Add, or the old triangles and their camera
 * stay.
 */
#include "engine/render/gles3/RibbonBatch.h"

#include "engine/render/gles3/ShaderSources.h"

namespace engine {

namespace {

// Three floats of position and four of colour, the layout Init declares and Add writes.
constexpr int RIBBON_FLOATS = 7;

void RibbonAttribute(GLuint location, GLint size, size_t firstFloat) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, RIBBON_FLOATS * sizeof(float),
                          reinterpret_cast<const void*>(firstFloat * sizeof(float)));
}

}  // namespace

RibbonBatch::~RibbonBatch() {
    // GL ignores the name 0, so this also holds when Init failed or never ran.
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
}

bool RibbonBatch::Init(std::string& error) {
    if (!program.Build(shaders::RIBBON_VERTEX, shaders::RIBBON_FRAGMENT, error))
        return false;
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    // Each attribute pointer remembers the buffer bound at the time, so the buffer is bound first.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    RibbonAttribute(0, 3, 0);
    RibbonAttribute(1, 4, 3);
    glBindVertexArray(0);
    return true;
}

void RibbonBatch::Add(std::span<const RibbonVertex> triangles, const Mat4& viewProjection) {
    if (vertices.empty())
        camera = viewProjection;
    // Drops a trailing partial triangle: 8 vertices become 6.
    for (const RibbonVertex& v : triangles.first(triangles.size() / 3 * 3)) {
        const float a = Clamp01(v.color.a);
        vertices.insert(vertices.end(),
                        {v.position.x, v.position.y, v.position.z, Clamp01(v.color.r) * a,
                         Clamp01(v.color.g) * a, Clamp01(v.color.b) * a, a});
    }
}

int RibbonBatch::Draw() {
    if (vertices.empty())
        return 0;
    program.Use();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, &camera.m[0][0]);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STREAM_DRAW);
    // A strip is seen from both sides, and strips crossing each other both show.
    glDisable(GL_CULL_FACE);
    // With depth writes off, a strip cannot block one behind it that is drawn later. The mask is
    // restored because it also governs depth clears.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / RIBBON_FLOATS));
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    return 1;
}

}  // namespace engine
