/*
 * Compares the game with the bare window and prints a table of figures, limits and verdicts. The
 * same executable plays two parts: by default run() calls compare(), which starts child processes
 * one after another, among them this program with the word idle, unseen or window. A child so
 * called takes one measurement and prints it as JSON, which ask() reads back from the pipe. A
 * missed limit shows in the table alone and leaves the exit status at success, whereas a child
 * that fails ends the whole run.
 */
#include <cstdio>
#include <iostream>
#include <thread>

#include "measurements.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/handles.h"
#include "playtest/scratch_folder.h"

namespace perigee {
namespace {

constexpr std::string_view kUsage = R"(Measures Perigee beside a bare window. See docs/performance.md.

usage: bench/run.sh [--every N]    draws only every Nth frame of the walkthrough, for a quicker run
)";

constexpr int kLaunches = 9;

/// Runs a command in the build's folder. Its last line is its answer.
Json ask(const std::string& command) {
  // The handle closes the pipe if something below throws.
  Handle<std::FILE, pclose> pipe(required(popen(command.c_str(), "r"), "cannot run " + command));
  std::string answer;
  // fgets takes at most 4095 characters at a time. An answer must fit in that, newline included,
  // because a longer line arrives in pieces and the last piece alone is kept.
  for (std::array<char, 4096> line{}; std::fgets(line.data(), line.size(), pipe.get()) != nullptr;) {
    answer = line.data();
  }
  // pclose waits for the child and gives its status. The pipe is released from its handle first,
  // so that it is not closed twice.
  if (pclose(pipe.release()) != 0) throw std::runtime_error(command + " failed");
  // Throws if the child printed nothing or its last line is not JSON.
  return Json::parse(answer);
}

double timeLaunch(const std::string& command) {
  // The preloaded library prints the same steady clock at the first frame, so the two readings can
  // be subtracted: a start at 5000.0 and an answer of 5420.5 make 420.5 ms. The start of the shell
  // counts too, for both programs alike.
  const double start = wallClock();
  return ask("LD_PRELOAD=./libfirst_frame.so exec " + command).get<double>() - start;
}

/// The medians of the game's launches and of the bare window's, taken in turns.
std::pair<double, double> timeLaunches(const std::string& bareWindow) {
  const ScratchFolder saves;
  // The path travels in the environment and is expanded inside quotes, so spaces in it do not
  // split the command.
  setenv("SAVES", saves.path().c_str(), /*replace=*/1);
  std::vector<double> game;
  std::vector<double> bare;
  // Taking turns spreads a drift in the machine's speed over both series.
  for (int launch = 0; launch < kLaunches; ++launch) {
    game.push_back(timeLaunch("./perigee --save-dir \"$SAVES\""));
    bare.push_back(timeLaunch(bareWindow));
  }
  // Of nine sorted times, percentile() picks index 9 * 50 / 100 = 4, the middle one.
  return {percentile(game, 50), percentile(bare, 50)};
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

// `most` limits game / bare. With 24 ms against 10 ms the ratio is 2.40, which meets a limit of 3.
void printRatio(const char* figure, double game, double bare, double most) {
  std::printf("%-30s %8.1f ms  %8.1f ms  %7.2f x    at most %-4g x    %s\n", figure, game, bare, game / bare, most,
              verdict(game <= most * bare));
}

// The game's slow frames are held against the bare window's median, so that a hiccup of the
// yardstick cannot loosen the limit.
void printFrames(const Json& game, const Json& bare) {
  printRatio("frame, 99th percentile", game["wall"]["p99"], bare["wall"]["median"], 3);
  printRatio("  in processor time", game["processor"]["p99"], bare["processor"]["median"], 3);
  printRatio("worst frame inside a scene", game["wall"]["worst"], bare["wall"]["median"], 20);
  printRatio("  in processor time", game["processor"]["worst"], bare["processor"]["median"], 20);
}

// An absolute limit, with no counterpart in the bare window. The verdict rests on the 99th
// percentile; the median and the maximum are printed for information.
void printBlended(const Json& blended) {
  constexpr double kMost = 2.5;
  const double p99 = blended["p99"];
  std::printf("%-30s %8.2f screens (median %.2f, most %.2f)  at most %g  %s\n", "blended a frame, 99th pct.", p99,
              blended["median"].get<double>(), blended["worst"].get<double>(), kMost, verdict(p99 <= kMost));
}

void printMemory(const Json& game, double bare) {
  constexpr double kMostAbove = 150;
  const double peak = game["peak"];
  // The limit is on the difference and not on a ratio: 260 MiB against 100 MiB is +160 MiB and
  // misses it.
  std::printf("%-30s %8.1f MiB %8.1f MiB %+7.1f MiB  at most %+g MiB  %s\n", "peak memory", peak, bare, peak - bare,
              kMostAbove, verdict(peak - bare <= kMostAbove));
  // These have no limit. Figures that keep climbing from one play to the next would point to
  // memory that is not given back.
  std::printf("%-30s", "  after each further play");
  for (const double resident : game["afterReplays"]) std::printf(" %8.1f MiB", resident);
  std::printf("\n");
}

void printIdle(const Json& idle) {
  const int still = idle["still"];
  const int background = idle["background"];
  const int moving = idle["moving"];
  // Some moving frames are required as well, or a window that never draws at all would pass.
  std::printf("%-30s %d still, %d in the background (%d moving)   none   %s\n", "frames drawn while idle", still,
              background, moving, verdict(still + background == 0 && moving > 0));
}

void printUnseen(const Json& unseen) {
  constexpr double kLeast = 1000;
  const double played = unseen["played"];
  const double took = unseen["took"];
  // Here more is better: 3,600,000 ms of game time played in 3,000 ms is 1200 x, which meets the
  // limit of 1000.
  std::printf("%-30s %8.1f ms  for %5.0f s  %7.0f x    at least %g x   %s\n", "walkthrough without drawing", took,
              played / 1000, played / took, kLeast, verdict(played / took >= kLeast));
}

// The average over the last minute. It stays 0 if the system cannot tell.
double loadAverage() {
  double load = 0;
  getloadavg(&load, 1);
  return load;
}

void compare(int stride) {
  // The commands below, and the preloaded library, are named relative to this folder, which the
  // children inherit.
  std::filesystem::current_path(assetFolder().parent_path());
  // Read before any child starts, so that it shows how busy the machine already was.
  const double loadBefore = loadAverage();
  // This has to come first: the bare window is opened at the size it reports, so that both fill
  // the same number of pixels.
  const Json idle = ask("./perigee_bench idle");
  const std::string bareWindow = "./bare_window " + idle["width"].dump() + ' ' + idle["height"].dump();
  const auto [gameLaunch, bareLaunch] = timeLaunches(bareWindow);
  const Json unseen = ask("./perigee_bench unseen");
  // A run without the preloaded library, which would have ended it at its first frame.
  const Json bare = ask(bareWindow);
  const Json game = ask("./perigee_bench window " + std::to_string(stride));

  // std::cout and printf take turns here. The lines stay in order because the two are synchronised
  // by default.
  std::cout << idle["width"] << " x " << idle["height"] << " pixels, " << std::thread::hardware_concurrency()
            << " processors, load " << loadBefore << " before and " << loadAverage() << " after\n\n";
  std::printf("%-30s %11s  %11s\n", "", "game", "bare window");
  printRatio("launch to the first frame", gameLaunch, bareLaunch, 1.5);
  // Even the slowest load of the game scene may take no longer than the bare window's launch.
  printRatio("loading the game scene", game["loads"]["wall"]["worst"], bareLaunch, 1);
  printFrames(game["frames"], bare["frames"]);
  printBlended(game["blended"]);
  printMemory(game, bare["peak"]);
  printIdle(idle);
  printUnseen(unseen);
  std::printf("\n%d frames, with a median of %.1f ms; the worst came after %s\n", game["frames"]["count"].get<int>(),
              game["frames"]["wall"]["median"].get<double>(), game["worstAfter"].dump().c_str());
}

int run(const std::vector<std::string>& words) {
  const std::string command = words.empty() ? "--every" : words.front();
  // At least 1, because the stride becomes a divisor when frames are counted. "--every" without a
  // number also gives 1.
  const int stride = words.size() > 1 ? std::max(1, std::stoi(words[1])) : 1;
  if (command == "--every") {
    compare(stride);
  } else if (command == "window") {
    std::cout << playInWindow(stride) << '\n';
  } else if (command == "unseen") {
    std::cout << playUnseen() << '\n';
  } else if (command == "idle") {
    std::cout << standIdle() << '\n';
  } else {
    std::cerr << kUsage;
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace perigee

int main(int argc, char* argv[]) {
  try {
    return perigee::run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    // In a child, this message goes to the error stream and the failing status makes the parent's
    // ask() throw.
    std::cerr << "perigee_bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
