/*
 * Runs the game in an SDL window. Each turn of `Display::run` advances the engine by the real time
 * that has passed, draws if the picture has changed, and handles events until the next frame is
 * due. `onScreen_` holds the list last painted, and clearing it is how event handlers ask for a
 * repaint. `Window` itself only forwards to `Display`, which keeps SDL out of the header.
 */
#include "platform/sdl/window.h"

#include "platform/sdl/painter.h"
#include "platform/visible_parts.h"

namespace perigee {
namespace {

using Clock = std::chrono::steady_clock;

/// After a longer stall the game goes on from where it was, so that nothing happens unseen.
constexpr Milliseconds kLongestFrame = 250ms;

class VideoSystem {
 public:
  // The hints come first because SDL reads the choice of driver while it starts the video
  // subsystem.
  VideoSystem() {
    // The click that brings the window to the front is a tap like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise ask an X11 window manager to stop compositing while the window is open.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL would fall back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());
    }
  }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* openPortraitWindow(const std::string& title) {
  constexpr float kShareOfDesktop = 0.9F;
  // These bounds stand if SDL cannot tell the real ones.
  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // At most life size: a fit of 0.5 opens the window at 0.45, while a fit of 1.5 would give 1.35
  // and is held at 1.
  const float zoom = std::min(1.0F, fitScreen(desktop.w, desktop.h).scale.x * kShareOfDesktop);
  return required(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(kScreen.width() * zoom), static_cast<int>(kScreen.height() * zoom),
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                  "cannot open a window");
}

}  // namespace

class Window::Display {
 public:
  explicit Display(const std::string& title)
      : window_(openPortraitWindow(title)),
        renderer_(required(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw")),
        painter_(*renderer_, Loading::Smooth) {
    SDL_SetWindowMinimumSize(window_.get(), 180, 320);
    // Only now: making the renderer may replace the window, which on screen would look like minimising it.
    SDL_ShowWindow(window_.get());
  }

  void run(Engine& engine) {
    Clock::time_point played = Clock::now();
    for (open_ = true; open_;) {
      // Only whole milliseconds are taken, and the rest stays in `played` for the next turn: of
      // 16.7 ms, 16 are played now and 0.7 carried over.
      const auto elapsed = std::chrono::floor<Milliseconds>(Clock::now() - played);
      played += elapsed;
      // `played` has already moved by the full time, so a stall of 900 ms advances the engine by
      // 250 and the other 650 are dropped, not caught up later. The same holds for time spent in
      // the background.
      engine.advance(std::min(elapsed, kLongestFrame));
      if (!engine.inBackground()) draw(engine);
      takeEvents(engine, played + Engine::kFrame);
    }
  }

  bool draw(Engine& engine) {
    DrawList frame = visibleParts(engine.drawList());
    // An unchanged list is still painted again while the painter is behind, or what it owes would
    // not appear until something moved.
    if (frame == onScreen_ && !painter_.behind()) return false;
    painter_.paint(frame, engine.now());
    SDL_RenderPresent(renderer_.get());
    onScreen_ = std::move(frame);
    ++framesDrawn_;
    return true;
  }

  int framesDrawn() const { return framesDrawn_; }
  double screensBlended() const { return painter_.screensBlended(); }

  Vec2 size() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
  }

 private:
  /// Handles events until the next frame is due, and for as long as the game is in the background.
  void takeEvents(Engine& engine, Clock::time_point nextFrame) {
    SDL_Event event;
    while (open_) {
      // Worked out anew after each event, so a stream of them does not push the next frame back.
      // Once it is 0, SDL only polls, and the events already queued are still handled before the
      // return.
      const auto spare = std::max(0ms, std::chrono::floor<Milliseconds>(nextFrame - Clock::now()));
      // A timeout of -1 sleeps until an event comes. The background is asked about each time
      // round, so the event that ends it also ends the endless wait.
      if (SDL_WaitEventTimeout(&event, engine.inBackground() ? -1 : static_cast<int>(spare.count())) == 0) return;
      handle(event, engine);
    }
  }

  void handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
      case SDL_QUIT: open_ = false; break;
      case SDL_APP_WILLENTERBACKGROUND: engine.setInBackground(true); break;
      case SDL_APP_DIDENTERFOREGROUND: engine.setInBackground(false); break;
      case SDL_WINDOWEVENT: handleWindow(event.window, engine); break;
      case SDL_RENDER_TARGETS_RESET:
        // The contents of render targets are lost at this point, so neither the painter's state
        // nor the list on screen can be relied on.
        painter_.forget();
        onScreen_.clear();
        break;
      // SDL reports a finger as the left mouse button too.
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) engine.tap(onScreen(event.button.x, event.button.y));
        break;
      default: break;
    }
  }

  void handleWindow(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED: engine.setInBackground(true); break;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      // Falls through because a window that comes back also needs its picture painted again.
      case SDL_WINDOWEVENT_MAXIMIZED: engine.setInBackground(false); [[fallthrough]];
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: onScreen_.clear(); break;
      default: break;
    }
  }

  // Mouse events come in window units, not in the pixels that `size` reports. On a display with
  // two pixels to the unit, a window 400 wide has 800 pixels, and mixing the two would put taps in
  // the wrong place.
  Vec2 onScreen(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return fitScreen(width, height).unapply({static_cast<float>(x), static_cast<float>(y)});
  }

  // The order matters: members are destroyed from the last to the first, so the painter goes
  // before its renderer, then the window, and the video subsystem at the end.
  VideoSystem video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  RendererHandle renderer_;
  Painter painter_;
  DrawList onScreen_;
  int framesDrawn_ = 0;
  // True only while `run` is looping; SDL_QUIT clears it, which ends both `takeEvents` and `run`.
  bool open_ = false;
};

Window::Window(const std::string& title) : display_(std::make_unique<Display>(title)) {}

// Defined here because the `unique_ptr` can only delete a `Display` whose full definition is
// known.
Window::~Window() = default;

void Window::run(Engine& engine) { display_->run(engine); }

bool Window::draw(Engine& engine) { return display_->draw(engine); }

int Window::framesDrawn() const { return display_->framesDrawn(); }

double Window::screensBlended() const { return display_->screensBlended(); }

Vec2 Window::size() const { return display_->size(); }

}  // namespace perigee
