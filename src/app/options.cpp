/*
 * Reads the command line once from left to right into an Options; if an option is repeated, its
 * last value stands.
 */
#include "app/options.h"

#include <stdexcept>

namespace perigee {

Options parseOptions(std::span<char* const> arguments) {
  Options options;
  // Word 0 is the program's name. The index moves on as soon as a word is read, so a value is
  // consumed along with its option.
  for (std::size_t next = 1; next < arguments.size();) {
    const std::string word = arguments[next++];
    if (word == "--save-dir" || word == "--language") {
      if (next == arguments.size()) throw std::invalid_argument(word + " needs a value; see --help");
      (word == "--language" ? options.language : options.saveFolder) = arguments[next++];
    } else if (word == "--debug") {
      options.debug = true;
    } else if (word == "--help" || word == "-h") {
      options.help = true;
    } else if (word.starts_with('-')) {
      // A lone dash lands here too.
      throw std::invalid_argument("unknown option " + word + "; see --help");
    } else {
      options.operands.push_back(word);
    }
  }
  return options;
}

}  // namespace perigee
