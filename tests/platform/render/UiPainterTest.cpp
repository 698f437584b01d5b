/*
 * Draws user interface scenes offscreen and checks them by counting pixels of an exact colour or
 * sampling single points. Show loads a child over a blue backdrop that fills the screen, so blue
 * pixels are those the child leaves bare. Draw steps the scene, renders it and keeps the picture
 * that ColorAt and PixelsOf read, so a change to a component needs another Draw before it can be
 * checked.
 */
#include "platform/desktop/GlSurface.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/support/SceneFixture.h"

/// Draws at half a pixel to the unit.
class UiPainterTest : public SceneFixture {
protected:
    static constexpr Color kBlue{0, 0, 1, 1};

    UiPainterTest() {
        Screen::Resize(360, 640);
        GlSurface::OpenOffscreen();
        _target.emplace(Screen::Size());
        renderer.emplace();
    }

    void Show(const std::string& child) {
        Load(R"({name: UI, Canvas: {}, Rect: {anchor: fill}, Image: {color: "#00f"}, children: [)" + child + "]}");
        Draw();
    }

    void Draw() {
        // The step comes first so that the frame shows the scene after its update.
        Step();
        _target->Bind();
        renderer->Draw(*scene);
        _picture = renderer->ReadPixels();
    }

    /// In units from the centre.
    Color ColorAt(int x, int y) const { return _picture.At(180 + x / 2, 320 - y / 2); }

    int PixelsOf(Color color) const {
        int count = 0;
        for (int y = 0; y < _picture.size.y; ++y) {
            // Needs an exact match, so pixels blended at an edge are not counted.
            for (int x = 0; x < _picture.size.x; ++x) count += _picture.At(x, y) == color;
        }
        return count;
    }

    const Bitmap& Picture() const { return _picture; }

    std::optional<Renderer> renderer;

private:
    std::optional<gl::Framebuffer> _target;
    Bitmap _picture;
};

TEST_F(UiPainterTest, FillsShowTheirShareFromTheRightEnd) {
    struct Case {
        std::string fill;
        glm::ivec2 filled;
    };
    // Each point lies inside the first quarter to be filled: the left end, the bottom, or the top
    // right for a radial fill that runs clockwise from the top. Reversed, they move to the
    // opposite side.
    const Case cases[] = {
        {"horizontal", {-80, 0}}, {"horizontal, fillReversed: true", {80, 0}},
        {"vertical", {0, -80}},   {"vertical, fillReversed: true", {0, 80}},
        {"radial", {50, 50}},     {"radial, fillReversed: true", {-50, 50}},
    };
    for (const auto& [fill, filled] : cases) {
        SCOPED_TRACE(fill);
        Show("{name: Bar, Rect: {size: 200}, Image: {fillAmount: 0.25, fill: " + fill + "}}");
        EXPECT_EQ(ColorAt(filled.x, filled.y), kWhite);
        for (const float amount : {0.f, 0.25f, 0.75f, 1.f}) {
            At<Image>("Bar").fillAmount = amount;
            Draw();
            // The bar is 200 units or 100 pixels square, so a quarter covers 2500 of its 10000
            // pixels.
            EXPECT_EQ(PixelsOf(kWhite), amount * 10000);
        }
    }
}

TEST_F(UiPainterTest, DissolvingRunsFromWholeToGone) {
    Show(
        R"({name: Veil, Image: {color: "#000", material: {floats: {_Edges: 0}, colors: {_EdgeColour1: "#f00", _EdgeColour2: "#f00"}}}})");
    EXPECT_EQ(PixelsOf(kBlack), 360 * 640);

    Material& material = *At<Image>("Veil").material;
    material.SetFloat("_Edges", 0.04f);
    material.SetFloat("_Level", 0.5f);
    Draw();
    // Half way through, the veil must show what is left of it, its burning edge and the backdrop.
    // Both edge colours are red, so one count covers the edge.
    for (const Color color : {kBlack, kRed, kBlue}) EXPECT_GT(PixelsOf(color), 5000);

    material.SetFloat("_Level", 1);
    Draw();
    EXPECT_EQ(PixelsOf(kBlue), 360 * 640);
}

TEST_F(UiPainterTest, TextFollowsItsLabelAndSharesOneDrawWithSprites) {
    Show(R"({name: Icon, at: [0, 200], Rect: {size: 200}, Image: {sprite: icons/up, greyed: true}},
            {name: Price, Rect: {size: [600, 100]}, Label: {text: "10<color=#000>0</color>", size: 80, style: styles/value}})");
    // Backdrop, icon and text are three things in two draws.
    EXPECT_EQ(renderer->GetStats().draws, 2);
    EXPECT_EQ(ColorAt(10, 200).g, ColorAt(10, 200).b);
    EXPECT_GT(PixelsOf(kBlack), 50);
    EXPECT_EQ(PixelsOf(kRed), 0);

    Label& price = At<Label>("Price");
    price.color = kRed;
    // Without markup the colour tag is shown as plain letters, so the last zero loses its black
    // and the whole text turns red.
    price.markup = false;
    Draw();
    EXPECT_GT(PixelsOf(kRed), 500);
    EXPECT_EQ(PixelsOf(kBlack), 0);
    EXPECT_EQ(price.PlainText(), price.text);
}

TEST_F(UiPainterTest, TextStillShowsAfterTheAtlasHasOverflowed) {
    Show("{name: Text, Label: {text: 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', size: 400, shrink: false}}");
    const int before = PixelsOf(kWhite);
    // Runs through 41 sizes and ends on the first one again, so the letters must come out as they
    // did before the atlas filled up.
    for (int size = 440; size >= 400; --size) {
        At<Label>("Text").size = size;
        Draw();
    }
    EXPECT_GT(before, 0);
    EXPECT_EQ(PixelsOf(kWhite), before);
}

TEST_F(UiPainterTest, ALargePictureMadeReadyAheadIsTheOneThatItsViewShows) {
    for (const std::string view : {"{name: Smithy, Rect: {}, Image: {sprite: forge/smithy}}",
                                   "{name: Rays, Rect: {size: 460}, Image: {sprite: ui/rays}, rotate: [0, 0, 30]}"}) {
        renderer.emplace();
        Show(view);
        const std::vector<std::uint8_t> madeWhenShown = Picture().bytes;
        // A new renderer holds nothing made by the first. WarmUp then prepares the view from the
        // scene still loaded, before Show loads it again and draws.
        renderer.emplace();
        while (renderer->WarmUp(*scene)) continue;
        Show(view);
        EXPECT_NE(ColorAt(0, 0), kBlue) << view;
        // Comparing the bytes proves that preparing ahead gives the same picture as making it on
        // demand.
        EXPECT_TRUE(Picture().bytes == madeWhenShown) << view;
    }
}

TEST_F(UiPainterTest, AWorldCanvasStandsWhereTheCameraSeesIt) {
    Load(R"(
        name: World
        children:
          - {name: Camera, at: [0, 0, -10], Camera: {size: 6.4, background: "#00f"}}
          - {name: Near, at: [2, 1, 0], scale: 0.01, Canvas: {world: true}, Rect: {size: 100}, Image: {}}
          - {name: Far, at: [2, 1, 5], scale: 0.01, Canvas: {world: true}, Rect: {size: 200}, Image: {color: "#f00"}}
    )");
    Draw();
    // Size 6.4 shows 12.8 world units on 640 pixels, or 50 pixels a unit. The point 200, 100 is
    // thus 100 and 50 pixels from the centre, which is world (2, 1).
    EXPECT_EQ(ColorAt(200, 100), kWhite);
    EXPECT_EQ(PixelsOf(kWhite), 2500);
    // Far is 200 * 0.01 = 2 units or 100 pixels wide, so Near hides 2500 of its 10000 pixels.
    EXPECT_EQ(PixelsOf(kRed), 7500);
}

TEST_F(UiPainterTest, ASlicedSpriteKeepsItsCornersAndLeavesNoSeams) {
    Show("{name: Plate, Rect: {size: [200, 100]}, Image: {sprite: ui/plate}}");
    const int small = PixelsOf(kBlue);
    const Color middle = ColorAt(0, 0);
    EXPECT_EQ(ColorAt(-100, 50), kBlue);

    Show("{name: Plate, Rect: {size: [400, 600]}, Image: {sprite: ui/plate}}");
    // The plates measure 100 by 50 and 200 by 300 pixels. If the corners keep their size, the blue
    // showing through them is equal in both and cancels out.
    EXPECT_EQ(small - PixelsOf(kBlue), 200 * 300 - 100 * 50);
    // A step of 2 units is one pixel, so a seam one pixel wide would be found.
    for (int x = -190; x < 190; x += 2) EXPECT_EQ(ColorAt(x, 0), middle) << x;
}
