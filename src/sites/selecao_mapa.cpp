/*
 * Turns a pick on the maps into a site record. SelecionaPonto and SelecionaInterpolacao first look
 * for the nearest station within the snapping distance. Failing that, they fall back to the grids
 * (SelecionaMapas, completed with station normals) or to an interpolation of the stations. The
 * grid path converts hundredths of a degree to single-precision degrees and reads the monthly
 * values through ValoresMatrizPonto. The remaining functions hold the marker geometry and hit
 * tests of the country and state maps.
 */
#include "sites/selecao_mapa.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/conversao.h"
#include "core/estado_vetorial.h"
#include "sites/estados.h"
#include "sites/estimativa.h"
#include "sites/matrizes.h"

namespace quorvant {

tRad SelecionaMapas(const Matrizes& matrizes, int latitude, int longitude) {
  LimpaEstadoVetorial();
  // Hundredths become single-precision degrees, e.g. -2350 gives -23.5f; the grids are read at
  // these float values.
  const auto phi = static_cast<float>(latitude / 100.0);
  const auto lambda = static_cast<float>(longitude / 100.0);
  tRad r;
  r.nome = "Interpolado";
  // The stored position is rebuilt from the float degrees, rounded halves to even and clamped to
  // the int16 range, so out-of-range inputs saturate instead of wrapping.
  r.latitude = static_cast<int16_t>(std::clamp<long long>(ArredondaPar(static_cast<double>(phi) * 100.0), -32768, 32767));
  r.longitude = static_cast<int16_t>(std::clamp<long long>(ArredondaPar(static_cast<double>(lambda) * 100.0), -32768, 32767));
  ValoresMatrizPonto(matrizes, phi, lambda, r);
  return r;
}

tRad SelecionaMapas(const Matrizes& matrizes, const VistaMapa& vista, double x, double y) {
  Posicao p = PosicaoDoPonto(vista, x, y);
  return SelecionaMapas(matrizes, p.latitude, p.longitude);
}

Selecao SelecionaInterpolacao(std::span<const tRad> estacoes, int16_t latitude, int16_t longitude) {
  // EstacaoSobPonto is 1-based with 0 meaning no station, so the branch runs only on a hit and
  // indexes with i - 1.
  if (int i = EstacaoSobPonto(estacoes, latitude, longitude)) return {estacoes[static_cast<std::size_t>(i - 1)], i};
  return {InterpolaLocalidade(estacoes, latitude, longitude), 0};
}

Selecao SelecionaPonto(std::span<const tRad> estacoes, const Matrizes& matrizes, FonteSelecao fonte, int16_t latitude,
                       int16_t longitude) {
  LimpaEstadoVetorial();
  if (fonte == FonteSelecao::Interpolacao) return SelecionaInterpolacao(estacoes, latitude, longitude);
  // The grid option also prefers a station inside the snapping distance over the grid values.
  if (int i = EstacaoSobPonto(estacoes, latitude, longitude)) return {estacoes[static_cast<std::size_t>(i - 1)], i};
  return {SelecionaMapasComNormais(matrizes, estacoes, latitude, longitude), 0};
}

tRad SelecionaMapasComNormais(const Matrizes& matrizes, std::span<const tRad> estacoes, int latitude, int longitude) {
  tRad r = SelecionaMapas(matrizes, latitude, longitude);
  CompletaNormais(r, estacoes);
  // The grids' temperatures belong to the altitude of the stations they were made from.
  r.normais.altitudeFontesM = AltitudeDasFontes(estacoes, latitude, longitude, 6, 2, true);
  // The altitude is replaced only when NormaisMensais::Tem accepts the value from
  // AltitudeDasFontes; otherwise the altitude CompletaNormais set stays.
  if (NormaisMensais::Tem(r.normais.altitudeFontesM)) r.normais.altitudeM = r.normais.altitudeFontesM;
  return r;
}

// x mirrors the longitude about 7398, so larger (more westerly) longitudes get smaller x; y is the
// latitude unchanged.
PontoMapa CentroMarcadorEstado(const InfEstados& e) { return {7398.0 - e.longitude, static_cast<double>(e.latitude)}; }

int EstadoSobPonto(const Estados& estados, double x, double y) {
  // The press is mapped back the same way, e.g. x = 3000.4 gives X = floor(4397.6) = 4397.
  const double X = std::floor(7398.0 - x);
  const double Y = std::floor(y);
  int achado = 0;
  for (int k = 1; k <= Estados::kNumEstados; ++k) {
    const InfEstados& e = estados(k);
    // There is no break: every state is tested, so when boxes overlap the last (highest) k wins.
    if (std::fabs(e.latitude - Y) <= 35 && std::fabs(e.longitude - X) <= 35) achado = k;
  }
  return achado;
}

int RaioMarcadorEstacao(const InfEstados& e) {
  // Example: a width of 1600 gives 20 and a height of 1500 gives 19, so the radius is 20.
  int porLargura = static_cast<int>(std::floor((e.LimOeste - e.LimLeste) / 80.0));
  int porAltura = static_cast<int>(std::floor((e.LimNorte - e.LimSul) / 78.0));
  return porLargura > porAltura ? porLargura : porAltura;
}

int EstacaoSobPonto(std::span<const tRad> estacoes, int latitude, int longitude) {
  EstacaoProxima p = EstacaoMaisProxima(estacoes, latitude, longitude);
  return p.posicao != 0 && p.distancia < DistanciaLimite ? p.posicao : 0;
}

bool DentroDoEstado(const InfEstados& e, int latitude, int longitude) {
  return latitude <= e.LimNorte && latitude >= e.LimSul && longitude <= e.LimOeste && longitude >= e.LimLeste;
}

}  // namespace quorvant
