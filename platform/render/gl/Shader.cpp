/*
 * Builds a program from two shader bodies and sets its uniforms. The constructor compiles both
 * stages and links them, and throws with the driver's log if a step fails. Use has to come before
 * Set, because the values go to the program in use while their locations are looked up in this
 * one.
 */
#include "platform/render/gl/Shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace gl {
namespace {

using Message = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // The version line has to come first, so the defines follow it. Fragment shaders have no
    // default precision for floats, hence the second line.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Starts as zeros, so an empty log still reads as a string; a log longer than 2047 characters
    // is cut.
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here and goes away with the program. Doing it before the
    // throw leaves nothing to free on failure.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("A shader does not compile: {}", message.data()));
}

}  // namespace

Shader::Shader(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : _program(glCreateProgram()) {
    // The program already belongs to a member, so it is deleted if this throws.
    Attach(_program.Id(), GL_VERTEX_SHADER, defines, vertex);
    Attach(_program.Id(), GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(_program.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(_program.Id(), GL_LINK_STATUS, &linked);
    if (linked) return;
    Message message{};
    glGetProgramInfoLog(_program.Id(), message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("A shader does not link: {}", message.data()));
}

void Shader::Use() const {
    glUseProgram(_program.Id());
}

void Shader::Set(const char* name, int value) const {
    glUniform1i(Location(name), value);
}

void Shader::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

void Shader::Set(const char* name, const glm::vec2& value) const {
    glUniform2fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, const glm::vec3& value) const {
    glUniform3fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, const glm::vec4& value) const {
    glUniform4fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, const glm::mat4& value) const {
    // No transposing, as glm stores its matrices by columns, just as OpenGL expects them.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Shader::Delete(unsigned id) {
    glDeleteProgram(id);
}

int Shader::Location(const char* name) const {
    // Gives -1 for a name that is not an active uniform, and the glUniform calls ignore that
    // location.
    return glGetUniformLocation(_program.Id(), name);
}

}  // namespace gl
