#pragma once

#include "platform/render/gl/Buffer.h"
#include "platform/render/gl/Framebuffer.h"
#include "platform/render/gl/Shader.h"

/// The yardstick for frame times on this machine: 40,000 small triangles and one blended layer over the whole screen,
/// with no game behind them.
class BareLoop {
public:
    explicit BareLoop(glm::ivec2 size);

    void Draw() const;

private:
    gl::Framebuffer _target;
    gl::Shader _shader;
    gl::Buffer _buffer;
};
