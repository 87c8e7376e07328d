// The GLES 3 renderer on a real context (a hidden SDL window); skipped without a display.
#include "tests/engine/text/FontFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/render/MeshFactory.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gles3/Gles3Renderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace engine {
namespace {

// Two thirds of the logical UI, so logical coordinates scale on the way to pixels.
constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;
// 360 / 540 = 2/3. It serves for y as well, because 640 / 960 is the same ratio.
constexpr float SCALE = WIDTH / UI_WIDTH;
// Reads back as about 26, 26, 38 in bytes (0.1 x 255 = 25.5 and 0.15 x 255 = 38.25), the numbers
// that Differing and IsBackground compare with; change them together.
const Color BACKGROUND{0.1f, 0.1f, 0.15f, 1};

// A picture read back from the renderer: four bytes a pixel, row after row with the top row first.
struct Pixels {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;

    // The pixel under a logical UI point.
    const uint8_t* At(Vec2 logical) const {
        // Rounds down: (270, 480) becomes pixel (180, 320). Nothing is clamped, so the point must
        // lie inside the logical screen, short of its right and bottom edges.
        int x = static_cast<int>(logical.x * SCALE), y = static_cast<int>(logical.y * SCALE);
        return &rgba[(static_cast<size_t>(y) * width + x) * 4];
    }
    // Counts the pixels in a logical rect whose red, green and blue together are more than
    // threshold away from the background. White is 229 + 229 + 217 = 675 away.
    int Differing(const Rect& logical, int threshold) const {
        int count = 0;
        // Steps of 1 / SCALE, or 1.5 logical units, move on by one pixel.
        for (float y = logical.y; y < logical.Bottom(); y += 1 / SCALE) {
            for (float x = logical.x; x < logical.Right(); x += 1 / SCALE) {
                const uint8_t* p = At({x, y});
                count +=
                    std::abs(p[0] - 26) + std::abs(p[1] - 26) + std::abs(p[2] - 38) > threshold;
            }
        }
        return count;
    }
};

// Allows 3 steps a channel for rounding; alpha is not looked at.
bool IsBackground(const uint8_t* p) {
    return std::abs(p[0] - 26) < 4 && std::abs(p[1] - 26) < 4 && std::abs(p[2] - 38) < 4;
}

// The display connection and the GL driver keep allocations for the life of the process, which
// the leak checker of sanitizer builds would report; they are not the engine's.
void IgnoreDriverAllocations(bool ignore) {
#if defined(__SANITIZE_ADDRESS__)
    // The two calls must be paired on the same thread, so SetUp turns the checker off and TearDown
    // turns it on again.
    ignore ? __lsan_disable() : __lsan_enable();
#else
    (void)ignore;
#endif
}

// Gives a test the fonts, a hidden window, a current GLES 3 context and a renderer on it. Where
// one of the platform's pieces can't be had the test is skipped, and TearDown still runs, with
// whatever had been made by then.
class Gles3RendererTest : public test::FontFixture {
  protected:
    void SetUp() override {
        test::FontFixture::SetUp();
        // Comes before the first return in this method, so the matching call in TearDown always
        // has a partner.
        IgnoreDriverAllocations(true);
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no DISPLAY";
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            GTEST_SKIP() << "no video: " << SDL_GetError();
        }
        // SDL reads these attributes when it makes the window and the context, so they must be set
        // before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("render test", 0, 0, WIDTH, HEIGHT,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        // Creating the context also makes it current on this thread, which the renderer below
        // relies on for its GL calls.
        context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
        if (context == nullptr) {
            GTEST_SKIP() << "no GLES 3 context: " << SDL_GetError();
        }
        renderer = Gles3Renderer::Create();
        ASSERT_NE(renderer, nullptr);
    }

    void TearDown() override {
        // The renderer goes first, while its context is still alive to delete GL objects in. The
        // context then goes before its window.
        renderer.reset();
        // Null when SetUp skipped before it got this far; the window is tested for the same
        // reason.
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        IgnoreDriverAllocations(false);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<Gles3Renderer> renderer;
};

// Sends rects, text and a mesh through one frame, then checks the counters, single pixels of the
// picture read back, and the PNG written from it.
TEST_F(Gles3RendererTest, DrawsMeshShapesAndTextThenWritesAScreenshot) {
    GlyphAtlas atlas;
    TextLayoutDef label;
    label.width = 460;
    label.height = 80;
    label.fontSize = 48;
    label.pixelsPerUnit = SCALE;
    label.color = {1, 1, 1, 1};
    TextLayoutResult text = TextLayout(Fonts(), atlas).Layout("Crease <b>&</b> Coin", label);
    MeshId box = renderer->CreateMesh(MeshFactory::Box({1, 1, 1}));
    RectDraw red;
    red.rect = {100, 100, 200, 120};
    red.color = {1, 0, 0, 1};
    // The corner's arc is centred on (130, 130). The point (102, 102) is about 39.6 away from
    // there, beyond the radius of 30, so the background must show.
    red.cornerRadius = 30;
    RectDraw clipped;
    clipped.rect = {100, 860, 200, 80};
    clipped.color = {0, 1, 0, 1};
    // Leaves the left half visible: (150, 900) is green, while (250, 900) is inside the rect but
    // outside the clip.
    clipped.clip = Rect{100, 860, 100, 80};
    {
        TextRenderer textRenderer(*renderer, atlas);
        renderer->BeginFrame(WIDTH, HEIGHT, Viewport{0, 0, WIDTH, HEIGHT}, BACKGROUND);
        renderer->SetCamera(Mat4::LookAt({0, 0, 5}, {0, 0, 0}, Vec3::Up()),
                            Mat4::Perspective(40, UI_WIDTH / UI_HEIGHT, 0.1f, 50), {0, 0, -1});
        renderer->DrawRect(red);
        renderer->DrawRect(clipped);
        textRenderer.Draw(text, Affine2::Translate({40, 400}));
        renderer->DrawMesh(box, Mat4::Translate({0, -0.6f, 0}), {0.2f, 0.4f, 1, 1});
        renderer->EndFrame();
    }
    // The clipped rect counts as well, since part of it is visible.
    EXPECT_EQ(renderer->Stats().rects, 2);
    EXPECT_EQ(renderer->Stats().glyphs, static_cast<int>(text.glyphs.size()));
    EXPECT_GT(renderer->Stats().drawCalls, 0);

    Pixels shot;
    ASSERT_TRUE(renderer->ReadPixels(shot.rgba, shot.width, shot.height));
    ASSERT_EQ(shot.width, WIDTH);
    ASSERT_EQ(shot.height, HEIGHT);
    const uint8_t* centre = shot.At(red.rect.Center());
    // Limits of 240 and 15 leave room for rounding and still tell pure red from a blend.
    EXPECT_GT(centre[0], 240);
    EXPECT_LT(centre[1], 15);
    EXPECT_LT(centre[2], 15);
    EXPECT_TRUE(IsBackground(shot.At({102, 102}))) << "the rounded corner is cut away";
    EXPECT_TRUE(IsBackground(shot.At({20, 20})));
    EXPECT_GT(shot.At({150, 900})[1], 240);
    EXPECT_TRUE(IsBackground(shot.At({250, 900}))) << "outside the clip";
    EXPECT_GT(shot.Differing({40, 400, 460, 80}, 100), 200) << "text pixels";
    // The near face is 4.5 from the eye and its centre 0.6 below the axis. 0.6 / (4.5 x tan 20°)
    // is about 0.37 of half the screen's height, so the face is centred near y = 656 and this
    // point lies on it.
    const uint8_t* cube = shot.At({270, 650});
    EXPECT_GT(cube[2], 100) << "the lit box faces the camera";
    EXPECT_LT(cube[0], cube[2]);

    // The process id keeps test runs going on at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("crease-render-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::path file = folder / "frame.png";
    ASSERT_TRUE(Screenshot::WritePng(file.string(), shot.rgba, shot.width, shot.height));
    std::ifstream png(file, std::ios::binary);
    std::string signature(8, '\0');
    png.read(signature.data(), 8);
    // The eight bytes that open a PNG file. None of them is zero, so building the string from a
    // literal keeps them all.
    EXPECT_EQ(signature, std::string("\x89PNG\r\n\x1A\n"));
    // Set this variable to keep the picture and look at it.
    if (std::getenv("CREASE_KEEP_SCREENSHOT") == nullptr) {
        std::filesystem::remove_all(folder);
    }
}

// A see-through mesh sent before an opaque one behind it still shows that one through it: the
// opaque meshes are drawn first, whatever the order they came in.
TEST_F(Gles3RendererTest, SeeThroughMeshesBlendOverOpaqueOnesSentAfterThem) {
    MeshId box = renderer->CreateMesh(MeshFactory::Box({1, 1, 1}));
    renderer->BeginFrame(WIDTH, HEIGHT, Viewport{0, 0, WIDTH, HEIGHT}, BACKGROUND);
    renderer->SetCamera(Mat4::LookAt({0, 0, 5}, {0, 0, 0}, Vec3::Up()),
                        Mat4::Perspective(40, UI_WIDTH / UI_HEIGHT, 0.1f, 50), {0, 0, -1});
    // Its near face is at z 1.5, in front of the blue box's at 0.5. If it were drawn at once and
    // wrote depth, the blue box would fail the depth test behind it.
    renderer->DrawMesh(box, Mat4::Translate({0, 0, 1}), {1, 0, 0, 0.5f});
    renderer->DrawMesh(box, Mat4::Scale({3, 3, 1}), {0, 0, 1, 1});
    renderer->EndFrame();
    Pixels shot;
    ASSERT_TRUE(renderer->ReadPixels(shot.rgba, shot.width, shot.height));
    const uint8_t* middle = shot.At({UI_WIDTH / 2, UI_HEIGHT / 2});
    EXPECT_GT(middle[0], 90) << "the red box in front";
    EXPECT_GT(middle[2], 90) << "the blue box behind it shows through";
    // The red face, 3.5 from the eye, reaches about 188 logical units below the middle and the
    // blue one about 440. A point 200 below therefore shows blue alone.
    const uint8_t* blueOnly = shot.At({UI_WIDTH / 2, UI_HEIGHT / 2 + 200});
    EXPECT_GT(blueOnly[2], 200);
    EXPECT_LT(blueOnly[0], 20);
}

// Trails blend over the meshes behind them and are hidden by those in front; all the frame's
// trails go in one draw call.
TEST_F(Gles3RendererTest, TrailsBlendOverMeshesBehindThemInOneDrawCall) {
    MeshId box = renderer->CreateMesh(MeshFactory::Box({1, 1, 1}));
    const Color white{1, 1, 1, 0.5f};
    // A horizontal band across the middle at z = 1, in two calls: left half, right half.
    auto band = [&white](float x0, float x1) {
        // Six vertices make two triangles that share a diagonal, so the two calls below add up to
        // the four ribbon triangles counted later.
        return std::vector<RibbonVertex>{{{x0, -0.2f, 1}, white}, {{x1, -0.2f, 1}, white},
                                         {{x0, 0.2f, 1}, white},  {{x0, 0.2f, 1}, white},
                                         {{x1, -0.2f, 1}, white}, {{x1, 0.2f, 1}, white}};
    };
    renderer->BeginFrame(WIDTH, HEIGHT, Viewport{0, 0, WIDTH, HEIGHT}, BACKGROUND);
    renderer->SetCamera(Mat4::LookAt({0, 0, 5}, {0, 0, 0}, Vec3::Up()),
                        Mat4::Perspective(40, UI_WIDTH / UI_HEIGHT, 0.1f, 50), {0, 0, -1});
    renderer->DrawMesh(box, Mat4::Scale({3, 3, 1}), {0, 0, 1, 1});
    // A small red box in front of the band, on the right.
    renderer->DrawMesh(box, Mat4::Translate({0.25f, 0, 2}) * Mat4::Scale({0.3f, 0.3f, 0.3f}),
                       {1, 0, 0, 1});
    renderer->DrawRibbons(band(-1, 0));
    renderer->DrawRibbons(band(0, 1));
    const int meshCalls = 2;
    renderer->EndFrame();
    // One call for each box and one for both bands; a call for each DrawRibbons would make four.
    EXPECT_EQ(renderer->Stats().drawCalls, meshCalls + 1);
    EXPECT_EQ(renderer->Stats().ribbonTriangles, 4);
    Pixels shot;
    ASSERT_TRUE(renderer->ReadPixels(shot.rgba, shot.width, shot.height));
    const uint8_t* onBand = shot.At({UI_WIDTH / 2 - 40, UI_HEIGHT / 2});
    EXPECT_GT(onBand[0], 90) << "half white over the blue box";
    EXPECT_GT(onBand[2], 200);
    // The band reaches about 66 logical units from the middle at this depth, so 120 below is clear
    // of it and the plain blue box shows.
    const uint8_t* offBand = shot.At({UI_WIDTH / 2 - 40, UI_HEIGHT / 2 + 120});
    EXPECT_LT(offBand[0], 20);
    // The red box's face is 2.85 in front of the eye, seen through a 40 degree lens.
    const float ndcX = 0.25f / (2.85f * std::tan(20 * DEG2RAD) * (UI_WIDTH / UI_HEIGHT));
    const Vec2 inFront = {(1 + ndcX) / 2 * UI_WIDTH, UI_HEIGHT / 2};
    const uint8_t* hidden = shot.At(inFront);
    EXPECT_GT(hidden[0], 200) << "the red box in front hides the band";
    EXPECT_LT(hidden[2], 40);
}

// Two frames of a scene in which one rounded card moves and changes colour over a gradient.
TEST_F(Gles3RendererTest, AFrameThatChangedALittleIsDrawnInPartAndLooksAsIfDrawnWhole) {
    // Sends the same three draws on each call; the card's place and colour are all that can
    // differ, so whatever is redrawn comes from the card.
    auto frame = [&](float cardX, Color cardColor) {
        renderer->BeginFrame(WIDTH, HEIGHT, Viewport{0, 0, WIDTH, HEIGHT}, BACKGROUND);
        RectDraw backdrop;
        backdrop.rect = {0, 0, UI_WIDTH, UI_HEIGHT};
        backdrop.color = {0.1f, 0.2f, 0.4f, 1};
        backdrop.bottomColor = Color{0.05f, 0.05f, 0.1f, 1};
        renderer->DrawRect(backdrop);
        RectDraw card;
        card.rect = {cardX, 300, 200, 150};
        card.color = cardColor;
        card.cornerRadius = 24;
        card.outlineWidth = 3;
        card.outlineColor = {1, 1, 1, 0.6f};
        // The tilt gives slanted, smoothed edges, where a part drawn over leftovers of the old
        // picture would show.
        card.transform = Affine2::About(card.rect.Center(), 7, {1, 1});
        renderer->DrawRect(card);
        renderer->DrawEllipse(EllipseDraw::Circle({270, 700}, 80, {1, 0.8f, 0, 0.7f}));
        renderer->EndFrame();
    };
    frame(100, {1, 0, 0, 1});
    EXPECT_FALSE(renderer->Stats().unchanged);
    EXPECT_FALSE(renderer->Stats().redrawnArea) << "the first frame is drawn whole";
    Pixels before;
    ASSERT_TRUE(renderer->ReadPixels(before.rgba, before.width, before.height));

    // The same arguments again: the frame must be recognised as a repeat and cost no draw call.
    frame(100, {1, 0, 0, 1});
    EXPECT_TRUE(renderer->Stats().unchanged);
    EXPECT_EQ(renderer->Stats().drawCalls, 0);

    frame(160, {0, 0.8f, 0.2f, 0.9f});
    ASSERT_TRUE(renderer->Stats().redrawnArea);
    // The card moves by 60, so its old and new places span about 260 x 150, well under a quarter
    // of the screen.
    EXPECT_LT(renderer->Stats().redrawnArea->w * renderer->Stats().redrawnArea->h,
              UI_WIDTH * UI_HEIGHT / 4);
    Pixels part;
    ASSERT_TRUE(renderer->ReadPixels(part.rgba, part.width, part.height));
    // Without this the frame below would count as a repeat and draw nothing, and the comparison
    // would be of one picture with itself.
    renderer->Invalidate();
    frame(160, {0, 0.8f, 0.2f, 0.9f});
    EXPECT_FALSE(renderer->Stats().redrawnArea);
    Pixels whole;
    ASSERT_TRUE(renderer->ReadPixels(whole.rgba, whole.width, whole.height));

    EXPECT_NE(part.rgba, before.rgba);
    // x = 330 is right of the old card, which ended near 300, and inside the new one, which runs
    // from 160 to 360.
    EXPECT_GT(part.At({330, 375})[1], 150) << "the card shows where it moved to";
    // Compared as a plain bool, so a failure doesn't print two pictures of 921,600 bytes.
    EXPECT_TRUE(part.rgba == whole.rgba) << "a part drawn over the last picture is exact";
}

// Where the platform shows parts of the back buffer, a frame whose UI changed in two places
// draws and shows those two places alone, over the picture still in the back buffer, and comes
// out as a whole frame would; a swapped 3D frame leaves nothing to draw over.
TEST_F(Gles3RendererTest, WithPartPresentOnlyTheChangedPlacesAreDrawnAndShown) {
    renderer->SetPartPresent(true);
    MeshId box = renderer->CreateMesh(MeshFactory::Box({1, 1, 1}));
    auto frame = [&](float dotX, bool mesh) {
        renderer->BeginFrame(WIDTH, HEIGHT, Viewport{0, 0, WIDTH, HEIGHT}, BACKGROUND);
        if (mesh)
            renderer->DrawMesh(box, Mat4::Translate({0, 0, -4}), {0.2f, 0.4f, 1, 1});
        RectDraw backdrop;
        backdrop.rect = {0, 0, UI_WIDTH, UI_HEIGHT};
        // A backdrop you can see through makes this strict: blended over the old picture without
        // clearing the place first, it would come out with the wrong colour.
        backdrop.color = {0.1f, 0.2f, 0.4f, 0.5f};
        backdrop.bottomColor = Color{0.3f, 0.05f, 0.1f, 0.5f};
        renderer->DrawRect(backdrop);
        renderer->DrawEllipse(EllipseDraw::Circle({dotX, 80}, 30, {1, 0.8f, 0, 0.8f}));
        renderer->DrawEllipse(EllipseDraw::Circle({dotX, 860}, 30, {0, 0.8f, 1, 0.8f}));
        renderer->EndFrame();
        // The pixel rects shown for this frame; an empty list means that the frame was swapped
        // instead.
        return renderer->Stats().presentParts;
    };
    const PixelRect all{0, 0, WIDTH, HEIGHT};
    EXPECT_EQ(frame(100, false), std::vector<PixelRect>{all}) << "the first frame is shown whole";
    // Both dots move from x 100 to 140, one near the top and one near the bottom, so two places
    // about 780 units apart change.
    const std::vector<PixelRect> parts = frame(140, false);
    ASSERT_EQ(parts.size(), 2u);
    int shown = 0;
    for (const PixelRect& part : parts)
        shown += part.width * part.height;
    // A dot's old and new places span about 100 x 60 logical units, or 67 x 40 pixels. The two
    // come to some 5,300 pixels against a limit of 23,040.
    EXPECT_LT(shown, WIDTH * HEIGHT / 10) << "nothing between the two places is shown";
    Pixels inParts;
    ASSERT_TRUE(renderer->ReadPixels(inParts.rgba, inParts.width, inParts.height));
    // The old dot ended at x 130, so yellow at 150 can only come from the new one.
    EXPECT_GT(inParts.At({150, 80})[0], 150) << "the top dot shows where it moved to";
    renderer->Invalidate();
    frame(140, false);
    Pixels whole;
    ASSERT_TRUE(renderer->ReadPixels(whole.rgba, whole.width, whole.height));
    EXPECT_TRUE(inParts.rgba == whole.rgba) << "parts drawn over the last picture are exact";

    EXPECT_TRUE(frame(140, true).empty()) << "a 3D frame is swapped";
    // The UI is the same as in the frame before, yet it must be shown whole.
    EXPECT_EQ(frame(140, false), std::vector<PixelRect>{all}) << "a swap leaves no picture behind";
}

// Over a 3D scene the UI comes from a picture kept of it: a frame in which only the scene moves
// draws none of the UI again, one whose label changed draws that place alone, and every frame
// looks as it would with the UI drawn straight over the scene.
TEST_F(Gles3RendererTest, TheUiOverAMovingSceneIsKeptAsAPictureAndLooksTheSame) {
    MeshId box = renderer->CreateMesh(MeshFactory::Box({1, 1, 1}));
    auto frame = [&](float turn, float dotX, bool kept) {
        // Set before BeginFrame, so the whole frame is drawn one way or the other.
        renderer->SetKeptHud(kept);
        renderer->BeginFrame(WIDTH, HEIGHT, Viewport{0, 0, WIDTH, HEIGHT}, BACKGROUND);
        // With an identity view the eye is at the origin looking down -z, and the box at z -4 is
        // in front of it.
        renderer->SetCamera(Mat4::Identity(), Mat4::Perspective(60, 540.0f / 960, 0.1f, 50),
                            {0.3f, -1, -0.4f});
        // The factor 57.3 turns radians into degrees: a turn of 0.4 is about 23 degrees.
        renderer->DrawMesh(box, Mat4::TRS({0, 0, -4}, Quat::Euler({0, turn * 57.3f, 0}), {1, 1, 1}),
                           {0.2f, 0.4f, 1, 1});
        RectDraw bar;
        bar.rect = {0, 0, UI_WIDTH, 120};
        bar.color = {0.05f, 0.1f, 0.3f, 0.7f};
        bar.bottomColor = Color{0.3f, 0.05f, 0.1f, 0.4f};
        bar.cornerRadius = 20;
        renderer->DrawRect(bar);
        renderer->DrawEllipse(EllipseDraw::Circle({dotX, 60}, 30, {1, 0.8f, 0, 0.8f}));
        RectDraw card;
        card.rect = {60, 700, 420, 160};
        card.color = {1, 1, 1, 0.35f};
        card.outlineWidth = 3;
        card.outlineColor = {1, 1, 1, 0.9f};
        renderer->DrawRect(card);
        renderer->EndFrame();
        Pixels shot;
        EXPECT_TRUE(renderer->ReadPixels(shot.rgba, shot.width, shot.height));
        return shot;
    };
    // The largest difference in one channel of one pixel. It walks a's bytes and reads b at the
    // same places, so both pictures must be the same size.
    auto near = [](const Pixels& a, const Pixels& b) {
        int worst = 0;
        for (size_t i = 0; i < a.rgba.size(); ++i)
            worst = std::max(worst, std::abs(a.rgba[i] - b.rgba[i]));
        return worst;
    };
    frame(0, 100, true);
    EXPECT_GT(renderer->Stats().hudParts, 0) << "the first frame draws the picture";
    // The box turns while the UI's draws repeat, so the kept picture serves as it is.
    Pixels moved = frame(0.4f, 100, true);
    EXPECT_EQ(renderer->Stats().hudParts, 0) << "only the scene moved";
    // The dot is 0.8 opaque in full red, which gives at least 204 whatever lies beneath.
    EXPECT_GT(moved.At({100, 60})[0], 180) << "the dot is laid over the scene";
    Pixels relabelled = frame(0.8f, 300, true);
    EXPECT_GT(renderer->Stats().hudParts, 0) << "the dot's places are drawn again";
    // Forgets the frame before, so the comparison picture is drawn in full with the UI straight
    // over the scene.
    renderer->Invalidate();
    Pixels direct = frame(0.8f, 300, false);
    EXPECT_EQ(renderer->Stats().hudParts, 0);
    // A see-through UI goes through one more rounding to bytes when it is first drawn to a picture
    // of its own, so exact equality can't be asked for here.
    EXPECT_LE(near(relabelled, direct), 2) << "the picture rounds at most a step or two";
    EXPECT_NE(relabelled.rgba, moved.rgba);
    renderer->DestroyMesh(box);
}

// A run of frames drawn whole keeps no copy of its pictures; the first frame after it that
// changes only a part is drawn whole to make one, and the next is drawn in part again, exactly.
TEST_F(Gles3RendererTest, AfterARunOfWholeFramesTheNextChangeIsDrawnWholeOnce) {
    // Returns true when the frame was drawn in part. With whole set, the gate is told to forget
    // the last frame before this one begins.
    auto frame = [&](float dotX, bool whole) {
        if (whole)
            renderer->Invalidate();
        renderer->BeginFrame(WIDTH, HEIGHT, Viewport{0, 0, WIDTH, HEIGHT}, BACKGROUND);
        RectDraw backdrop;
        backdrop.rect = {0, 0, UI_WIDTH, UI_HEIGHT};
        backdrop.color = {0.1f, 0.2f, 0.4f, 1};
        backdrop.bottomColor = Color{0.3f, 0.05f, 0.1f, 1};
        renderer->DrawRect(backdrop);
        renderer->DrawEllipse(EllipseDraw::Circle({dotX, 400}, 30, {1, 0.8f, 0, 0.8f}));
        renderer->EndFrame();
        return renderer->Stats().redrawnArea.has_value();
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(frame(100, true));
    EXPECT_FALSE(frame(140, false)) << "no picture kept to draw a part over";
    // The frame before was drawn whole but left a copy behind, so this move of the dot needs just
    // its own places.
    EXPECT_TRUE(frame(180, false));
    Pixels part;
    ASSERT_TRUE(renderer->ReadPixels(part.rgba, part.width, part.height));
    // Repeats the dot at 180 as a whole frame, to have the same picture made the other way.
    EXPECT_FALSE(frame(180, true));
    Pixels whole;
    ASSERT_TRUE(renderer->ReadPixels(whole.rgba, whole.width, whole.height));
    EXPECT_TRUE(part.rgba == whole.rgba);
}

// Cards over a gradient and a glow, some of it hidden behind later opaque panels, with text,
// a picture, a clip and a see-through dimmer on top: leaving out what is hidden changes nothing.
TEST_F(Gles3RendererTest, LeavingOutHiddenQuadsLeavesThePictureAsItWas) {
    GlyphAtlas atlas;
    TextLayoutDef label;
    label.width = 400;
    label.height = 60;
    label.fontSize = 36;
    label.pixelsPerUnit = SCALE;
    label.color = {1, 1, 1, 1};
    TextLayoutResult text = TextLayout(Fonts(), atlas).Layout("Hidden <i>and</i> shown", label);
    // Four pixels with alpha 255, 128, 0 and 255: the picture is not opaque, so what lies under it
    // must not be left out.
    const uint8_t checker[16] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 255, 255, 255, 255};
    TextureId picture = renderer->CreateTexture(2, 2, TextureFormat::RGBA8, checker);
    auto frame = [&](bool removeHidden) {
        // The switch is the one thing that differs between the two frames. The Invalidate() after
        // it makes the second one draw, since its draws are the same as the first one's.
        renderer->SetHiddenQuadRemoval(removeHidden);
        renderer->Invalidate();
        TextRenderer textRenderer(*renderer, atlas);
        renderer->BeginFrame(WIDTH, HEIGHT, Viewport{0, 0, WIDTH, HEIGHT}, BACKGROUND);
        RectDraw backdrop;
        backdrop.rect = {0, 0, UI_WIDTH, UI_HEIGHT};
        backdrop.color = {0.1f, 0.2f, 0.4f, 1};
        backdrop.bottomColor = Color{0.05f, 0.05f, 0.1f, 1};
        renderer->DrawRect(backdrop);
        renderer->DrawEllipse(EllipseDraw::Circle({270, 500}, 260, {0.2f, 0.8f, 0.4f, 0.3f}));
        // Two columns at x 30 and 280, three rows at y 120, 350 and 580; i / 2 is a whole-number
        // division, so cards 0 and 1 share a row.
        for (int i = 0; i < 6; ++i) {
            RectDraw card;
            card.rect = {30.0f + (i % 2) * 250, 120.0f + (i / 2) * 230, 230, 200};
            card.color = {0.15f + 0.1f * i, 0.3f, 0.55f, 1};
            card.bottomColor = Color{0.1f, 0.2f, 0.35f + 0.05f * i, 1};
            card.cornerRadius = 18;
            card.outlineWidth = 2.5f;
            card.outlineColor = {0.6f, 0.7f, 1, 0.8f};
            // Card 3 is opaque but shows only 200 x 120 of its 230 x 200. The backdrop around the
            // clip is still visible and must be drawn.
            card.clip = i == 3 ? std::optional<Rect>(Rect{280, 350, 200, 120}) : std::nullopt;
            renderer->DrawRect(card);
            TextureDraw image;
            image.texture = picture;
            image.rect = {card.rect.x + 20, card.rect.y + 20, 60, 60};
            image.cornerRadius = 8;
            renderer->DrawTexture(image);
        }
        textRenderer.Draw(text, Affine2::Translate({60, 300}));
        RectDraw dimmer;
        dimmer.rect = {0, 0, UI_WIDTH, UI_HEIGHT};
        // Covers the whole screen but lets 60% through, so nothing beneath it counts as hidden.
        dimmer.color = {0, 0, 0, 0.4f};
        renderer->DrawRect(dimmer);
        RectDraw popup;
        popup.rect = {80, 280, 380, 300};
        // Opaque and nearly on top: it hides parts of the cards, pictures and first text, but at
        // its rounded corners they still show.
        popup.color = {0.2f, 0.3f, 0.6f, 1};
        popup.cornerRadius = 30;
        renderer->DrawRect(popup);
        textRenderer.Draw(text, Affine2::Translate({100, 400}));
        renderer->EndFrame();
        Pixels shot;
        EXPECT_TRUE(renderer->ReadPixels(shot.rgba, shot.width, shot.height));
        return shot;
    };
    Pixels shaded = frame(false);
    Pixels culled = frame(true);
    EXPECT_GT(culled.Differing({100, 400, 380, 60}, 100), 100) << "the text on the popup shows";
    EXPECT_TRUE(culled.rgba == shaded.rgba);
    renderer->DestroyTexture(picture);
}

// A square facing the camera, its texture coordinates spanning one cell of a 2 x 3 sheet.
MeshData CellQuad() {
    MeshData quad;
    // Counter-clockwise from the bottom left as the camera sees it; the uvs below follow the same
    // order.
    quad.positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    quad.normals.assign(4, Vec3{0, 0, 1});
    // One column is 1/2 wide and one row 1/3 high. v is 0 along the quad's top edge, so the
    // sheet's first row appears upright.
    quad.uvs = {{0, 1 / 3.0f}, {0.5f, 1 / 3.0f}, {0.5f, 0}, {0, 0}};
    quad.indices = {0, 1, 2, 0, 2, 3};
    return quad;
}

// A sheet of 2 x 3 solid cells, row by row: red, green / blue, a cell left clear / yellow, white.
std::vector<uint8_t> Sheet() {
    constexpr int CELL = 16;
    const uint8_t cells[6][4] = {{255, 0, 0, 255}, {0, 255, 0, 255},   {0, 0, 255, 255},
                                 {0, 0, 0, 0},     {255, 255, 0, 255}, {255, 255, 255, 255}};
    // Six cells of 16 x 16 pixels at four bytes each: 6,144 bytes for a sheet of 32 x 48.
    std::vector<uint8_t> pixels(static_cast<size_t>(6 * CELL * CELL * 4));
    for (int y = 0; y < 3 * CELL; ++y) {
        for (int x = 0; x < 2 * CELL; ++x) {
            // Whole-number division finds the cell: pixel (5, 20) is in row 1, column 0, so cell
            // 2, the blue one.
            const uint8_t* c = cells[(y / CELL) * 2 + x / CELL];
            std::copy(c, c + 4, &pixels[(static_cast<size_t>(y) * 2 * CELL + x) * 4]);
        }
    }
    return pixels;
}

// Draws a single quad at the middle of the screen and reads the colour there, so a test can
// compare colours without knowing about the camera.
class MeshPictureTest : public Gles3RendererTest {
  protected:
    // The pixel at the middle of the window after drawing the quad once.
    std::array<int, 3> Centre(const std::function<void(MeshId)>& draw) {
        MeshId quad = renderer->CreateMesh(CellQuad());
        renderer->BeginFrame(WIDTH, HEIGHT, Viewport{0, 0, WIDTH, HEIGHT}, BACKGROUND);
        renderer->SetCamera(Mat4::LookAt({0, 0, 5}, {0, 0, 0}, Vec3::Up()),
                            Mat4::Perspective(40, UI_WIDTH / UI_HEIGHT, 0.1f, 50), {0, 0, -1});
        // The caller picks the draw call and the texture. The quad lives for this one frame and is
        // destroyed after the pixels are read.
        draw(quad);
        renderer->EndFrame();
        Pixels shot;
        EXPECT_TRUE(renderer->ReadPixels(shot.rgba, shot.width, shot.height));
        renderer->DestroyMesh(quad);
        const uint8_t* p = shot.At({UI_WIDTH / 2, UI_HEIGHT / 2});
        return {p[0], p[1], p[2]};
    }
};

TEST_F(MeshPictureTest, TheTextureOffsetPicksTheCellOfTheSheet) {
    TextureId sheet = renderer->CreateMeshTexture(32, 48, Sheet());
    ASSERT_TRUE(sheet.IsValid());
    struct Case {
        // A fraction of the sheet: 0.5 is one column on and -1/3 one row down. A whole sheet, (1,
        // -1), wraps round to the first cell.
        Vec2 offset;
        // The clear cell expects 26, 26, 38, the background, since it must leave the screen as it
        // was.
        std::array<int, 3> seen;
    };
    // Offsets as the crowd's flipbook steps them: x across the columns, y down the rows.
    for (Case c : {Case{{0, 0}, {255, 0, 0}}, Case{{0.5f, 0}, {0, 255, 0}},
                   Case{{0, -1 / 3.0f}, {0, 0, 255}}, Case{{0.5f, -1 / 3.0f}, {26, 26, 38}},
                   Case{{0, -2 / 3.0f}, {255, 255, 0}}, Case{{0.5f, -2 / 3.0f}, {255, 255, 255}},
                   Case{{1, -1}, {255, 0, 0}}}) {
        std::array<int, 3> seen = Centre([&](MeshId quad) {
            renderer->DrawTexturedMesh(quad, Mat4::Identity(), {1, 1, 1, 1}, {sheet, c.offset});
        });
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(seen[i], c.seen[i], 3)
                << c.offset.x << "," << c.offset.y << " channel " << i;
    }
}

// Draws the same tinted quad plain, with a white picture and with a picture already destroyed; all
// three must give the same colour.
TEST_F(MeshPictureTest, APictureIsMultipliedWithTheColoursAndAPlainMeshDrawsAsBefore) {
    const Color tint{0.8f, 0.5f, 0.2f, 1};
    std::vector<uint8_t> white(4 * 4 * 4, 255);
    TextureId picture = renderer->CreateMeshTexture(4, 4, white);
    std::array<int, 3> plain =
        Centre([&](MeshId quad) { renderer->DrawMesh(quad, Mat4::Identity(), tint); });
    // 0.8 x 255 = 204, and likewise 128 and 51 below: the quad faces the light squarely, so no
    // shading darkens the tint.
    EXPECT_NEAR(plain[0], 204, 2);
    EXPECT_NEAR(plain[1], 128, 2);
    EXPECT_NEAR(plain[2], 51, 2);
    std::array<int, 3> pictured = Centre(
        [&](MeshId quad) { renderer->DrawTexturedMesh(quad, Mat4::Identity(), tint, {picture}); });
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(pictured[i], plain[i], 2) << "a white picture changes nothing, channel " << i;
    // The id is passed on after this, so the renderer must notice that it no longer names a
    // texture.
    renderer->DestroyTexture(picture);
    std::array<int, 3> gone = Centre(
        [&](MeshId quad) { renderer->DrawTexturedMesh(quad, Mat4::Identity(), tint, {picture}); });
    EXPECT_EQ(gone, plain) << "a picture that is gone leaves the plain mesh";
}

TEST_F(MeshPictureTest, APictureChangedLaterIsSeenFarAwayToo) {
    constexpr int SIZE = 256;
    std::vector<uint8_t> red(SIZE * SIZE * 4, 0), green(SIZE * SIZE * 4, 0);
    // Moves on by a whole pixel of four bytes, setting one colour channel and alpha.
    for (size_t i = 0; i < red.size(); i += 4) {
        red[i] = red[i + 3] = 255;
        green[i + 1] = green[i + 3] = 255;
    }
    TextureId picture = renderer->CreateMeshTexture(SIZE, SIZE, red);
    // Replaces the whole picture. The smaller copies must be made anew too, or the red would still
    // be seen from a distance.
    ASSERT_TRUE(renderer->UpdateTexture(picture, 0, 0, SIZE, SIZE, green));
    // Far enough that the picture is drawn from its smaller copies.
    std::array<int, 3> far = Centre([&](MeshId quad) {
        renderer->DrawTexturedMesh(quad, Mat4::Translate({0, 0, -40}), {1, 1, 1, 1}, {picture});
    });
    // At 45 from the eye the quad is about 39 pixels high and shows some 85 rows of the picture,
    // so a smaller copy is read. A copy left from the first upload would be red.
    EXPECT_LT(far[0], 10);
    EXPECT_GT(far[1], 245);
}

TEST_F(Gles3RendererTest, DrawnFramesReportTheirGpuTimeWhereTheDriverCan) {
    renderer->SetGpuTiming(true);
    std::optional<double> reported;
    // A GPU's answer arrives some frames after the work was sent, so the test goes on drawing
    // until one comes, for at most 60 frames.
    for (int frame = 0; frame < 60 && !reported; ++frame) {
        renderer->BeginFrame(WIDTH, HEIGHT, Viewport{0, 0, WIDTH, HEIGHT}, BACKGROUND);
        RectDraw moving;
        // Shifts by one unit a frame; a still rect would make a repeat, which draws nothing and
        // leaves nothing to time.
        moving.rect = {10.0f + frame, 100, 200, 120};
        moving.color = {1, 0, 0, 1};
        renderer->DrawRect(moving);
        renderer->EndFrame();
        reported = renderer->Stats().gpuSeconds;
    }
    // Needs the context to be current and can return null, which is taken to mean no timer
    // queries.
    const GLubyte* extensions = glGetString(GL_EXTENSIONS);
    bool timers =
        extensions != nullptr && std::string(reinterpret_cast<const char*>(extensions))
                                         .find("GL_EXT_disjoint_timer_query") != std::string::npos;
    // Without the extension there must be no figure at all. That is checked before the skip, so
    // the case still tests something.
    if (!timers) {
        EXPECT_FALSE(reported) << "no figure is made up";
        GTEST_SKIP() << "the driver has no timer queries";
    }
    ASSERT_TRUE(reported);
    EXPECT_GT(*reported, 0.0);
    EXPECT_LT(*reported, 1.0) << "a small frame's time, not a clock reading";
}

}  // namespace
}  // namespace engine
