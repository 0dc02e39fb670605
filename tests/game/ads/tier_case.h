#pragma once
// One row of a format family's tier table: the format, the first tier that fills,
// what else the family's rows say, and the lines and ad events the manager writes.
#include <array>
#include <cstddef>
#include <ostream>

#include "manager_fixture.h"

namespace admanager_test {

template <class Kind, class Extra>
struct TierCase {
  const char* name;
  Kind kind;
  int tier;     // the first tier that fills
  Extra extra;  // the banner's position; whether the video is watched
  Lines lines;
  Events events;
};

template <class Kind, class Extra>
void PrintTo(const TierCase<Kind, Extra>& c, std::ostream* os) {
  *os << c.name;
}

// The unit-id name of a family's format, from the names in the enumeration's order.
template <class Kind, std::size_t N>
const char* format_name(Kind k, const std::array<const char*, N>& names) {
  return names[static_cast<std::size_t>(k)];
}

}  // namespace admanager_test
