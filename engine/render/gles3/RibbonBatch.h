// The frame's see-through strips (trails): gathered from every call, then drawn in one batch
// after the meshes, blended, tested against the meshes' depth without writing it.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/gles3/GlProgram.h"

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <vector>

namespace engine {

class RibbonBatch {
  public:
    RibbonBatch() = default;
    RibbonBatch(const RibbonBatch&) = delete;
    RibbonBatch& operator=(const RibbonBatch&) = delete;
    // The context must still be current.
    ~RibbonBatch();

    // Needs a current context; false with the compiler's message in `error`.
    bool Init(std::string& error);
    void Clear() { vertices.clear(); }
    // The triangles are seen by the camera of the frame's first call: a frame has one camera.
    void Add(std::span<const RibbonVertex> triangles, const Mat4& viewProjection);
    bool Empty() const { return vertices.empty(); }
    // Returns the draw calls made (none or one).
    int Draw();

  private:
    GlProgram program;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    // Position and premultiplied colour of each vertex, kept between frames so that drawing
    // allocates nothing once it has grown.
    std::vector<float> vertices;
    Mat4 camera;
};

}  // namespace engine
