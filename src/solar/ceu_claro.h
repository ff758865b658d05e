#pragma once
// Clear-sky global horizontal irradiance of a site, after Ineichen and Perez (2002), "A
// new airmass independent formulation for the Linke turbidity coefficient", Solar
// Energy 73(3):151-157, with the Linke turbidity estimated from the site's altitude,
// temperature and humidity:
// - precipitable water w (cm) from the air temperature and relative humidity, Gueymard
//   (1994), "Analysis of monthly average atmospheric precipitable water and turbidity in
//   Canada and northern United States", Solar Energy 53(1):57-71;
// - the Linke turbidity from w, the aerosol optical depth at 550 nm and the pressure
//   ratio p0/p, Ineichen (2008), "Conversion function between the Linke turbidity and
//   the atmospheric water vapor and aerosol content", Solar Energy 82(11):1095-1097:
//     TL = 3.91·exp(0.689·p0/p)·τ + 0.376·ln w + 2 + 0.54·p0/p − 0.5·(p0/p)² + 0.16·(p0/p)³.
// The pressure ratio comes from the altitude (standard atmosphere, scale height 8434.5 m).
//
// The clear-sky index used here is the clear-sky global divided by the extraterrestrial
// irradiance on the horizontal:
//   kc(z) = a1 · exp(−a2 · m · (fh1 + fh2 · (TL − 1))) · exp(0.01 · m^1.8),
//   a1 = 5.09e−5·h + 0.868, a2 = 3.92e−5·h + 0.0387, fh1 = exp(−h/8000), fh2 = exp(−h/1250),
// with m the pressure-corrected air mass (Kasten and Young 1989) and h the altitude (m).
#include <cstdint>

namespace quorvant {

// Aerosol optical depth at 550 nm taken for every site: a rural continental background
// (see docs/comandos/modelos.md for how it was chosen).
inline constexpr double kProfundidadeAerossol = 0.08;

// Precipitable water, cm (Gueymard 1994); temperature °C, relative humidity %.
double AguaPrecipitavel(double temperaturaC, double umidadePct);

// Linke turbidity (Ineichen 2008) of a site at `altitudeM` with precipitable water `aguaCm`.
double TurbidezLinke(double altitudeM, double aguaCm, double aerossol = kProfundidadeAerossol);

// Clear-sky global over the extraterrestrial horizontal irradiance, for a sun whose
// zenith cosine is `cosZ` (> 0); 0 with the sun at or below the horizon.
double IndiceCeuClaro(double cosZ, double altitudeM, double linke);

// The clear-sky daily clearness index of day n: the day's clear-sky global irradiation
// over its extraterrestrial irradiation, both summed in 6-minute steps; latitude in radians.
double KtDiarioCeuClaro(int16_t n, float latitude, double altitudeM, double linke);

// The clear-sky clearness index of the clock hour [hora, hora + 1) of solar time on day
// n: the hour's clear-sky global over its extraterrestrial irradiation, summed over
// twelve 5-minute steps with the sun up; 0 when the sun stays down the whole hour. Also
// gives the hour's extraterrestrial irradiation (Wh/m²) in `extraterrestre`.
double KtHorarioCeuClaro(int16_t n, int hora, float latitude, double altitudeM, double linke,
                         double* extraterrestre = nullptr);

}  // namespace quorvant
