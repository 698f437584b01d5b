#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>

/// An open file that closes itself. When opening fails it reads false and errno says why.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, kMode)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (*this) close(_number);
    }

    explicit operator bool() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    static constexpr mode_t kMode = 0666;

    int _number;
};
