#pragma once
// Angle units and the single-precision constants the radiation models use. Angles at
// every physics boundary are radians; degrees become radians through kGrausParaRad.
#include <numbers>

namespace quorvant {

// Degrees to radians: pi/180 rounded to single precision.
inline constexpr double kGrausParaRad = 0.01745329238474369;

// Degrees to radians in full double precision, for what lies outside the radiation
// models: distances on the map, the state outlines, the sun of the clock hours.
inline constexpr double kGrausParaRadDuplo = std::numbers::pi / 180.0;

// Constants rounded to single precision, as the radiation models use them.
inline constexpr double kDoisPiSimples = 6.2831854820251465;     // 2 pi
inline constexpr double kPiSimples = 3.1415927410125732;         // pi
inline constexpr double kMeioPiSimples = 1.5707963705062866;     // pi / 2
inline constexpr double kPiTercoSimples = 1.0471975803375244;    // pi / 3
inline constexpr double kUmTercoSimples = 0.3333333432674408;    // 1 / 3

}  // namespace quorvant
