#pragma once

#include "platform/component.h"

namespace perigee {

/// Plays the title scene's intro and starts the game.
class TitleManager : public Component {
 public:
  using Component::Component;

  void registerHandlers() override;
  void start() override;

 private:
  void TitleBG01_Start01();
  void TitleDemo_Start();
  void TitleLogo_Start01();
  void PushButton_StartGame();
};

}  // namespace perigee
