/*
 * Runs the game as a desktop program. main parses the command line and either prints the usage
 * text or calls play, which sets up window, sound and engine, opens the title scene and stays in
 * window.run until that returns. Failures travel up as exceptions and end as one line on the error
 * stream and a failing exit code.
 */
#include <csignal>
#include <iostream>

#include "app/composition.h"
#include "app/options.h"
#include "core/scene_names.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/sound_device.h"
#include "platform/sdl/window.h"

namespace perigee {
namespace {

constexpr std::string_view kUsage = R"(Perigee, a point-and-tap adventure in orbit.

usage: perigee [options]
  --save-dir DIR   keep the save file in DIR instead of your data folder
  --language TAG   en, ja, zh-Hant, zh-Hans, ko, ru or es, instead of the system's language
  --debug          offer the tester's panel
  --help           show this text
)";

void printLogLine(const Event& event) {
  if (event.kind == EventKind::Info) std::cout << event.name << std::endl;
  if (event.kind == EventKind::Error) std::cerr << "error: " << event.name << '\n';
}

void play(const Options& options) {
  // The parser collects operands without complaint; the game takes none and stops here, before a
  // window opens.
  if (!options.operands.empty()) throw std::invalid_argument("unexpected " + options.operands.front() + "; see --help");
  Window window("Perigee");
  // Declared before the engine, which is handed *sound: locals are destroyed in reverse order, so
  // the device outlasts the engine.
  const auto sound = openSoundDevice(assetFolder());
  Engine engine(
      {.assetFolder = assetFolder(),
       .saveFolder = options.saveFolder ? std::filesystem::path(*options.saveFolder) : userDataFolder("perigee"),
       .language = systemLanguageOf(options.language.value_or(deviceLanguageTag())),
       .debug = options.debug,
       .audio = *sound,
       .listener = printLogLine,
       .openLink = openInBrowser},
      composeScene);
  engine.openScene(std::string(kTitleScene));
  window.run(engine);
  engine.quit();
}

}  // namespace
}  // namespace perigee

int main(int argc, char* argv[]) {
  // A limit on file sizes is then a failed save, not the end of the game.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    const perigee::Options options = perigee::parseOptions({argv, argv + argc});
    // Operands are checked in play alone, so --help with a stray word still prints the text and
    // succeeds.
    if (options.help) {
      std::cout << perigee::kUsage;
    } else {
      perigee::play(options);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "perigee: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
