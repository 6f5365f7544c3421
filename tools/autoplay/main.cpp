/*
 * Runs trials from the command line and makes their failures repeatable. `run` picks the mode, and
 * each game is played inside an `Attempt`, which owns the driver and the hand that records the
 * taps. When a trial throws or a handled signal arrives, the attempt prints the save it was given
 * and the script so far. The exit status tells whether everything passed.
 */
#include <csignal>
#include <iostream>
#include <sstream>

#include "autoplay/auto_player.h"
#include "autoplay/trials.h"

// The sanitizers are to end a run by a signal, so that its script is printed.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

namespace perigee {
namespace {

constexpr std::string_view kUsage =
    R"(Plays Perigee by itself. A trial that fails prints a playtest script that repeats it.

usage: autoplay good|great|perfect    print the walkthrough to that ending as a playtest script
       autoplay monkey SEED TAPS      let the monkey loose along the walkthrough, a seed a game from SEED on
       autoplay fuzz SEED TAPS        let it loose on spoilt save files
       autoplay resume                quit after each step of the walkthrough, and play on to the end
)";

/// One game under trial.
class Attempt {
 public:
  // The save is kept for the report only; the trial has to load it. There is one `current`, so
  // attempts must follow each other and not overlap.
  explicit Attempt(std::string name, std::string save = {}) : name_(std::move(name)), save_(std::move(save)) {
    current = this;
  }
  ~Attempt() { current = nullptr; }

  bool passes(const std::function<void(Hand&)>& trial) {
    try {
      trial(hand_);
      return true;
    } catch (const std::exception& error) {
      report(error.what());
      return false;
    }
  }

  /// Not safe in a signal handler, but the process has nothing left to lose.
  static void reportCrash(int signal) {
    // The default comes back first, so that a second crash during the report ends the process
    // instead of returning here. Raising the signal again then ends it by the original cause.
    std::signal(signal, SIG_DFL);
    if (current != nullptr) current->report("the game crashed");
    std::raise(signal);
  }

 private:
  // The save and the script go to standard output alone, so that it can be redirected into a file
  // which names its own fault at the top.
  void report(std::string_view fault) const {
    std::cerr << name_ << ": " << fault << '\n';
    std::cout << "# " << name_ << ": " << fault << '\n';
    std::istringstream lines(save_);
    for (std::string line; std::getline(lines, line);) std::cout << "#save " << line << '\n';
    std::cout << hand_.script() << std::flush;
  }

  static inline const Attempt* current = nullptr;
  std::string name_;
  std::string save_;
  Driver driver_;
  // Must be declared after `driver_`, to which it keeps a reference.
  Hand hand_{driver_};
};

bool printWalkthrough(Ending ending) {
  return Attempt("walkthrough").passes([ending](Hand& hand) {
    AutoPlayer(hand, ending).play();
    std::cout << hand.script();
  });
}

Cuts cutsOfWalkthrough() {
  Cuts cuts;
  // Without a full walkthrough there are no saves to try, so the program ends here, with the
  // failure already reported.
  if (!Attempt("walkthrough").passes([&](Hand& hand) { cuts = cutWalkthrough(hand); })) std::exit(EXIT_FAILURE);
  return cuts;
}

bool runMonkey(unsigned seed, long wantedTaps, bool onSpoiltSaves) {
  constexpr int kMostFailures = 10;
  const std::vector<std::string> saves = onSpoiltSaves ? cutsOfWalkthrough().saves : std::vector<std::string>{};
  long taps = 0;
  int games = 0;
  int failures = 0;
  for (; taps < wantedTaps && failures < kMostFailures; ++seed, ++games) {
    // The seed alone settles both the save and how it is spoilt: with 40 saves, seed 83 takes the
    // one at index 3.
    const std::string save = onSpoiltSaves ? spoil(saves[seed % saves.size()], seed) : "";
    const bool passed = Attempt("seed " + std::to_string(seed), save).passes([&](Hand& hand) {
      // A trial that throws adds no taps, so it is the limit on failures that ends the loop if
      // every game fails.
      taps += onSpoiltSaves ? spoiltSaveTrial(hand, save, seed) : monkeyTrial(hand, seed);
    });
    if (!passed) ++failures;
  }
  std::cerr << taps << " taps of the monkey in " << games << " games, " << failures << " failed\n";
  return failures == 0;
}

bool resumeEverywhere() {
  const Cuts cuts = cutsOfWalkthrough();
  int number = 0;
  int failures = 0;
  for (const std::string& save : cuts.saves) {
    Attempt attempt("save " + std::to_string(++number), save);
    if (!attempt.passes([&](Hand& hand) { resumeTrial(hand, save); })) ++failures;
  }
  std::cerr << cuts.moments << " quits left " << cuts.saves.size() << " different saves, " << failures << " failed\n";
  return failures == 0;
}

bool run(const std::vector<std::string>& words) {
  const std::string command = words.empty() ? "" : words.front();
  if (command == "good") return printWalkthrough(Ending::Good);
  if (command == "great") return printWalkthrough(Ending::Great);
  if (command == "perfect") return printWalkthrough(Ending::Perfect);
  if (command == "resume") return resumeEverywhere();
  // Without both numbers the usage is shown. A word that is no number makes `std::stoul` or
  // `std::stol` throw, which `main` reports.
  if ((command == "monkey" || command == "fuzz") && words.size() == 3) {
    return runMonkey(std::stoul(words[1]), std::stol(words[2]), command == "fuzz");
  }
  std::cerr << kUsage;
  return false;
}

}  // namespace
}  // namespace perigee

int main(int argc, char* argv[]) {
  for (const int signal : {SIGABRT, SIGSEGV, SIGFPE}) std::signal(signal, perigee::Attempt::reportCrash);
  try {
    return perigee::run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "autoplay: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
