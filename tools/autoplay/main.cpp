#include <iostream>

#include "autoplay/auto_player.h"

namespace perigee {
namespace {

constexpr std::string_view kUsage = R"(Plays Perigee by itself. See docs/playtest.md.

usage: autoplay good|great|perfect    prints the walkthrough to that ending as a playtest script
)";

int printWalkthrough(Ending ending) {
  Driver driver;
  Hand hand(driver);
  try {
    AutoPlayer(hand, ending).play();
  } catch (const std::exception& error) {
    std::cout << hand.script() << "# " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  std::cout << hand.script();
  return EXIT_SUCCESS;
}

int run(const std::vector<std::string>& words) {
  const std::string command = words.empty() ? "" : words.front();
  if (command == "good") return printWalkthrough(Ending::Good);
  if (command == "great") return printWalkthrough(Ending::Great);
  if (command == "perfect") return printWalkthrough(Ending::Perfect);
  std::cerr << kUsage;
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace perigee

int main(int argc, char* argv[]) { return perigee::run({argv + 1, argv + argc}); }
