#pragma once

#include <memory>
#include <string>

#include "platform/engine.h"

namespace perigee {

/// The game's window: turns input into taps, real time into the engine's time, and frames into pixels.
class Window {
 public:
  /// Throws if there is no display.
  explicit Window(const std::string& title);
  ~Window();

  /// Returns when the window has been closed.
  void run(Engine& engine);
  /// Draws the present frame unless it is on screen already, and tells whether it did.
  bool draw(Engine& engine);

  int framesDrawn() const;
  /// Of the last frame drawn, in whole screens.
  double screensBlended() const;
  /// In pixels.
  Vec2 size() const;

 private:
  class Display;
  std::unique_ptr<Display> display_;
};

}  // namespace perigee
