/*
 * Writes each distinct name to standard error once, however often it is reported.
 */
#include "platform/asset_error.h"

#include <iostream>
#include <set>

namespace perigee {

void missing(const std::string& what) {
  static std::set<std::string> reported;
  if (reported.insert(what).second) std::cerr << "missing: " << what << '\n';
}

}  // namespace perigee
