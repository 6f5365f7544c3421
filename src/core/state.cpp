/*
 * Expands the shared field list into records of each field's name and address in the given state,
 * once without the unsaved fields and once with them.
 */
#include "core/state.h"

namespace perigee {

#define SAVED(type, name) {#name, &state.name},

SaveRecord savedFields(State& state) {
  return {
#define UNSAVED(type, name)
#include "core/state_fields.inc"
#undef UNSAVED
  };
}

SaveRecord allFields(State& state) {
  return {
#define UNSAVED SAVED
#include "core/state_fields.inc"
#undef UNSAVED
  };
}

#undef SAVED

}  // namespace perigee
