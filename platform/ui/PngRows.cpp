/*
 * Decodes a PNG row by row through libpng, which reports a fault by a long jump. ReadHeader and
 * ReadRow each set their own jump target before they call the library, since a target is gone once
 * its function returns, and turn the jump into false.
 */
#include "platform/ui/PngRows.h"

#include <png.h>

#include "platform/core/Log.h"

namespace {

/// In place of the library's own, which prints.
[[noreturn]] void JumpBack(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

}  // namespace

PngRows::PngRows(std::string path)
    : _path(std::move(path)),
      _file(std::fopen(_path.c_str(), "rb"), std::fclose),
      _png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, nullptr)),
      _info(png_create_info_struct(_png)) {
    if (!_file || !_info || !ReadHeader()) Fail();
    // Runs after Fail too: a file that did not open keeps the size of 1 by 1 and gets one clear
    // pixel.
    _row.resize(_size.x * kChannels);
}

PngRows::~PngRows() {
    png_destroy_read_struct(&_png, &_info, nullptr);
}

const std::uint8_t* PngRows::Row(int y) {
    // After Row(2), Row(5) decodes rows 3, 4 and 5 into the same buffer and keeps the last. Asking
    // for row 5 again reads nothing.
    for (; _rowsRead <= y && !_failed; ++_rowsRead) {
        if (!ReadRow()) Fail();
    }
    return _row.data();
}

bool PngRows::ReadHeader() {
    if (setjmp(png_jmpbuf(_png))) return false;
    png_init_io(_png, _file.get());
    // Summing the unpacked bytes is slow, and the packed ones have a check of their own.
    png_set_option(_png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(_png, _info);
    // These four calls bring palette, grey and 16-bit pictures to four channels of 8 bits, the
    // layout that the row buffer is sized for.
    png_set_expand(_png);
    png_set_strip_16(_png);
    png_set_gray_to_rgb(_png);
    png_set_add_alpha(_png, 0xff, PNG_FILLER_AFTER);
    _size = {png_get_image_width(_png, _info), png_get_image_height(_png, _info)};
    // Interlaced pictures are refused, because their rows are not complete after a single pass.
    return png_get_interlace_type(_png, _info) == PNG_INTERLACE_NONE;
}

bool PngRows::ReadRow() {
    if (setjmp(png_jmpbuf(_png))) return false;
    png_read_row(_png, _row.data(), nullptr);
    return true;
}

void PngRows::Fail() {
    Log::Error("Cannot read {}", _path);
    _failed = true;
    _row.assign(_row.size(), 0);
}
