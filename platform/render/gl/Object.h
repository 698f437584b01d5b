#pragma once

#include <utility>

namespace gl {

/// Owns the name of one OpenGL object and deletes it with `Delete`.
template <void (*Delete)(unsigned)>
class Object {
public:
    Object() = default;
    explicit Object(unsigned id) : _id(id) {}
    Object(Object&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~Object() {
        if (_id) Delete(_id);
    }

    unsigned Id() const { return _id; }

private:
    unsigned _id = 0;
};

}  // namespace gl
