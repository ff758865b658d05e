#pragma once
// What a pick on the maps gives: the site record of a point (from the grids, the nearest
// station or the interpolation of stations) and the hit tests of the markers. Shared by
// the main window and the command line. Positions are whole hundredths of a degree
// (latitude south negative, longitude west positive); map points follow
// sites/coordenadas_mapa.h.
#include <span>

#include "core/trad.h"
#include "sites/coordenadas_mapa.h"

namespace quorvant {

class Matrizes;
class Estados;
struct InfEstados;

// What a pick between stations means.
enum class FonteSelecao { Mapas, Interpolacao };

// The record a pick gives. When the pick took a station, `estacao` is its 1-based
// position in the list and `registro` a copy of it (the caller may share the list's own
// record instead); otherwise `estacao` is 0 and `registro` is a new record named
// "Interpolado".
struct Selecao {
  tRad registro;
  int estacao = 0;
};

// The grid record of a position: name "Interpolado", latitude and longitude as given,
// the 60 monthly values from the grids at the position in degrees (single precision).
tRad SelecionaMapas(const Matrizes& matrizes, int latitude, int longitude);

// The same for a point of a map view (the country map or a state map).
tRad SelecionaMapas(const Matrizes& matrizes, const VistaMapa& vista, double x, double y);

// The grid record of a position with its other normals estimated from the stations
// (CompletaNormais): what a pick on the grids gives. Its altitude is that of the stations
// the grids' temperatures come from (AltitudeDasFontes, six stations, weights 1/d²).
tRad SelecionaMapasComNormais(const Matrizes& matrizes, std::span<const tRad> estacoes, int latitude, int longitude);

// The station within the snapping distance (strictly less than 10 hundredths) of the
// position, else the interpolated record of the position.
Selecao SelecionaInterpolacao(std::span<const tRad> estacoes, int16_t latitude, int16_t longitude);

// A pick on a state map at a position: a station within the snapping distance is taken
// under either option; otherwise the grids (Mapas) or the interpolation of stations.
Selecao SelecionaPonto(std::span<const tRad> estacoes, const Matrizes& matrizes, FonteSelecao fonte, int16_t latitude,
                       int16_t longitude);

// Country-map markers: state k is drawn as a circle of radius 65 map units centred at
// (7398 - longitude, latitude).
inline constexpr double kRaioMarcadorEstado = 65;
PontoMapa CentroMarcadorEstado(const InfEstados& estado);

// The state whose marker a press at map point (x, y) of the country map hits: with
// X = floor(7398 - x) and Y = floor(y), state k is hit when |latitude - Y| <= 35 and
// |longitude - X| <= 35; the highest k wins; 0 when none.
int EstadoSobPonto(const Estados& estados, double x, double y);

// Radius of the station markers on a state map, map units: the larger of
// floor((LimOeste - LimLeste) / 80) and floor((LimNorte - LimSul) / 78).
int RaioMarcadorEstacao(const InfEstados& estado);

// The station a pick at a position takes (nearest, strictly closer than 10 hundredths),
// 1-based; 0 when none.
int EstacaoSobPonto(std::span<const tRad> estacoes, int latitude, int longitude);

// Whether a position lies inside a state's picture extent (edges included).
bool DentroDoEstado(const InfEstados& estado, int latitude, int longitude);

}  // namespace quorvant
