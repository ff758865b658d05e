#pragma once
// A rectangle of device coordinates: drawing areas and the extent of axis labels.
#include <cstdint>

namespace quorvant {

struct CRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  friend bool operator==(const CRect&, const CRect&) = default;
};

}  // namespace quorvant
