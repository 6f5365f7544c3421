/*
 * Turns the command line into a Driver and hands it to converse, with either a script or standard
 * input as the source of commands; converse gives the exit code.
 */
#include <csignal>
#include <fstream>
#include <iostream>

#include "playtest/protocol.h"

namespace perigee {
namespace {

constexpr std::string_view kUsage = R"(Plays Perigee without a window, by commands from SCRIPT or standard input.
The commands are in docs/playtest.md.

usage: playtest [--save-dir DIR] [--language TAG] [--debug] [SCRIPT]
)";

int run(const Options& options) {
  if (options.help) {
    std::cout << kUsage;
    return EXIT_SUCCESS;
  }
  if (options.operands.size() > 1) throw std::invalid_argument("one script at a time; see --help");
  Driver driver(options);
  if (options.operands.empty()) return converse(driver, std::cin, std::cout, std::nullopt);
  std::ifstream script(options.operands.front());
  if (!script) throw std::runtime_error("cannot read " + options.operands.front());
  return converse(driver, script, std::cout, options.operands.front());
}

}  // namespace
}  // namespace perigee

int main(int argc, char* argv[]) {
  // By default this signal kills the process when a file outgrows the size limit. Ignored, it lets
  // the write fail with an ordinary error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return perigee::run(perigee::parseOptions({argv, argv + argc}));
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
