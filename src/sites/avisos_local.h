#pragma once
// What the main window tells about a site before it takes it: a point outside Brazil,
// a point far from every station, a longitude typed with the eastern sign, the state
// a position belongs to, and why a site cannot be confirmed. Positions in hundredths
// of a degree unless said otherwise (latitude south negative, longitude west positive).
#include <optional>
#include <span>
#include <string>

#include "core/trad.h"

namespace quorvant {

class ContornosEstados;
class Estados;

inline constexpr const char* kMensagemForaDoBrasil = "O ponto escolhido está fora do território brasileiro.";

// A point that no state outline holds (nor lies within the outlines' tolerance of one).
bool ForaDoTerritorio(const ContornosEstados& contornos, double latitudeGraus, double longitudeGraus);

// The warning of a station record whose position lies outside Brazil (the database
// holds Brazilian stations, and the maps would draw it where it is not): a text naming
// the station and its position. Nothing for a station inside.
std::optional<std::string> AvisoEstacaoForaDoBrasil(const ContornosEstados& contornos, const tRad& estacao);

// Great-circle distance in km between two points in degrees (mean Earth radius).
double DistanciaKm(double latitude1, double longitude1, double latitude2, double longitude2);

// Beyond this distance from its nearest station an interpolated site gets a warning.
inline constexpr double kDistanciaAvisoKm = 50.0;

struct EstacaoDistante {
  int posicao = 0;  // 1-based position in the list
  double km = 0;
};

// The station nearest to a position in km; nothing for an empty list.
std::optional<EstacaoDistante> EstacaoMaisProximaKm(std::span<const tRad> estacoes, int latitude, int longitude);

// The warning of an interpolation far from the stations: when the nearest station is
// more than kDistanciaAvisoKm away, a text naming it and its distance in whole km.
// Nothing when it is nearer or the list is empty.
std::optional<std::string> AvisoEstacaoDistante(std::span<const tRad> estacoes, int latitude, int longitude);

// Brazil's span of longitudes, degrees west (the oceanic islands included).
inline constexpr double kLongitudeLesteBrasil = 28.8;
inline constexpr double kLongitudeOesteBrasil = 74.0;

// A longitude typed with the eastern sign that would be in Brazil with the western one
// (the program's longitudes are positive to the west): the question to ask, or nothing.
std::optional<std::string> PerguntaLongitudeOeste(double longitudeGraus);

// The state (1..26) of a position: the state named like the outline that holds it; else
// the smallest state picture that contains the position; 0 when none.
int EstadoDaPosicao(const Estados& estados, const ContornosEstados* contornos, int latitude, int longitude);

// Whether the manual entry opens for a new station: the site is estimated ("Interpolado")
// or has no name at all (after the return to the country map), so there is no station
// to alter or delete.
bool EntradaDeEstacaoNova(std::string_view nome);

// Why Confirm is disabled by the name rule: no site yet, or an estimated site that
// still carries the name "Interpolado". Nothing when the name allows Confirm.
std::optional<std::string> MotivoNomeSemConfirma(std::string_view nome);

// Why Confirm is disabled by the completeness rule: the first month and quantity whose
// value is 0. Nothing for a complete site.
std::optional<std::string> MotivoLocalIncompleto(const tRad& local);

}  // namespace quorvant
