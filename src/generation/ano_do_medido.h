#pragma once
// A measured year becomes the program's climate-year data set: its clock hours go to
// solar hours, its irradiation is made consistent with the sun of each hour, and the
// surface columns are computed for a collector surface.
#include <optional>

#include "core/resultado.h"
#include "generation/ano_climatico.h"
#include "generation/ano_medido.h"

namespace quorvant {

// The collector surface of the year's surface columns.
struct SuperficieAno {
  double inclinacao = 0;  // radians, >= 0
  double azimute = 0;     // radians, 0 facing the equator, positive toward the east
  double albedo = 0.2;    // fraction
};

struct OpcoesAbertura {
  SuperficieAno superficie;
  // Latitude (south negative) and longitude (west positive), degrees, for a file that
  // does not give its position (the plain CSV); a file's own position wins.
  std::optional<double> latitude, longitude;
  int ano = 1;  // year of a file that holds several (the plain CSV), 1-based
};

// The program's data set of year `opcoes.ano` of a measured year:
// - its clock hours become solar hours by the inverse overlap rule (HoraLocalParaSolar,
//   with the day's offset from the longitude and the file's time zone);
// - GLO and DIF are the file's global and diffuse (the diffuse held within the global);
//   irradiation the overlap put into an hour without sun goes to the day's first or last
//   hour with sun, and a sunrise or sunset hour's excess above its extraterrestrial
//   irradiation walks toward noon, so the day keeps its energy;
// - DIR = GLO − DIF, never below zero and never more than a direct normal of the
//   extraterrestrial irradiance gives at the middle of the hour's sunlit part; the rest
//   is diffuse;
// - ETRH is the extraterrestrial irradiation of the solar hour and CosTz the cosine of
//   the zenith angle at the middle of its sunlit part;
// - the temperature is the file's, interpolated to the middles of the solar hours;
// - the surface columns are those of the re-orientation (RecalculaSuperficieAno) for
//   `opcoes.superficie`.
// A file whose position or zone does not match its clock (more than 5 % of the energy in
// hours without sun, or above the extraterrestrial irradiation) is refused, naming the
// longitude with the other sign.
// The header: the site's name followed by " (medido)", the file's zone, the surface in
// whole degrees (rounded half to even) with its albedo, the position with two decimals,
// one year, and a measured origin (the caller names the file).
Resultado<DadosAnoClimatico> AnoDoMedido(const AnoMedido& medido, const OpcoesAbertura& opcoes);

}  // namespace quorvant
