#pragma once

#include <stdexcept>
#include <string>

namespace perigee {

/// An asset is missing or broken, or the code asks a scene for something that it lacks.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reports, once, something that has not been made yet.
void missing(const std::string& what);

}  // namespace perigee
