/*
 * Carries out the calls that need the whole Engine type or a loop over a range. Both ends of a
 * range are included.
 */
#include "platform/component.h"

#include "platform/engine.h"

namespace perigee {

Scene& Component::scene() const { return engine_.scene(); }

void Component::setShown(ElementRange range, bool shown) const {
  for (int index = range.first; index <= range.last; ++index) setShown(Element{range.array, index}, shown);
}

// An index outside the range hides them all.
void Component::showOnly(ElementRange range, int index) const {
  for (int each = range.first; each <= range.last; ++each) setShown(Element{range.array, each}, each == index);
}

}  // namespace perigee
