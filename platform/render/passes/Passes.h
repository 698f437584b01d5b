#pragma once

#include <map>
#include <optional>

#include "platform/core/Color.h"
#include "platform/render/SpriteTextures.h"
#include "platform/render/gl/Shader.h"
#include "platform/render/gl/Texture.h"
#include "platform/render/passes/Batch.h"

class View;
struct Lighting;

/// The world's batches, and the order and state they are drawn in.
///
/// Faces are culled, placed and lit on the processor. That leaves the graphics device half the triangles, a handful of
/// draws and next to no shading, which is what keeps a software renderer fast.
class Passes {
public:
    Passes();

    /// Clears the bound target, which needs depth and stencil, and draws and empties every batch.
    void Draw(const View& view, const Lighting& lighting, Color background);

    Batch ground;
    Batch shadows;
    Batch solids;
    std::map<const gl::Texture*, Batch> pictures;
    Batch translucent;
    SpriteTextures sprites;

private:
    /// A shader in two builds, since the torch costs something at every pixel. Each is made on first use.
    struct LitShader {
        void Use(const View& view, const Lighting& lighting);

        std::string defines;
        std::optional<gl::Shader> byDay{};
        std::optional<gl::Shader> byTorch{};
    };

    void DrawGround();
    void DrawShadows();
    void DrawPictures(const View& view, const Lighting& lighting);

    LitShader _flat;
    LitShader _picture;
    LitShader _smooth;
};
