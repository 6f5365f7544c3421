#pragma once

#include "platform/component.h"

namespace perigee {

struct EndingPlan;

/// Plays an ending: the descent, the landing, and the way back to the title. It reads who came home, and saves nothing.
class EndingManager : public Component {
 public:
  void registerHandlers() override;
  void start() override;

 protected:
  /// `number` is 1 for the good ending, 2 for the great one and 3 for the perfect one.
  EndingManager(Engine& engine, int number);

  /// Schedules what follows the landing.
  virtual void scheduleFinale();
  virtual void bidFarewell() {}

 private:
  /// Shows the figures of those who came home, and of no one else.
  void welcomeHome();
  void StartFade_Off();
  void land();
  void leave();
  /// The name of one of this ending's own steps, such as "End02_BGMON".
  std::string step(std::string_view suffix) const;

  const EndingPlan& ending_;
};

class End1Manager : public EndingManager {
 public:
  explicit End1Manager(Engine& engine) : EndingManager(engine, 1) {}
};

class End2Manager : public EndingManager {
 public:
  explicit End2Manager(Engine& engine) : EndingManager(engine, 2) {}
};

/// The perfect ending goes on after the landing: a stowaway bug drops the seed, and its family moves into the tree.
class End3Manager : public EndingManager {
 public:
  explicit End3Manager(Engine& engine) : EndingManager(engine, 3) {}

  void registerHandlers() override;

 private:
  void scheduleFinale() override;
  void bidFarewell() override { DarkBug_ON(); }

  void End03_DrakBug0_ON();
  void End03_Seed_Drop();
  void End03_ItemSeed_Check01();
  void End03_ItemSeed_Check02();
  void End03_ItemSeed_Check03();
  void End03_ItemSeed_Check04();
  void End03_ItemSeed_Check05();
  void peepOut(std::size_t turn);
  void DarkBug_ON();
};

}  // namespace perigee
