#pragma once

#include <filesystem>

#include "platform/engine.h"

namespace perigee {

/// Writes the screen as a PNG, drawn as the window would draw it, without a display.
void saveScreenshot(Engine& engine, const std::filesystem::path& file);

/// One line for each text of the current scene that, in some language, overflows its box or lacks a glyph.
std::vector<std::string> findMisfits(Engine& engine);

}  // namespace perigee
