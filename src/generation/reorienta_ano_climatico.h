#pragma once
// Re-orienting a loaded climate year to another tilt and azimuth: the horizontal
// quantities stay, the surface columns are recomputed and the file is rewritten.
#include <filesystem>

#include "core/resultado.h"
#include "generation/ano_climatico.h"

namespace quorvant {

// The surface columns of the year in place, as the re-orientation computes them, for
// the site at latitude `phi` (radians, single precision): beta, the tilt in radians
// (>= 0), receives the slope signed by the latitude; gama: azimuth in radians (0 facing
// the equator, positive toward the east); albedo a fraction. Recomputes TiltRad,
// TiltDIR, TiltDIF, TiltAlb, CosAng and the incidence-angle modifier (serie_modif_calc)
// of every hour from its GLO, DIR and DIF, and sets CosAng and CosTz to 0 in the hours
// without extraterrestrial irradiation.
// Each hour is integrated over twenty sub-steps: its beam and diffuse are spread over
// the sub-steps with the sun clear of the horizon margin in proportion to cos(zenith),
// as the generation spreads a sunrise or sunset hour, so the hour has one beam normal
// irradiance, DIR over the hour's integrated cos(zenith), capped at the extraterrestrial
// normal irradiance; the beam on the surface is that times the integrated cos(incidence)
// and the diffuse comes from the anisotropic-sky model at every sub-step. A horizontal
// surface receives DIR and DIF themselves; an hour with no sub-step of sun gets no beam
// and the isotropic sky.
void RecalculaSuperficieAno(DadosAnoClimatico& dados, double& beta, double gama, double albedo, float phi);

// beta: the new tilt in radians (>= 0); receives the slope signed by the latitude of
// the header (negative south, 0 on the equator). gama: azimuth in radians (0 facing
// the equator, positive toward the east, as the header writes it); albedo a
// fraction. The site is the year's header. Recomputes the data set in place, sets the
// header's surface to the new one in whole degrees (as the file writes it, rounded half
// to even) and writes its first year (8760 records, the re-oriented variant) to
// `destino`, which is replaced only when complete. Refuses (nothing changed) when the
// header's latitude lies beyond -90..90 degrees, and (the file unchanged) when a
// recomputed value is not finite. Once the file is written the data set holds its
// values as a reader of it gets them.
Status ReorientaAnoClimatico(DadosAnoClimatico& dados, double& beta, double gama, double albedo,
                             const std::filesystem::path& destino);

}  // namespace quorvant
