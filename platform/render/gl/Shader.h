#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "platform/render/gl/Object.h"

namespace gl {

/// A linked program. The sources get their `#version` and precision lines here; attributes use `layout(location)`.
class Shader {
public:
    /// `defines` goes in front of both sources. Throws with the driver's message when they do not build.
    Shader(std::string_view vertex, std::string_view fragment, std::string_view defines = {});

    void Use() const;

    /// Uniforms of the program in use; one it does not have is ignored.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const glm::vec2& value) const;
    void Set(const char* name, const glm::vec3& value) const;
    void Set(const char* name, const glm::vec4& value) const;
    void Set(const char* name, const glm::mat4& value) const;

private:
    static void Delete(unsigned id);
    int Location(const char* name) const;

    Object<Delete> _program;
};

}  // namespace gl
