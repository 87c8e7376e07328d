// The OpenGL ES 3.0 renderer: lit meshes (some with a picture), then the 2D UI batched through
// one shape shader.
#include "engine/render/gles3/Gles3Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gles3/ShaderSources.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

namespace engine {

namespace {

// Queues a frame's draws and issues them to OpenGL ES at its end. BeginFrame empties the queues;
// each accepted draw is reported to a gate and stored; EndFrame asks the main gate whether
// anything must be redrawn, and Draw then picks a path. With 3D, the scene is drawn whole and the
// UI may come from its own kept picture, governed by hudGate. With UI alone, an offscreen copy or
// the back buffer holds the last picture, so that only changed parts need drawing. Clears and
// scissors on these paths are confined to frameBox when it is set.
constexpr int INDICES_PER_QUAD = 6;
// Position 3, normal 3, colour 4 and texture coordinates 2. Interleave writes this order and the
// MeshAttribute calls in CreateMesh start at floats 0, 3, 6 and 10 to match; change all of them
// together.
constexpr int MESH_FLOATS = 12;
// Far away a sheet of small figures shrinks through its smaller copies; beyond the fifth the
// cells of a sheet would bleed into each other.
constexpr GLint MESH_TEXTURE_LEVELS = 5;

// Filtering straight-alpha texels bleeds dark fringes, so RGBA pixels go up premultiplied.
std::vector<uint8_t> Premultiplied(std::span<const uint8_t> pixels) {
    std::vector<uint8_t> out(pixels.begin(), pixels.end());
    for (size_t i = 0; i + 3 < out.size(); i += 4) {
        unsigned alpha = out[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            // Adding 127 rounds to the nearest value: 201 at alpha 128 gives (25728 + 127) / 255 =
            // 101, where plain division would give 100.
            out[i + c] = static_cast<uint8_t>((out[i + c] * alpha + 127) / 255);
        }
    }
    return out;
}

// A8 has a single channel and nothing to multiply, so its bytes are copied as they are.
std::vector<uint8_t> UploadPixels(TextureFormat format, std::span<const uint8_t> pixels) {
    return format == TextureFormat::RGBA8 ? Premultiplied(pixels)
                                          : std::vector<uint8_t>(pixels.begin(), pixels.end());
}

GLenum PixelFormat(TextureFormat format) {
    return format == TextureFormat::A8 ? GL_RED : GL_RGBA;
}

// Must stay paired with PixelFormat: GL_R8 takes GL_RED data and GL_RGBA8 takes GL_RGBA. An A8
// texture therefore reaches the shader in its red channel.
GLint InternalFormat(TextureFormat format) {
    return format == TextureFormat::A8 ? GL_R8 : GL_RGBA8;
}

// Records the buffer now bound to GL_ARRAY_BUFFER in the bound vertex array, so both must be bound
// before the call. `offset` is in bytes.
void QuadAttribute(GLuint location, GLint size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<const void*>(offset));
}

// Like QuadAttribute, but the start is counted in floats: the colour at float 6 begins at byte 24
// of a 48-byte vertex.
void MeshAttribute(GLuint location, GLint size, size_t firstFloat) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, MESH_FLOATS * sizeof(float),
                          reinterpret_cast<const void*>(firstFloat * sizeof(float)));
}

// Normals are read at each position's index, and so are colours and uvs unless they are empty, so
// those lists must be as long as the positions. CreateMesh asks data.Problem() before it calls
// this.
std::vector<float> Interleave(const MeshData& data) {
    std::vector<float> out;
    out.reserve(data.positions.size() * MESH_FLOATS);
    for (size_t i = 0; i < data.positions.size(); ++i) {
        const Vec3& p = data.positions[i];
        const Vec3& n = data.normals[i];
        Color c = data.colors.empty() ? Color{} : data.colors[i];
        Vec2 uv = data.uvs.empty() ? Vec2{} : data.uvs[i];
        out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, uv.x, uv.y});
    }
    return out;
}

// The inverse transpose of the model's upper 3x3, column-major, so normals survive scaling.
void NormalMatrix(const Mat4& model, float out[9]) {
    Mat4 inverse = model.Inverse();
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Matrices are held as m[column][row], so reading with the two swapped is the
            // transpose. A model that doubles x puts 0.5 in out[0].
            out[column * 3 + row] = inverse.m[row][column];
        }
    }
}

// The sphere round the bounding box, not the tightest one round the points: a box from -1 to 1 on
// each axis gives centre 0 and radius 1.73. There must be at least one position, since front() is
// read.
void Bound(const MeshData& data, Vec3& centre, float& radius) {
    Vec3 low = data.positions.front(), high = low;
    for (const Vec3& p : data.positions) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    centre = (low + high) * 0.5f;
    radius = (high - centre).Length();
}

// The length of the longest of the model's first three columns. A model that scales by 1, 3 and 2
// gives 3, so that a sphere's radius times this still covers the mesh whichever way the scale
// stretches it.
float LargestScale(const Mat4& model) {
    float largest = 0;
    for (int column = 0; column < 3; ++column) {
        const float* c = model.m[column];
        largest = std::max(largest, std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]));
    }
    return largest;
}

}  // namespace

// Null when Init fails; the half-made renderer is destroyed on the way out, so a caller only gets
// one whose required programs were built.
std::unique_ptr<Gles3Renderer> Gles3Renderer::Create() {
    std::unique_ptr<Gles3Renderer> renderer(new Gles3Renderer());
    if (!renderer->Init()) {
        return nullptr;
    }
    return renderer;
}

bool Gles3Renderer::Init() {
    std::string error;
    // The chain stops at the first program that fails, so `error` holds that one's message. These
    // programs are required; the cover pass and the kept UI picture below are optional and only
    // log when they cannot run.
    if (!BuildQuadPrograms(error) ||
        !meshProgram.Build(shaders::MESH_VERTEX, shaders::MESH_FRAGMENT, error) ||
        !texturedMeshProgram.Build(shaders::MESH_VERTEX, shaders::TEXTURED_MESH_FRAGMENT, error) ||
        !ribbons.Init(error)) {
        Log::Error("renderer shaders failed: " + error);
        return false;
    }
    InitQuadBuffers();
    const GLubyte* extensions = glGetString(GL_EXTENSIONS);
    bgraPictures =
        extensions != nullptr && std::strstr(reinterpret_cast<const char*>(extensions),
                                             "GL_EXT_texture_format_BGRA8888") != nullptr;
    // Needs quadIndexBuffer, so it comes after InitQuadBuffers. On failure Ready() stays false and
    // DrawCovers leaves the depth work out.
    if (!coverPass.Init(quadIndexBuffer, error)) {
        Log::Info("every UI quad is shaded: " + error);
    }
    if (!hud.Init(error)) {
        Log::Info("the UI over 3D is drawn in every frame: " + error);
    }
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter wants smaller copies, and without them this one-level texture
    // would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // GL holds an error until it is asked for, so this one check covers the set-up calls above.
    GLenum status = glGetError();
    if (status != GL_NO_ERROR) {
        Log::Error("renderer set-up failed with GL error " + std::to_string(status));
        return false;
    }
    const GLubyte* name = glGetString(GL_RENDERER);
    Log::Info(std::string("renderer: ") +
              (name != nullptr ? reinterpret_cast<const char*>(name) : "unnamed"));
    return true;
}

// Their uniforms never change, so they are set once here.
bool Gles3Renderer::BuildQuadPrograms(std::string& error) {
    // IssueQuads picks a program by using range.program as an index, so this order must match the
    // values of that enum.
    const std::string fragments[3] = {
        std::string(shaders::QUAD_SHAPE_HEADER) + shaders::QUAD_PLAIN_MAIN,
        shaders::QUAD_GLYPH_FRAGMENT,
        std::string(shaders::QUAD_SHAPE_HEADER) + shaders::QUAD_TEXTURED_MAIN};
    for (int i = 0; i < 3; ++i) {
        GlProgram& program = quadPrograms[i];
        if (!program.Build(shaders::QUAD_VERTEX, fragments[i].c_str(), error)) {
            return false;
        }
        // glUniform calls act on the program in use, so this has to come before them.
        program.Use();
        // A starting value: IssueQuads sets the size again from UiWidth() whenever it switches
        // program, while the texture unit set below stays.
        glUniform2f(program.Uniform("uLogicalSize"), UI_WIDTH, UI_HEIGHT);
        glUniform1i(program.Uniform("uTexture"), 0);
    }
    glUseProgram(0);
    return true;
}

// The vertex array remembers the index buffer and the attribute layout, so drawing needs only the
// array bound. The index buffer is empty until UploadQuadIndices fills it.
void Gles3Renderer::InitQuadBuffers() {
    glGenVertexArrays(1, &quadVertexArray);
    glGenBuffers(1, &quadVertexBuffer);
    glGenBuffers(1, &quadIndexBuffer);
    glBindVertexArray(quadVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, quadVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer);
    QuadAttribute(0, 2, offsetof(QuadVertex, x));
    QuadAttribute(1, 2, offsetof(QuadVertex, localX));
    QuadAttribute(2, 2, offsetof(QuadVertex, u));
    QuadAttribute(3, 4, offsetof(QuadVertex, color));
    QuadAttribute(4, 4, offsetof(QuadVertex, outline));
    QuadAttribute(5, 4, offsetof(QuadVertex, shape));
    QuadAttribute(6, 2, offsetof(QuadVertex, kind));
    QuadAttribute(7, 1, offsetof(QuadVertex, depth));
    // Unbound so that a later index buffer binding cannot replace the one recorded here.
    glBindVertexArray(0);
}

// The GL context must still be current, as the names are deleted through it.
Gles3Renderer::~Gles3Renderer() {
    textures.ForEach([](GlTexture& t) { glDeleteTextures(1, &t.name); });
    meshes.ForEach([](GlMesh& m) {
        glDeleteVertexArrays(1, &m.vertexArray);
        glDeleteBuffers(1, &m.vertexBuffer);
        glDeleteBuffers(1, &m.indexBuffer);
    });
    DestroyTarget();
    glDeleteTextures(1, &whiteTexture);
    glDeleteVertexArrays(1, &quadVertexArray);
    glDeleteBuffers(1, &quadVertexBuffer);
    glDeleteBuffers(1, &quadIndexBuffer);
}

void Gles3Renderer::BeginFrame(int drawableWidth, int drawableHeight, Viewport letterbox,
                               Color clear) {
    // The parts' storage is kept, so that a steady run of frames allocates nothing.
    std::vector<PixelRect> parts = std::move(stats.presentParts);
    parts.clear();
    stats = {};
    stats.presentParts = std::move(parts);
    batch.Clear();
    meshDraws.clear();
    ribbons.Clear();
    inFrame = true;
    // A negative size becomes 0, and with 0 both EnsureTarget and ReadPixels give up and return
    // false.
    frameWidth = std::max(0, drawableWidth);
    frameHeight = std::max(0, drawableHeight);
    viewport = letterbox;
    clearColor = clear;
    batch.SetPixelsPerUnit(std::min(letterbox.w / UiWidth(), letterbox.h / UI_HEIGHT));
    batch.SetScreenWidth(UiWidth());
    // Both gates start from the same frame. The main one is told of meshes and UI, the other of UI
    // draws only, so a moving mesh does not make the UI picture stale.
    gate.Begin(frameWidth, frameHeight, letterbox, clear, UiWidth());
    hudGate.Begin(frameWidth, frameHeight, letterbox, clear, UiWidth());
}

// A second call without a new BeginFrame does nothing. When the gate finds nothing to redraw, no
// GL drawing happens and the frame is marked unchanged in the stats.
void Gles3Renderer::EndFrame() {
    if (!inFrame) {
        return;
    }
    inFrame = false;
    Redraw redraw = gate.End();
    if (!redraw.needed) {
        stats.unchanged = true;
        return;
    }
    if (gpuTiming) {
        gpuTimer.Begin();
    }
    Draw(redraw);
    if (gpuTiming) {
        gpuTimer.End();
        stats.gpuSeconds = gpuTimer.TakeSeconds();
    }
}

void Gles3Renderer::SetGpuTiming(bool on) {
    // The timer is started on the first request that finds it unavailable. If it cannot start,
    // gpuTiming stays false and EndFrame leaves it alone.
    if (on && !gpuTimer.Available()) {
        const GLubyte* extensions = glGetString(GL_EXTENSIONS);
        if (extensions == nullptr || !gpuTimer.Start(reinterpret_cast<const char*>(extensions))) {
            Log::Info("the GL driver reports no GPU times");
        }
    }
    gpuTiming = on && gpuTimer.Available();
}

void Gles3Renderer::Draw(const Redraw& redraw) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A 3D scene changes every frame and covers everything: nothing is worth keeping.
    if (!meshDraws.empty() || !ribbons.Empty()) {
        // The scene overwrites the window without updating either kept picture, so the next frame
        // of UI alone has to be drawn whole.
        targetValid = false;
        backKept = false;
        DrawScene();
        return;
    }
    // The UI alone needs no picture of itself; it is made again when 3D comes back.
    hud.Release();
    hudGate.Invalidate();
    if (partPresent) {
        DrawInBackBuffer(redraw);
        return;
    }
    // Take a whole frame after a partial one, another whole one, then two partial ones. The first
    // is drawn whole and kept; the second is drawn whole and not kept; the third finds no valid
    // picture, so it is drawn whole and kept; the fourth goes through DrawPart.
    bool afterWhole = askedWhole;
    askedWhole = redraw.whole;
    if (!redraw.whole && targetValid && EnsureTarget()) {
        DrawPart(redraw.area);
        return;
    }
    DrawWhole();
    // Whole frames tend to come in runs (a screen opening, a tween across it): within a run the
    // picture is not kept, and the first frame that changes only a part is drawn whole and
    // kept again.
    targetValid = false;
    if ((!redraw.whole || !afterWhole) && EnsureTarget()) {
        // Read from the window before it is presented, because its contents need not survive that.
        CopyPicture(0, target, std::nullopt);
        targetValid = true;
    }
}

void Gles3Renderer::DrawWhole() {
    DrawClearedMeshes();
    DrawQuads();
}

// The whole window cleared and the meshes drawn, ready for the UI on top.
void Gles3Renderer::DrawClearedMeshes() {
    // Clear and ApplyScissor both read frameBox, so a box left set would confine the whole frame
    // to it.
    frameBox.reset();
    Clear();
    glEnable(GL_BLEND);
    // For premultiplied colours: half-transparent red is stored as 0.5, 0, 0, 0.5 and over white
    // gives 1, 0.5, 0.5. DrawMeshes turns blending on and off but relies on this function being
    // set.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetGlViewport(viewport);
    DrawMeshes();
}

// The scene is drawn whole, and the UI over it comes from its kept picture, drawn again where it
// changed.
void Gles3Renderer::DrawScene() {
    bool fresh = false;
    // Without a kept picture the UI quads are drawn straight over the scene. The gate is
    // invalidated because changes in such frames do not reach the picture, which must be drawn
    // afresh when it is used again.
    if (!keptHud || !hud.Ensure(frameWidth, frameHeight, fresh)) {
        hudGate.Invalidate();
        DrawWhole();
        return;
    }
    // A new picture holds nothing yet, so a partial update would leave the rest of it undefined.
    if (fresh)
        hudGate.Invalidate();
    const Redraw changed = hudGate.End();
    if (changed.needed)
        DrawHud(changed);
    // DrawHud has bound the window again by now. The scene must be down before LayHud, which puts
    // the UI on top of it.
    DrawClearedMeshes();
    LayHud();
}

// Into the picture, clear where nothing is drawn; the boxes it is laid in are found again.
void Gles3Renderer::DrawHud(const Redraw& redraw) {
    hud.Target();
    stats.hudParts = static_cast<int>(redraw.parts.size());
    // The vertices go up once, then IssueQuads draws them for each part under that part's scissor.
    // A frame without quads still clears its parts, so that UI which has gone disappears from the
    // picture.
    const bool any = UploadQuads();
    // Alpha 0 leaves the scene showing wherever no quad is drawn.
    glClearColor(0, 0, 0, 0);
    for (const Rect& part : redraw.parts) {
        if (redraw.whole)
            frameBox.reset();
        else
            frameBox = PixelBox(part);
        // glClear ignores the viewport but obeys the scissor, so this is what keeps the clear
        // inside the part. With no frameBox the scissor is off and the whole picture is cleared.
        ApplyScissor(std::nullopt);
        glClear(GL_COLOR_BUFFER_BIT);
        if (any) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            SetGlViewport(viewport);
            IssueQuads();
        }
    }
    frameBox.reset();
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    hudBoxes.clear();
    const ScissorBox all{0, 0, frameWidth, frameHeight};
    for (const Rect& area : hudGate.Covered()) {
        const ScissorBox b = PixelBox(area);
        // Cuts each box to the drawable: one at x -5 and 20 wide becomes x 0 and 15 wide. A box
        // wholly outside has right <= left or top <= bottom and is dropped.
        const int left = std::max(b.x, 0), bottom = std::max(b.y, 0);
        const int right = std::min(b.x + b.w, all.w), top = std::min(b.y + b.h, all.h);
        if (right > left && top > bottom)
            hudBoxes.push_back({left, bottom, right - left, top - bottom});
    }
}

// An empty UI costs nothing here. All the boxes count as one draw call in the stats.
void Gles3Renderer::LayHud() {
    if (hudBoxes.empty())
        return;
    hud.Lay(hudBoxes);
    ++stats.drawCalls;
    SetGlViewport(viewport);
}

void Gles3Renderer::SetKeptHud(bool on) {
    // Setting the same value again must not throw away a picture that is still good.
    if (on == keptHud)
        return;
    keptHud = on;
    hudGate.Invalidate();
    if (!on)
        hud.Release();
}

// The last picture goes back into the window and only the changed part is drawn over it, in
// the window itself, so its pixels come out exactly as a whole frame's would.
void Gles3Renderer::DrawPart(const Rect& area) {
    // The whole picture is copied in, not just the part, because the back buffer's contents cannot
    // be relied on after a present.
    CopyPicture(target, 0, std::nullopt);
    frameBox = PixelBox(area);
    stats.redrawnArea = area;
    Clear();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetGlViewport(viewport);
    DrawQuads();
    // Only the redrawn box goes back; outside it the kept picture already equals the window.
    CopyPicture(0, target, frameBox);
    frameBox.reset();
}

// The back buffer is the kept picture: no copy either way, and only the parts are shown.
void Gles3Renderer::DrawInBackBuffer(const Redraw& redraw) {
    // backKept is false after a 3D frame and after SetPartPresent, so the first UI frame is drawn
    // and presented whole. From then on this path depends on the window system leaving the back
    // buffer as it was between frames.
    if (redraw.whole || !backKept) {
        DrawWhole();
        backKept = true;
        stats.presentParts.assign(1, PixelRect{0, 0, frameWidth, frameHeight});
        return;
    }
    stats.redrawnArea = redraw.area;
    bool any = UploadQuads();
    // Each part is cleared and gets the quads under its own scissor. Blended quads must not land
    // twice on old pixels, so the clear has to come first.
    for (const Rect& part : redraw.parts) {
        frameBox = PixelBox(part);
        Clear();
        if (any) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            SetGlViewport(viewport);
            IssueQuads();
        }
        const ScissorBox& box = *frameBox;
        // GL counts rows from the bottom, presentParts from the top: in a drawable 600 high, a box
        // at y 100 and 50 high becomes y 450.
        stats.presentParts.push_back(PixelRect{box.x, frameHeight - box.y - box.h, box.w, box.h});
    }
    frameBox.reset();
}

// Whatever was drawn under the other setting is not taken as the kept picture: the next UI frame
// starts over with a whole draw.
void Gles3Renderer::SetPartPresent(bool on) {
    partPresent = on;
    backKept = false;
    gate.Invalidate();
}

bool Gles3Renderer::EnsureTarget() {
    if (target != 0 && targetWidth == frameWidth && targetHeight == frameHeight) {
        return true;
    }
    // A size change lands here as well: the old picture is released before one of the new size is
    // made.
    DestroyTarget();
    if (frameWidth <= 0 || frameHeight <= 0) {
        return false;
    }
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    AttachTargetColor();
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Returning false sends Draw down the whole-frame path, so the UI still appears, only without
    // reuse.
    if (!complete) {
        Log::Warning("no offscreen picture for the UI; every frame is drawn whole");
        DestroyTarget();
        return false;
    }
    targetWidth = frameWidth;
    targetHeight = frameHeight;
    return true;
}

// In the window's own byte order where the driver has it, so that a copy either way is a copy
// of memory on a software driver; else in plain RGBA.
void Gles3Renderer::AttachTargetColor() {
    // The two branches make different kinds of GL object in targetColor. DestroyTarget reads the
    // same flag to choose the matching delete call, so the flag must not change while a target
    // exists.
    if (bgraPictures) {
        glGenTextures(1, &targetColor);
        glBindTexture(GL_TEXTURE_2D, targetColor);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, frameWidth, frameHeight, 0, GL_BGRA_EXT,
                     GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, targetColor, 0);
        return;
    }
    glGenRenderbuffers(1, &targetColor);
    glBindRenderbuffer(GL_RENDERBUFFER, targetColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, frameWidth, frameHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, targetColor);
}

// Also works when no target exists, and leaves the sizes at 0 so that EnsureTarget does not take
// the old one for a match.
void Gles3Renderer::DestroyTarget() {
    if (target != 0) {
        glDeleteFramebuffers(1, &target);
        if (bgraPictures) {
            glDeleteTextures(1, &targetColor);
        } else {
            glDeleteRenderbuffers(1, &targetColor);
        }
    }
    target = targetColor = 0;
    targetWidth = targetHeight = 0;
    targetValid = false;
}

// The kept picture is stored upside down: inside the driver the window's rows run the other
// way, so copying each way moves whole rows unchanged (on a software driver, a memory copy
// rather than a draw). `box` is in the window's coordinates.
void Gles3Renderer::CopyPicture(GLuint from, GLuint to,
                                const std::optional<ScissorBox>& box) const {
    ScissorBox all{0, 0, frameWidth, frameHeight};
    const ScissorBox& b = box ? *box : all;
    const int window[4] = {b.x, b.y, b.x + b.w, b.y + b.h};
    // Top and bottom are swapped on purpose, and the blit flips the rows. With a frame 600 high, a
    // box at y 100 and 50 high is 100 to 150 in the window and 500 to 450 in the kept picture.
    const int kept[4] = {b.x, frameHeight - b.y, b.x + b.w, frameHeight - b.y - b.h};
    const int* source = from == target ? kept : window;
    const int* destination = to == target ? kept : window;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // A blit's writes are cut by the scissor, so one left on would copy only part of the box.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(source[0], source[1], source[2], source[3], destination[0], destination[1],
                      destination[2], destination[3], GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Black outside the letterbox, the clear colour inside it; only within the frame's box.
void Gles3Renderer::Clear() const {
    glViewport(0, 0, frameWidth, frameHeight);
    // glClear obeys the write masks. CoverPass::End leaves depth writes off, so without these
    // lines the next depth clear would do nothing.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    // A letterbox that fills the drawable leaves no black to clear first.
    const bool bars = !(viewport == Viewport{0, 0, frameWidth, frameHeight});
    const Color first = bars ? Color{0, 0, 0, 1} : clearColor;
    glClearColor(first.r, first.g, first.b, 1);
    glClearDepthf(1);
    ApplyScissor(std::nullopt);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!bars) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // The letterbox counts y from the top and GL from the bottom, hence the turn. ApplyScissor
    // also cuts it to frameBox, so a partial redraw does not clear the rest of the letterbox.
    ApplyScissor(
        ScissorBox{viewport.x, frameHeight - viewport.y - viewport.h, viewport.w, viewport.h});
    glClearColor(clearColor.r, clearColor.g, clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// A draw's own clip, cut down to the part of the drawable this frame draws.
void Gles3Renderer::ApplyScissor(const std::optional<ScissorBox>& range) const {
    std::optional<ScissorBox> box = range ? range : frameBox;
    if (range && frameBox) {
        // The overlap of both boxes: a clip from 10 to 40 and a frame box from 25 to 75 leave 25
        // to 40, 15 wide. Boxes that do not meet get size 0, which draws nothing; a negative size
        // would be a GL error and leave the old scissor in force.
        int left = std::max(range->x, frameBox->x);
        int bottom = std::max(range->y, frameBox->y);
        int right = std::min(range->x + range->w, frameBox->x + frameBox->w);
        int top = std::min(range->y + range->h, frameBox->y + frameBox->h);
        box = ScissorBox{left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
    }
    if (!box) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(box->x, box->y, box->w, box->h);
}

// The pixels a logical rectangle touches, rounded outwards.
ScissorBox Gles3Renderer::PixelBox(const Rect& logical) const {
    float sx = viewport.w / UiWidth();
    float sy = viewport.h / UI_HEIGHT;
    // With a scale of 1.5 and no offset, logical x from 10.3 to 20.1 is 15.45 to 30.15 and becomes
    // pixels 15 to 31. Rounding inwards would leave stale pixels along the edges of a redrawn
    // part.
    int left = static_cast<int>(std::floor(viewport.x + logical.x * sx));
    int right = static_cast<int>(std::ceil(viewport.x + logical.Right() * sx));
    int top = static_cast<int>(std::floor(viewport.y + logical.y * sy));
    int bottom = static_cast<int>(std::ceil(viewport.y + logical.Bottom() * sy));
    return ScissorBox{left, frameHeight - bottom, std::max(0, right - left),
                      std::max(0, bottom - top)};
}

// One flag serves all the draw calls, so a caller that draws outside a frame logs a single warning
// in the renderer's life, naming the first call that did it.
bool Gles3Renderer::Accepting(const char* call) {
    if (!inFrame && !warnedOutsideFrame) {
        Log::Warning(std::string(call) + " called outside a frame; ignored");
        warnedOutsideFrame = true;
    }
    return inFrame;
}

// Shared by missing textures and missing meshes: whichever comes first is logged, and later ones
// are skipped silently.
void Gles3Renderer::WarnMissing(const char* message) {
    if (!warnedMissing) {
        Log::Warning(message);
        warnedMissing = true;
    }
}

const Gles3Renderer::GlTexture* Gles3Renderer::FindTexture(TextureId texture) {
    const GlTexture* found = textures.Find(texture);
    if (found == nullptr) {
        WarnMissing("a draw names a texture that does not exist; skipped");
    }
    return found;
}

void Gles3Renderer::SetGlViewport(const Viewport& v) const {
    // Turns the y from the top into GL's from the bottom: in a drawable 600 high, a viewport at y
    // 0 and 500 high starts at row 100.
    glViewport(v.x, frameHeight - v.y - v.h, v.w, v.h);
}

std::optional<ScissorBox> Gles3Renderer::Scissor(const std::optional<Rect>& clip) const {
    if (!clip) {
        return std::nullopt;
    }
    float sx = viewport.w / UiWidth();
    float sy = viewport.h / UI_HEIGHT;
    // Each edge is rounded to the nearest pixel by itself, unlike PixelBox. Two clips that share a
    // logical edge thus share the pixel edge too, with no gap or overlap, which rounding a width
    // would not ensure.
    int left = static_cast<int>(std::lround(viewport.x + clip->x * sx));
    int right = static_cast<int>(std::lround(viewport.x + clip->Right() * sx));
    int top = static_cast<int>(std::lround(viewport.y + clip->y * sy));
    int bottom = static_cast<int>(std::lround(viewport.y + clip->Bottom() * sy));
    return ScissorBox{left, frameHeight - bottom, std::max(0, right - left),
                      std::max(0, bottom - top)};
}

void Gles3Renderer::DrawRect(const RectDraw& def) {
    if (Accepting("DrawRect")) {
        ++stats.rects;
        // Both gates must hear of each draw that goes into the batch; one they miss could change
        // without the frame being redrawn.
        gate.Add(def);
        hudGate.Add(def);
        batch.AddRect(def, Scissor(def.clip));
    }
}

void Gles3Renderer::DrawEllipse(const EllipseDraw& def) {
    if (Accepting("DrawEllipse")) {
        ++stats.ellipses;
        gate.Add(def);
        hudGate.Add(def);
        batch.AddEllipse(def, Scissor(def.clip));
    }
}

void Gles3Renderer::DrawTexture(const TextureDraw& def) {
    if (!Accepting("DrawTexture")) {
        return;
    }
    // The draw is looked up before anything is counted or queued, so a missing texture leaves no
    // trace in the gates or the batch.
    if (const GlTexture* t = FindTexture(def.texture)) {
        ++stats.textures;
        gate.Add(def);
        hudGate.Add(def);
        batch.AddTexture(def, t->name, t->info.format == TextureFormat::A8, Scissor(def.clip));
    }
}

void Gles3Renderer::DrawGlyphs(const GlyphDraw& def) {
    if (!Accepting("DrawGlyphs") || def.quads.empty()) {
        return;
    }
    if (const GlTexture* t = FindTexture(def.texture)) {
        stats.glyphs += static_cast<int>(def.quads.size());
        gate.Add(def);
        hudGate.Add(def);
        batch.AddGlyphs(def, t->name, Scissor(def.clip));
    }
}

TextureId Gles3Renderer::CreateTexture(int width, int height, TextureFormat format,
                                       std::span<const uint8_t> pixels) {
    if (!TextureRules::CheckCreate(width, height, format, pixels.size())) {
        return {};
    }
    // Storage made by glTexStorage2D starts with undefined contents, so a texture without pixels
    // is given zeros to upload.
    std::vector<uint8_t> data = pixels.empty()
                                    ? std::vector<uint8_t>(static_cast<size_t>(width) * height *
                                                           TextureRules::BytesPerPixel(format))
                                    : UploadPixels(format, pixels);
    TextureId made = StoreTexture({0, {width, height, format}, false}, 1, data);
    // These settings apply to the bound texture, which is the new one only because StoreTexture
    // leaves it bound. CreateMeshTexture relies on the same.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return made;
}

// Storage of exactly the levels asked for: left to guess, the driver may hold a chain it
// never uses, or hold two while it grows one.
TextureId Gles3Renderer::StoreTexture(GlTexture texture, int levels,
                                      std::span<const uint8_t> pixels) {
    const TextureInfo& info = texture.info;
    Invalidate();
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glTexStorage2D(GL_TEXTURE_2D, levels, static_cast<GLenum>(InternalFormat(info.format)),
                   info.width, info.height);
    // Rows are packed without gaps. At the default alignment of 4, an A8 row of 5 pixels would be
    // read as 8 bytes, slanting the picture and running past the end of the data.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, info.width, info.height, PixelFormat(info.format),
                    GL_UNSIGNED_BYTE, pixels.data());
    // Stored with the texture so that DestroyTexture takes off exactly what was added here.
    texture.bytes = TextureRules::Bytes(info.width, info.height, info.format, levels);
    textureBytes += texture.bytes;
    Log::Debug("texture " + std::to_string(info.width) + "x" + std::to_string(info.height) +
               " in " + std::to_string(levels) + " levels, " + std::to_string(texture.bytes) +
               " bytes; the textures hold " + std::to_string(textureBytes));
    return textures.Add(texture);
}

bool Gles3Renderer::UpdateTexture(TextureId texture, int x, int y, int width, int height,
                                  std::span<const uint8_t> pixels) {
    const GlTexture* t = textures.Find(texture);
    if (t == nullptr) {
        Log::Warning("UpdateTexture on a texture that does not exist");
        return false;
    }
    // Also guarantees that the pixels fill the region, which the upload below reads without any
    // size of its own.
    if (!TextureRules::CheckUpdate(t->info, x, y, width, height, pixels.size())) {
        return false;
    }
    Invalidate();
    std::vector<uint8_t> data = UploadPixels(t->info.format, pixels);
    glBindTexture(GL_TEXTURE_2D, t->name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, PixelFormat(t->info.format),
                    GL_UNSIGNED_BYTE, data.data());
    // The upload changes level 0 only; the smaller copies would go on showing the old pixels.
    if (t->mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return true;
}

void Gles3Renderer::DestroyTexture(TextureId texture) {
    if (GlTexture* t = textures.Find(texture)) {
        Invalidate();
        // The entry is read here and removed last, since `t` points into the table.
        textureBytes -= t->bytes;
        glDeleteTextures(1, &t->name);
        textures.Remove(texture);
    }
}

TextureId Gles3Renderer::CreateMeshTexture(int width, int height, std::span<const uint8_t> rgba) {
    if (!TextureRules::CheckCreate(width, height, TextureFormat::RGBA8, rgba.size())) {
        return {};
    }
    std::vector<uint8_t> data = rgba.empty()
                                    ? std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)
                                    : Premultiplied(rgba);
    // 300x20 would have 9 levels down to 1x1 and gets 5.
    const int levels = TextureRules::Levels(width, height, MESH_TEXTURE_LEVELS);
    TextureId made = StoreTexture({0, {width, height, TextureFormat::RGBA8}, true}, levels, data);
    // Fills the smaller levels from level 0, so it must follow the upload in StoreTexture.
    glGenerateMipmap(GL_TEXTURE_2D);
    // One smaller copy is sampled, not a blend of two: the same look at half the cost.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return made;
}

void Gles3Renderer::SetCamera(const Mat4& view, const Mat4& projection, Vec3 light) {
    // Each mesh draw copies this matrix and the light as they stand when it is queued. SetCamera
    // therefore has to come before the draws it is for, and a later call does not alter those
    // already queued.
    viewProjection = projection * view;
    Vec3 normalized = light.Normalized();
    // A zero vector has no direction, so such a light shines straight along negative y.
    lightDir = normalized == Vec3::Zero() ? Vec3{0, -1, 0} : normalized;
}

MeshId Gles3Renderer::CreateMesh(const MeshData& data) {
    std::string problem = data.Problem();
    if (!problem.empty()) {
        Log::Warning("CreateMesh refused: " + problem);
        return {};
    }
    gate.Invalidate();
    std::vector<float> vertices = Interleave(data);
    GlMesh mesh;
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    // A mesh without colours counts as opaque, because all_of is true for an empty list. One
    // vertex with alpha below 1 puts the whole mesh in the blended pass.
    mesh.opaque = std::all_of(data.colors.begin(), data.colors.end(),
                              [](const Color& c) { return c.a >= 1.0f; });
    Bound(data, mesh.centre, mesh.radius);
    glGenVertexArrays(1, &mesh.vertexArray);
    glGenBuffers(1, &mesh.vertexBuffer);
    glGenBuffers(1, &mesh.indexBuffer);
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STATIC_DRAW);
    // Bound while the mesh's vertex array is bound, which records it; DrawOneMesh then binds only
    // the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    MeshAttribute(0, 3, 0);
    MeshAttribute(1, 3, 3);
    MeshAttribute(2, 4, 6);
    MeshAttribute(3, 2, 10);
    glBindVertexArray(0);
    return meshes.Add(mesh);
}

void Gles3Renderer::DestroyMesh(MeshId mesh) {
    if (GlMesh* m = meshes.Find(mesh)) {
        glDeleteVertexArrays(1, &m->vertexArray);
        glDeleteBuffers(1, &m->vertexBuffer);
        glDeleteBuffers(1, &m->indexBuffer);
        meshes.Remove(mesh);
    }
}

void Gles3Renderer::DrawMesh(MeshId mesh, const Mat4& model, Color color) {
    DrawTexturedMesh(mesh, model, color, {});
}

void Gles3Renderer::DrawTexturedMesh(MeshId mesh, const Mat4& model, Color color,
                                     const MeshTexture& texture) {
    if (!Accepting("DrawMesh")) {
        return;
    }
    if (meshes.Find(mesh) == nullptr) {
        WarnMissing("DrawMesh names a mesh that does not exist; skipped");
        return;
    }
    // A picture that is not found does not drop the mesh: it is drawn with the untextured program,
    // and textureName 0 marks that for the later passes.
    const GlTexture* picture = textures.Find(texture.texture);
    MeshTexture shown = picture != nullptr ? texture : MeshTexture{};
    ++stats.meshes;
    // Only the main gate is told: meshes are no part of the UI picture that hudGate looks after.
    gate.AddMesh(mesh, model, color, viewProjection, lightDir, shown);
    meshDraws.push_back(
        {mesh, model, color, viewProjection, lightDir, shown, picture ? picture->name : 0});
}

// Opaque meshes first, near ones first, without blending; then the see-through ones (shadows) in
// the order they came, blended over them; then the trails.
void Gles3Renderer::DrawMeshes() {
    if (meshDraws.empty() && ribbons.Empty()) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glActiveTexture(GL_TEXTURE0);
    // The first pass needs no blending as it holds opaque draws only. The second, blended, is
    // tested against the depths the first one wrote, so the order matters.
    glDisable(GL_BLEND);
    DrawLitPass(true);
    glEnable(GL_BLEND);
    DrawLitPass(false);
    stats.drawCalls += ribbons.Draw();
    glBindVertexArray(0);
    // The UI comes next and expects neither culling nor the depth test; DrawCovers turns the test
    // on itself when it wants it.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void Gles3Renderer::DrawRibbons(std::span<const RibbonVertex> triangles) {
    if (!Accepting("DrawRibbons") || triangles.size() < 3) {
        return;
    }
    // A trail is there only while something moves, so its frame is always drawn.
    gate.Invalidate();
    stats.ribbonTriangles += static_cast<int>(triangles.size() / 3);
    ribbons.Add(triangles, viewProjection);
}

// A picture's texels are drawn whole or not at all, so a textured mesh is opaque.
bool Gles3Renderer::IsOpaque(const MeshDraw& draw, const GlMesh& mesh) const {
    return draw.textureName != 0 || (mesh.opaque && draw.color.a >= 1.0f);
}

// Near things first, so the depth test spares the pixels they hide behind them. Sorted by the
// far side, a dome round everything (the sky) still comes last.
void Gles3Renderer::SortOpaqueNearFirst() {
    opaqueOrder.clear();
    for (size_t i = 0; i < meshDraws.size(); ++i) {
        const GlMesh* mesh = meshes.Find(meshDraws[i].mesh);
        // A mesh destroyed after its draw was queued is no longer found and is left out here.
        if (mesh != nullptr && IsOpaque(meshDraws[i], *mesh))
            opaqueOrder.push_back({FarDepth(meshDraws[i], *mesh), static_cast<uint32_t>(i)});
    }
    // Ties keep the order the draws came in.
    std::sort(opaqueOrder.begin(), opaqueOrder.end());
}

// The distance along the view of the far side of the mesh's sphere.
float Gles3Renderer::FarDepth(const MeshDraw& draw, const GlMesh& mesh) const {
    const Vec3 c = draw.model.MultiplyPoint(mesh.centre);
    const auto& m = draw.viewProjection.m;
    // The last row of the matrix times the point, which is clip-space w; for a perspective
    // projection that is the distance along the view.
    const float w = m[0][3] * c.x + m[1][3] * c.y + m[2][3] * c.z + m[3][3];
    // A centre 10 away with radius 2 and scale 3 gives 16. A dome of radius 500 centred on the eye
    // gives 500 and so sorts behind it.
    return w + mesh.radius * LargestScale(draw.model);
}

void Gles3Renderer::DrawLitPass(bool opaque) {
    // Null at first, so the pass's first draw sets its program up whatever was in use before.
    const GlProgram* program = nullptr;
    if (opaque) {
        SortOpaqueNearFirst();
        for (const auto& [depth, index] : opaqueOrder) {
            const MeshDraw& draw = meshDraws[index];
            program = &UseMeshProgram(draw.textureName != 0, program);
            DrawOneMesh(*program, draw);
        }
        return;
    }
    for (const MeshDraw& draw : meshDraws) {
        const GlMesh* mesh = meshes.Find(draw.mesh);
        // The same test that chose the first pass's draws, so each draw whose mesh still exists
        // falls in exactly one pass.
        if (mesh == nullptr || IsOpaque(draw, *mesh) != opaque) {
            continue;
        }
        program = &UseMeshProgram(draw.textureName != 0, program);
        DrawOneMesh(*program, draw);
    }
}

// Switches programs only where a textured draw follows an untextured one or the other way.
const GlProgram& Gles3Renderer::UseMeshProgram(bool textured, const GlProgram* current) {
    const GlProgram& wanted = textured ? texturedMeshProgram : meshProgram;
    if (current != &wanted) {
        wanted.Use();
        // Set at each switch only, since it is the same for all meshes; what differs between draws
        // is set in DrawOneMesh.
        glUniform1f(wanted.Uniform("uAmbient"), AMBIENT);
        if (textured)
            glUniform1i(wanted.Uniform("uTexture"), 0);
    }
    return wanted;
}

// The program passed in must be the one in use, because the uniform calls go to that one whatever
// the locations came from. Both callers ensure it through UseMeshProgram.
void Gles3Renderer::DrawOneMesh(const GlProgram& program, const MeshDraw& draw) {
    const GlMesh* mesh = meshes.Find(draw.mesh);
    if (mesh == nullptr) {
        return;
    }
    float normal[9];
    NormalMatrix(draw.model, normal);
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE,
                       &draw.viewProjection.m[0][0]);
    glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, &draw.model.m[0][0]);
    glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, normal);
    glUniform4f(program.Uniform("uColor"), draw.color.r, draw.color.g, draw.color.b, draw.color.a);
    glUniform3f(program.Uniform("uLightDirection"), draw.lightDir.x, draw.lightDir.y,
                draw.lightDir.z);
    if (draw.textureName != 0) {
        const MeshTexture& t = draw.texture;
        glUniform4f(program.Uniform("uUvTransform"), t.scale.x, t.scale.y, t.offset.x, t.offset.y);
        glBindTexture(GL_TEXTURE_2D, draw.textureName);
    }
    glBindVertexArray(mesh->vertexArray);
    // With an index buffer in the vertex array, the null pointer means offset 0 into it.
    glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
}

void Gles3Renderer::UploadQuadIndices(int quadCount) {
    if (quadCount <= quadIndexCapacity) {
        return;
    }
    // At least doubles, so that a slowly growing UI seldom uploads: from 100, a need of 101 makes
    // 200 and a need of 500 makes 500. The indices depend on the quad's number alone, so what is
    // there stays valid for other frames.
    quadIndexCapacity = std::max(quadCount, quadIndexCapacity * 2);
    std::vector<uint32_t> indices;
    indices.reserve(static_cast<size_t>(quadIndexCapacity) * INDICES_PER_QUAD);
    for (uint32_t q = 0; q < static_cast<uint32_t>(quadIndexCapacity); ++q) {
        uint32_t v = q * QuadBatch::VERTICES_PER_QUAD;
        // Two triangles that share the edge between corners 1 and 2; quad 1 gives 4, 5, 6 and 6,
        // 5, 7.
        indices.insert(indices.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
    }
    // Goes to the index buffer of the bound vertex array, so the caller must have bound
    // quadVertexArray; UploadQuads does.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4),
                 indices.data(), GL_STATIC_DRAW);
}

void Gles3Renderer::DrawQuads() {
    if (UploadQuads())
        IssueQuads();
}

// Once a frame, however many parts of it are drawn.
bool Gles3Renderer::UploadQuads() {
    // Has to run before the counts, vertices, ranges and covers are read.
    batch.Finish(removeHidden);
    if (batch.QuadCount() == 0) {
        return false;
    }
    glBindVertexArray(quadVertexArray);
    const std::vector<QuadVertex>& vertices = batch.Vertices();
    glBindBuffer(GL_ARRAY_BUFFER, quadVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    // The cover pass draws with these same indices, so there must be enough for whichever list is
    // longer.
    UploadQuadIndices(std::max(batch.QuadCount(), static_cast<int>(batch.Covers().size())));
    return true;
}

void Gles3Renderer::IssueQuads() {
    // Covers go first, as their depths are what the quads are tested against. The pass binds its
    // own program and vertex array, so the quads' array is bound after it.
    bool depthTested = DrawCovers();
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(quadVertexArray);
    const GlProgram* inUse = nullptr;
    for (const QuadRange& range : batch.Ranges()) {
        if (range.quadCount == 0) {
            continue;
        }
        const GlProgram& program = quadPrograms[static_cast<int>(range.program)];
        if (&program != inUse) {
            program.Use();
            glUniform2f(program.Uniform("uLogicalSize"), UiWidth(), UI_HEIGHT);
            inUse = &program;
        }
        // Untextured ranges get the white texture, so that the sampler has something valid to
        // read.
        glBindTexture(GL_TEXTURE_2D, range.texture != 0 ? range.texture : whiteTexture);
        // Cuts the range's clip to frameBox, which is how one set of quads can be drawn again for
        // each changed part.
        ApplyScissor(range.scissor);
        auto offset = static_cast<size_t>(range.firstQuad) * INDICES_PER_QUAD * sizeof(uint32_t);
        glDrawElements(GL_TRIANGLES, range.quadCount * INDICES_PER_QUAD, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));
        ++stats.drawCalls;
    }
    if (depthTested) {
        glDisable(GL_DEPTH_TEST);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// The covers' depths go in first, in runs that share a scissor. A frame with 3D in it keeps
// the depth buffer for the meshes and shades every quad.
bool Gles3Renderer::DrawCovers() {
    const std::vector<QuadCover>& covers = batch.Covers();
    if (!removeHidden || !coverPass.Ready() || !meshDraws.empty() || !ribbons.Empty() ||
        covers.empty()) {
        return false;
    }
    coverPass.Begin(covers, UiWidth());
    size_t first = 0;
    for (size_t i = 1; i <= covers.size(); ++i) {
        // Runs one step past the end to close the last run; the size is checked first, so
        // covers[i] is not read there. Scissors A, A, B draw covers 0 and 1 at i = 2 and cover 2
        // at i = 3.
        if (i == covers.size() || covers[i].scissor != covers[first].scissor) {
            ApplyScissor(covers[first].scissor);
            coverPass.Draw(first, i - first);
            ++stats.drawCalls;
            first = i;
        }
    }
    coverPass.End();
    return true;
}

// Reads whatever framebuffer is bound, at the size given to the last BeginFrame. With no size it
// empties `rgba` and returns false, though width and height are still set.
bool Gles3Renderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    width = frameWidth;
    height = frameHeight;
    if (width <= 0 || height <= 0) {
        rgba.clear();
        return false;
    }
    rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL returns the bottom row first; the caller gets the top row first.
    Screenshot::FlipRows(rgba, width, height);
    for (size_t i = 3; i < rgba.size(); i += 4) {
        // Makes the result fully opaque, whatever alpha the drawing left in the framebuffer.
        rgba[i] = 255;
    }
    return true;
}

}  // namespace engine
