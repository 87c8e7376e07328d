// Writes the depth of opaque quads' covers before the UI is shaded, so that the driver skips
// the pixels a later opaque quad paints over anyway; the picture comes out the same.
#pragma once

#include "engine/render/gles3/GlProgram.h"
#include "engine/render/gles3/QuadBatch.h"

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <vector>

namespace engine {

class CoverPass {
  public:
    CoverPass() = default;
    CoverPass(const CoverPass&) = delete;
    CoverPass& operator=(const CoverPass&) = delete;
    // The context must still be current.
    ~CoverPass();

    // Needs a current context whose drawable has a depth buffer; the covers' quads are drawn
    // with the renderer's quad index buffer. False, with the reason, when it cannot run.
    bool Init(GLuint quadIndexBuffer, std::string& error);
    bool Ready() const { return vertexArray != 0; }
    // Uploads the covers and writes depth only, until End.
    void Begin(std::span<const QuadCover> covers, float uiWidth);
    void Draw(size_t first, size_t count) const;
    // Colour writes come back; the depth test stays on, with writes off, for the quads.
    void End() const;

  private:
    GlProgram program;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    std::vector<float> data;
};

}  // namespace engine
