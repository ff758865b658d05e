#pragma once
// Estimating a site's monthly values from the stations: the nearest station and an
// inverse-distance weighted mean of the three nearest stations with a value.
// Positions are whole hundredths of a degree (latitude south negative, longitude west
// positive); distances are plane distances in hundredths of a degree.
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "core/trad.h"

namespace quorvant {

// Quantity codes.
inline constexpr int kGrandezaRad = 0;
inline constexpr int kGrandezaURel = 1;
inline constexpr int kGrandezaTMin = 2;
inline constexpr int kGrandezaTMed = 3;
inline constexpr int kGrandezaTMax = 4;

// A point closer than this to its nearest station (strictly) takes that station.
inline constexpr float DistanciaLimite = 10.0f;

// The value of one quantity and month (1..12) of a record; empty for an unknown code.
std::optional<float> ValorGrandeza(int grandeza, const tRad& estacao, int mes);

// Whether a station's value can enter an estimate: radiation and humidity must be
// positive; a temperature must be non-zero (0 means "no value", below 0 °C is valid).
bool ValorQualifica(int grandeza, std::optional<float> valor);

// sqrt(dlat² + dlon²) in hundredths of a degree.
double DistanciaEstacao(const tRad& estacao, double latitude, double longitude);

struct EstacaoProxima {
  int posicao = 0;  // 1-based position in the list; 0 when the list is empty
  float distancia = std::numeric_limits<float>::infinity();
};

// The nearest station; among equally near ones the earliest in the list.
EstacaoProxima EstacaoMaisProxima(std::span<const tRad> estacoes, double latitude, double longitude);

// Inverse-distance estimate of one quantity and month in single precision from the
// three nearest qualifying stations within 10000 hundredths; a station exactly at the
// point gives its own value; 0 when no station qualifies.
float InterpolaGrandeza(std::span<const tRad> estacoes, int grandeza, double latitude, double longitude, int mes);

// A new record named "Interpolado" at the point with its 60 estimated values (humidity
// rounded to a whole percent, halves to even) and its other normals (CompletaNormais);
// its altitude is that of the stations its temperatures come from (AltitudeDasFontes,
// three stations, weights 1/d), which the altitude correction starts from.
tRad InterpolaLocalidade(std::span<const tRad> estacoes, int16_t latitude, int16_t longitude);

// The other normals of a point estimated from the stations' own values, field by field
// and month by month, in the same way as the monthly values: the inverse-distance mean
// of the three nearest stations with a value (any finite value, zero included) within
// 10000 hundredths, a station exactly at the point giving its own value; the wind
// direction as the direction of the weighted mean of unit vectors; the altitude too.
// A field no station has stays unknown (NaN); no station code.
NormaisMensais EstimaNormais(std::span<const tRad> estacoes, double latitude, double longitude);

// Fills every unknown value of registro.normais, keeping the known ones:
// - the dew point from the record's own mean temperature and humidity (Magnus formula,
//   PontoOrvalhoMagnus) when it has both, else from the stations (EstimaNormais); never
//   above the month's mean temperature;
// - every other field from the stations;
// - the sea-level pressure, when no station has one, the standard atmosphere's 1013.25
//   hPa (the pressure at the site then follows from its altitude).
// `estacoes` should hold the stations' own values (as read, before this filling).
void CompletaNormais(tRad& registro, std::span<const tRad> estacoes);

// The altitude the estimated temperatures of a point belong to: the inverse-distance mean
// (weights 1/d^potencia) of the altitudes of the `vizinhas` nearest stations that have
// both a mean temperature (January's) and an altitude. The interpolation takes 3 stations
// and plane distances in hundredths (potencia 1); the map grids were built from the 6
// nearest with the longitude difference scaled by the cosine of the latitude (potencia 2,
// escalaLongitude true). NaN when no station qualifies.
double AltitudeDasFontes(std::span<const tRad> estacoes, double latitude, double longitude, int vizinhas,
                         int potencia, bool escalaLongitude);

// Dew point, °C, of air at `temperatura` °C and relative humidity `umidade` % by the
// Magnus formula with the coefficients of Alduchov & Eskridge (1996): a = 17.625,
// b = 243.04 °C. NaN for a humidity not above 0.
double PontoOrvalhoMagnus(double temperatura, double umidade);

}  // namespace quorvant
