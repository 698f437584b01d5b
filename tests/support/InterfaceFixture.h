#pragma once

#include "tests/support/GameFixture.h"

/// A test that taps a small interface written in the test itself. Its controls can call `Journal.Note(word)`.
class InterfaceFixture : public GameFixture {
protected:
    /// Starts a screen with these children, a YAML list, and lets it settle.
    void Show(const std::string& children);
    /// The words noted since the last call, with spaces between them.
    std::string Notes();
};
