// The 2D layer of frames with 3D in them, kept in a texture the drawable's size: drawn again only
// where it changed, and laid over each frame's scene in a few quads, so the scene's frames do not
// shade every label and panel again.
#pragma once

#include "engine/render/gles3/GlProgram.h"
#include "engine/render/gles3/QuadBatch.h"

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <vector>

namespace engine {

class HudPicture {
  public:
    HudPicture() = default;
    HudPicture(const HudPicture&) = delete;
    HudPicture& operator=(const HudPicture&) = delete;
    // The context must still be current.
    ~HudPicture();

    // False, with the reason, when the context cannot run it.
    bool Init(std::string& error);
    // Makes the picture the drawable's size. False when there is none; `fresh` is set when its
    // pixels are new and must all be drawn.
    bool Ensure(int width, int height, bool& fresh);
    // Frees the picture until a frame needs it again.
    void Release();
    // Binds the picture as the target of draws.
    void Target() const;
    // Lays the picture over the window's framebuffer in `boxes` (drawable pixels, rows from the
    // bottom).
    void Lay(std::span<const ScissorBox> boxes);

  private:
    GlProgram program;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint framebuffer = 0;
    GLuint texture = 0;
    int width = 0;
    int height = 0;
    std::vector<float> data;
};

}  // namespace engine
