/*
 * Renders small scenes offscreen and compares pixels with colours worked out from the light, or
 * reads the renderer's draw and triangle counts. LoadOnGround puts the shapes of a test beside a
 * camera, a sun and a white ground, and Seen draws a new frame and samples one ground point.
 * Shapes marked as glowing show their plain colour, which lets a test tell them apart without
 * reckoning with the light. Changes made to components between two calls of Seen appear in the
 * second.
 */
#include "platform/desktop/GlSurface.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorVector.h"
#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshGroup.h"
#include "platform/render/Renderer.h"
#include "platform/render/model/ShapeList.h"
#include "platform/scene/Template.h"
#include "tests/support/SceneFixture.h"

namespace {

const Vec3 kAmbient = Rgb(Graphics::kDaylightAmbient);
// The sun strikes a level surface at 45 degrees, so the cosine, sqrt(0.5), scales its colour
// before the ambient light is added.
const Vec3 kSunlitTop = kAmbient + Vec3(0.54f, 0.5f, 0.38f) * std::sqrt(0.5f);

MATCHER_P(Is, rgb, "") {
    *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
    // Compares red, green and blue with a small tolerance and leaves alpha out.
    return glm::distance(Rgb(arg), Vec3(rgb)) < 0.02f;
}

/// Looks straight down on white ground at a height of 4, under a sun that shines towards +Z at 45 degrees.
class RendererTest : public SceneFixture {
protected:
    RendererTest() {
        Screen::Resize(100, 100);
        // The framebuffer and the renderer need a current GL context, so this comes before them.
        // They are optionals so that they can be made here rather than ahead of the constructor's
        // body.
        GlSurface::OpenOffscreen();
        _screen.emplace(Screen::Size());
        renderer.emplace();
    }

    void LoadOnGround(const std::string& children) {
        Load(R"(
at: [0, 4, 0]
children:
  - {name: Camera, at: [0, 20, 0], rotate: [90, 0, 0], Camera: {size: 10, groundHeight: 4, ignoredLayers: 20}}
  - {name: Sun, rotate: [45, 0, 0], Light: {}}
  - {name: Ground, Mesh: {shapes: [{plane: 16, ground: true}]}})" +
             children);
    }

    /// Draws a frame and gives the colour seen at a point of the ground.
    Color Seen(float x, float z) {
        _screen->Bind();
        renderer->Draw(*scene);
        // Camera size 10 shows 20 units on 100 pixels, or 5 pixels a unit. Rows count downwards
        // while +Z points up in the picture, hence the minus: (2, 4) is read at (60, 30).
        return renderer->ReadPixels().At(50 + x * 5, 50 - z * 5);
    }

    std::optional<Renderer> renderer;

private:
    std::optional<gl::Framebuffer> _screen;
};

}  // namespace

TEST_F(RendererTest, ShadowsDarkenTheGroundOnceAtEveryQualityAndScale) {
    LoadOnGround(R"(
  - Mesh: {shapes: [{box: [4, .1, 2], at: [1, 4, 0], mirror: true}, {box: [2, .1, 2], at: [6, 12, -12]}]})");
    // The shade multiplies the sunlit colour once, and the point under two shadows must match it
    // as well.
    const Vec3 shaded = kSunlitTop * Vec3(0.72f, 0.77f, 0.86f);
    for (const int quality : {0, 1}) {
        Graphics::Current().quality = quality;
        Graphics::Current().renderScale = quality ? 0.6f : 1;
        EXPECT_THAT(Seen(0, -4), Is(kSunlitTop));
        // Light falling at 45 degrees moves a shadow along +Z by the height of its box. The slabs
        // at height 4 shade z = 4, and the box at height 12 and z = -12, beyond the view's edge at
        // -10, shades z = 0.
        EXPECT_THAT(Seen(2, 4), Is(shaded));
        EXPECT_THAT(Seen(0, 4), Is(shaded)) << "under two shadows";
        EXPECT_THAT(Seen(6, 0), Is(shaded)) << "from something out of view";
    }
}

TEST_F(RendererTest, AClearingRemovesWhatStandsInItFromItsSiblingsOnly) {
    LoadOnGround(R"(
  - children:
      - Mesh:
          shapes:
            - {box: 1, at: [-2, 1, 0], color: "#ff0000", glow: true, repeat: {count: 2, at: [8, 0, 0]}}
            - {plane: 1, at: [0, .1, 0], color: "#00ff00", glow: true, ground: true}
      - Clearing: {from: [-4, -1, -4], to: [4, 5, 4]}
        Mesh: {shapes: [{box: 1, at: [2, 1, 0], color: "#0000ff", glow: true}]}
  - Mesh: {shapes: [{box: 1, at: [0, 1, 2], color: "#0000ff", glow: true}]})");
    // The red box stands at x = -2 and is repeated at 6. The clearing spans -4 to 4, so the first
    // is gone and bare ground shows.
    EXPECT_THAT(Seen(-2, 0), Is(kSunlitTop));
    EXPECT_THAT(Seen(6, 0), Is(Vec3(1, 0, 0))) << "outside";
    EXPECT_THAT(Seen(0, 0), Is(Vec3(0, 1, 0))) << "ground";
    EXPECT_THAT(Seen(2, 0), Is(Vec3(0, 0, 1))) << "its own";
    EXPECT_THAT(Seen(0, 2), Is(Vec3(0, 0, 1))) << "a passer-by";
}

TEST_F(RendererTest, GroundLayersCoverByHeightThenInWrittenOrder) {
    LoadOnGround(R"(
  - Mesh:
      shapes:
        - {plane: 2, at: [4, .01, 0], ground: true, glow: true, color: "#00f"}
        - {plane: 12, ground: true, glow: true, color: "#f00"})");
    // Red lies level with the white ground and covers it because it is written later. Blue is
    // written before red but lies .01 higher, so it wins at x = 4.
    EXPECT_THAT(Seen(0, 0), Is(Vec3(1, 0, 0)));
    EXPECT_THAT(Seen(4, 0), Is(Vec3(0, 0, 1)));
}

TEST_F(RendererTest, ATorchMakesAPoolInTheMiddleOfOneLargeFace) {
    LoadOnGround(R"(
  - {at: [0, 1, 0], Light: {type: Point, color: "#f00", intensity: .4, range: 6}})");
    At("Sun").SetActive(false);
    // The corners of the ground lie beyond the torch's range of 6, so light worked out at the
    // corners alone would leave no pool here.
    EXPECT_GT(Seen(0, 0).r, Seen(3, 0).r + 0.1f);
    EXPECT_GT(Seen(3, 0).r, kAmbient.r + 0.1f);
    // At 7 the point is out of range, and with the sun off just the ambient light is left.
    EXPECT_THAT(Seen(7, 0), Is(kAmbient));
}

TEST_F(RendererTest, AGroupTintsFlashesAndFadesItsLimbsAlsoWhenMirrored) {
    LoadOnGround(R"(
  - name: Figure
    scale: [-1, 1, 1]
    MeshGroup: {material: {}, flashColor: "#0f0"}
    children:
      - Mesh: {shapes: [{box: 2, at: [3, 1, 0], tint: true, glow: true}, {box: 2, at: [0, 1, 0], glow: true}]})");
    MeshGroup& group = At<MeshGroup>("Figure");
    group.material->SetColor(Material::kTintColor, kRed);
    // The group's scale of -1 brings the box written at x = 3 to -3. It takes the tint, while the
    // box without one stays white.
    EXPECT_THAT(Seen(-3, 0), Is(Vec3(1, 0, 0)));
    EXPECT_THAT(Seen(0, 0), Is(Vec3(1)));
    group.flash = 1;
    // A full flash replaces the tint altogether.
    EXPECT_THAT(Seen(-3, 0), Is(Vec3(0, 1, 0)));
    group.color.a = 0.5f;
    EXPECT_THAT(Seen(-3, 0), Is((Vec3(0, 1, 0) + kSunlitTop) / 2.0f));
}

TEST_F(RendererTest, AMaterialsSpriteChangesOnEveryMeshThatWearsIt) {
    LoadOnGround(R"(
  - name: Flag
    MeshGroup: {material: {}}
    Mesh: {shapes: [{plane: 4, at: [0, 1, 0], texture: _MainTex, glow: true}]})");
    // Until the material is given a _MainTex the plane is not drawn, and the ground shows.
    EXPECT_THAT(Seen(0, 0), Is(kSunlitTop));
    At<MeshGroup>("Flag").material->SetTexture("_MainTex", "flags/red_cloth");
    EXPECT_GT(Seen(0, 0).r, Seen(0, 0).b + 0.3f);
    At<MeshGroup>("Flag").material->SetTexture("_MainTex", "flags/blue_cloth");
    EXPECT_GT(Seen(0, 0).b, Seen(0, 0).r + 0.3f);
}

TEST_F(RendererTest, APortraitCameraSeesOnlyItsLayerOnAClearBackground) {
    LoadOnGround(R"(
  - {layer: 20, children: [{Mesh: {shapes: [{box: 4, at: [0, 2, 0], color: "#f00", glow: true}]}}]}
  - name: Portrait
    at: [0, 20, 0]
    rotate: [90, 0, 0]
    Camera: {layers: 20, background: "#00000000", still: true, target: {size: 720}})");
    // The main camera ignores layer 20, and the box takes that layer from its parent.
    EXPECT_THAT(Seen(0, 0), Is(kSunlitTop));
    const int firstDraws = renderer->GetStats().draws;
    Seen(0, 0);
    // The portrait is marked still, so its view is drawn in the first frame and not repeated in
    // the second.
    EXPECT_LT(renderer->GetStats().draws, firstDraws);

    const gl::Framebuffer& target = At<Camera>("Portrait").target->Target();
    target.Resolve();
    const Bitmap portrait = Bitmap::Read({0, 0}, target.Size());
    EXPECT_EQ(portrait.At(portrait.size.x / 2, portrait.size.y / 2), kRed);
    EXPECT_EQ(portrait.At(portrait.size.x * 3 / 10, portrait.size.y * 3 / 10), kClear);
}

TEST_F(RendererTest, DrawsDoNotGrowWithMeshesAndWhatIsUnseenIsLeftOut) {
    LoadOnGround(R"(
  - {each: 200, at: [0, 1, 0], Mesh: {shapes: [{box: 1, shadow: false}, {box: 1, at: [50, 0, 0]}]}}
  - {name: Cover, active: false, OpaqueScreen: {}})");
    Seen(0, 0);
    EXPECT_EQ(renderer->GetStats().draws, 2);
    // A box shows at most three faces from one side, or 6 triangles, and the ground adds 2. The
    // boxes at x = 50 are out of view and must add nothing.
    EXPECT_LE(renderer->GetStats().triangles, 200 * 6 + 2);

    At("Cover").SetActive(true);
    Seen(0, 0);
    EXPECT_EQ(renderer->GetStats().draws, 0);
}

TEST_F(RendererTest, AMeshThatComesIntoPlayIsMergedAheadOfTheFrameThatShowsIt) {
    LoadOnGround("");
    while (renderer->WarmUp(*scene)) continue;
    const Template<> piece(Data::Parse("{name: Piece, Mesh: {shapes: [{box: [1, 1, 1], at: [3, 1, 3]}]}}", "test"));
    const Mesh& made = piece.Make(scene->Root()).Require<Mesh>();
    Step();
    // The step alone does not merge the new piece. One call of WarmUp does so and returns true for
    // work done; the next returns false, which is also what ends the loop above.
    EXPECT_FALSE(made.shapes->IsMerged());
    EXPECT_TRUE(renderer->WarmUp(*scene));
    EXPECT_TRUE(made.shapes->IsMerged());
    EXPECT_FALSE(renderer->WarmUp(*scene));
}
