#pragma once
// Incidence-angle modifier of one glass cover.
namespace quorvant {

// Transmittance of the cover relative to normal incidence for the cosine of the angle
// of incidence (refractive index about 1.526). 0 for a cosine of 0; about 1.00103 at
// normal incidence (callers that need at most 1 limit it). Single precision, >= 0.
float ModificadorIncidencia(double cosAngulo);

}  // namespace quorvant
