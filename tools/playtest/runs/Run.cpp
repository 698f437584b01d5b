/*
 * Draws progress over itself on one line of stderr, and stays silent when stderr goes to a file or
 * a pipe.
 */
#include "tools/playtest/runs/Run.h"

#include <fmt/format.h>
#include <unistd.h>

void ShowProgress(const std::string& text) {
    if (isatty(STDERR_FILENO)) fmt::print(stderr, "\r\033[K{}", text);
}
