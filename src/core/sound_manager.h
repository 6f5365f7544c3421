#pragma once

#include "platform/component.h"

namespace perigee {

/// The music and effect switches, and the sounds that clips call for by name.
class SoundManager : public Component {
 public:
  using Component::Component;

  void registerHandlers() override;
  void start() override;
};

}  // namespace perigee
