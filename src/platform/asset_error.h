#pragma once

#include <stdexcept>

namespace perigee {

/// An asset is missing or broken, or the code asks a scene for something that it lacks.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace perigee
