#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct png_struct_def;
struct png_info_def;

/// Reads a PNG file from the top down, so that a large picture is never in memory whole. From a fault on, which is
/// logged, the picture is clear.
class PngRows {
public:
    static constexpr int kChannels = 4;

    explicit PngRows(std::string path);
    PngRows(const PngRows&) = delete;
    ~PngRows();

    glm::ivec2 Size() const { return _size; }
    /// Red, green, blue and straight alpha. There is no way back to an earlier row.
    const std::uint8_t* Row(int y);

private:
    bool ReadHeader();
    bool ReadRow();
    void Fail();

    std::string _path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file;
    png_struct_def* _png;
    png_info_def* _info;
    glm::ivec2 _size{1, 1};
    std::vector<std::uint8_t> _row;
    int _rowsRead = 0;
    bool _failed = false;
};
