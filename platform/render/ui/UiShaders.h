#pragma once

#include <optional>

#include "platform/render/gl/Shader.h"
#include "platform/render/ui/UiMesh.h"

/// The programs that fill the interface's triangles, each built on first use.
class UiShaders {
public:
    /// Sets up everything a batch is drawn with.
    void Use(const UiMesh::Batch& batch, Vec2 targetSize);

private:
    /// By whether they are textured, and whether they dissolve.
    std::optional<gl::Shader> _shaders[2][2];
};
