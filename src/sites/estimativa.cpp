#include "sites/estimativa.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/conversao.h"
#include "sites/campos_normais.h"

namespace quorvant {

std::optional<float> ValorGrandeza(int grandeza, const tRad& e, int mes) {
  switch (grandeza) {
    case kGrandezaRad: return e.Rad(mes);
    case kGrandezaURel: return static_cast<float>(e.URel(mes));
    case kGrandezaTMin: return e.TMin(mes);
    case kGrandezaTMed: return e.TMed(mes);
    case kGrandezaTMax: return e.TMax(mes);
    default: return std::nullopt;
  }
}

bool ValorQualifica(int grandeza, std::optional<float> valor) {
  if (!valor || !std::isfinite(*valor)) return false;
  if (grandeza == kGrandezaRad || grandeza == kGrandezaURel) return *valor > 0;
  return *valor != 0;
}

double DistanciaEstacao(const tRad& e, double latitude, double longitude) {
  double dlat = e.latitude - latitude;
  double dlon = e.longitude - longitude;
  return std::sqrt(dlat * dlat + dlon * dlon);
}

EstacaoProxima EstacaoMaisProxima(std::span<const tRad> estacoes, double latitude, double longitude) {
  EstacaoProxima melhor;
  for (std::size_t i = 0; i < estacoes.size(); ++i) {
    float d = static_cast<float>(DistanciaEstacao(estacoes[i], latitude, longitude));
    if (melhor.posicao == 0 || d < melhor.distancia) {
      melhor.posicao = static_cast<int>(i) + 1;
      melhor.distancia = d;
    }
  }
  return melhor;
}

float InterpolaGrandeza(std::span<const tRad> estacoes, int grandeza, double latitude, double longitude, int mes) {
  // Three slots kept sorted by distance: a nearer station pushes the farther ones down
  // and the third falls out. Equal distances keep list order.
  constexpr int kVagas = 3;
  float distancia[kVagas] = {10000.0f, 10000.0f, 10000.0f};
  float valor[kVagas] = {0, 0, 0};
  bool ocupada[kVagas] = {false, false, false};
  for (const tRad& e : estacoes) {
    std::optional<float> v = ValorGrandeza(grandeza, e, mes);
    if (!ValorQualifica(grandeza, v)) continue;
    float d = static_cast<float>(DistanciaEstacao(e, latitude, longitude));
    for (int s = 0; s < kVagas; ++s) {
      if (distancia[s] > d) {
        for (int k = kVagas - 1; k > s; --k) {
          distancia[k] = distancia[k - 1];
          valor[k] = valor[k - 1];
          ocupada[k] = ocupada[k - 1];
        }
        distancia[s] = d;
        valor[s] = *v;
        ocupada[s] = true;
        break;
      }
    }
  }
  // A station exactly at the point is the point's own value.
  if (ocupada[0] && distancia[0] <= 0) return valor[0];
  float somaPesos = 0, somaPonderada = 0;
  for (int s = 0; s < kVagas; ++s) {
    if (!ocupada[s]) continue;
    float w = 1.0f / distancia[s];
    somaPonderada += w * valor[s];
    somaPesos += w;
  }
  return somaPesos > 0 ? somaPonderada / somaPesos : 0.0f;
}

tRad InterpolaLocalidade(std::span<const tRad> estacoes, int16_t latitude, int16_t longitude) {
  tRad r;
  r.nome = "Interpolado";
  r.latitude = latitude;
  r.longitude = longitude;
  for (int m = 1; m <= 12; ++m) {
    r.Rad(m, InterpolaGrandeza(estacoes, kGrandezaRad, latitude, longitude, m));
    r.TMax(m, InterpolaGrandeza(estacoes, kGrandezaTMax, latitude, longitude, m));
    r.TMed(m, InterpolaGrandeza(estacoes, kGrandezaTMed, latitude, longitude, m));
    r.TMin(m, InterpolaGrandeza(estacoes, kGrandezaTMin, latitude, longitude, m));
    float u = InterpolaGrandeza(estacoes, kGrandezaURel, latitude, longitude, m);
    r.URel(m, static_cast<int16_t>(std::clamp<long long>(ArredondaPar(u), -32768, 32767)));
  }
  CompletaNormais(r, estacoes);
  r.normais.altitudeFontesM = AltitudeDasFontes(estacoes, latitude, longitude, 3, 1, false);
  if (NormaisMensais::Tem(r.normais.altitudeFontesM)) r.normais.altitudeM = r.normais.altitudeFontesM;
  return r;
}

double AltitudeDasFontes(std::span<const tRad> estacoes, double latitude, double longitude, int vizinhas,
                         int potencia, bool escalaLongitude) {
  const double escala = escalaLongitude ? std::cos(latitude / 100.0 * std::numbers::pi / 180.0) : 1.0;
  std::vector<std::pair<double, double>> perto;  // (distance, altitude)
  for (const tRad& e : estacoes) {
    if (!ValorQualifica(kGrandezaTMed, ValorGrandeza(kGrandezaTMed, e, 1)) || !NormaisMensais::Tem(e.normais.altitudeM))
      continue;
    const double dlat = e.latitude - latitude, dlon = (e.longitude - longitude) * escala;
    perto.emplace_back(std::sqrt(dlat * dlat + dlon * dlon), e.normais.altitudeM);
  }
  const auto k = std::min<std::size_t>(perto.size(), static_cast<std::size_t>(std::max(vizinhas, 1)));
  std::partial_sort(perto.begin(), perto.begin() + static_cast<std::ptrdiff_t>(k), perto.end());
  double soma = 0, pesos = 0;
  for (std::size_t i = 0; i < k; ++i) {
    if (perto[i].first <= 0) return perto[i].second;
    const double w = 1.0 / std::pow(perto[i].first, potencia);
    soma += w * perto[i].second;
    pesos += w;
  }
  return pesos > 0 ? soma / pesos : NormaisMensais::kSemValor;
}

namespace {

// The stations by distance to a point (equal distances in list order), nearer than the
// estimate's reach. Only the nearest few are sorted at first; the rest when a sparse
// field needs them.
struct Vizinhas {
  static constexpr std::size_t kPrimeiras = 32;
  mutable std::vector<std::pair<float, std::size_t>> ordem;  // (distance, position)
  mutable std::size_t ordenadas = 0;

  Vizinhas(std::span<const tRad> estacoes, double latitude, double longitude) {
    ordem.reserve(estacoes.size());
    for (std::size_t i = 0; i < estacoes.size(); ++i) {
      const auto d = static_cast<float>(DistanciaEstacao(estacoes[i], latitude, longitude));
      if (d < 10000.0f) ordem.emplace_back(d, i);
    }
    ordenadas = std::min(kPrimeiras, ordem.size());
    std::partial_sort(ordem.begin(), ordem.begin() + static_cast<std::ptrdiff_t>(ordenadas), ordem.end());
  }

  const std::pair<float, std::size_t>& operator[](std::size_t k) const {
    if (k >= ordenadas) {
      std::sort(ordem.begin() + static_cast<std::ptrdiff_t>(ordenadas), ordem.end());
      ordenadas = ordem.size();
    }
    return ordem[k];
  }

  // Inverse-distance mean of the values `valor(station)` of the three nearest stations
  // where it is finite; as an angle when `direcao`. NaN when none has one.
  template <class F>
  double Media(std::span<const tRad> estacoes, bool direcao, F valor) const {
    double somaPesos = 0, soma = 0, somaSen = 0, somaCos = 0;
    int usadas = 0;
    for (std::size_t k = 0; k < ordem.size(); ++k) {
      const auto [distancia, i] = (*this)[k];
      const double v = valor(estacoes[i]);
      if (!std::isfinite(v)) continue;
      if (distancia <= 0) {
        if (usadas == 0) return v;
        break;
      }
      const double w = 1.0 / distancia;
      somaPesos += w;
      soma += w * v;
      if (direcao) {
        somaSen += w * std::sin(v * std::numbers::pi / 180.0);
        somaCos += w * std::cos(v * std::numbers::pi / 180.0);
      }
      if (++usadas == 3) break;
    }
    if (usadas == 0) return NormaisMensais::kSemValor;
    if (!direcao) return soma / somaPesos;
    double graus = std::atan2(somaSen, somaCos) * 180.0 / std::numbers::pi;
    return graus < 0 ? graus + 360.0 : graus;
  }
};

}  // namespace

NormaisMensais EstimaNormais(std::span<const tRad> estacoes, double latitude, double longitude) {
  NormaisMensais n;
  const Vizinhas vizinhas(estacoes, latitude, longitude);
  for (const CampoNormal& c : kCamposNormais)
    for (std::size_t m = 0; m < 12; ++m)
      (n.*c.membro)[m] = vizinhas.Media(estacoes, c.direcao, [&](const tRad& e) { return (e.normais.*c.membro)[m]; });
  n.altitudeM = vizinhas.Media(estacoes, false, [](const tRad& e) { return e.normais.altitudeM; });
  return n;
}

double PontoOrvalhoMagnus(double temperatura, double umidade) {
  if (!(umidade > 0) || !std::isfinite(temperatura)) return NormaisMensais::kSemValor;
  constexpr double a = 17.625, b = 243.04;
  const double g = std::log(std::min(umidade, 100.0) / 100.0) + a * temperatura / (b + temperatura);
  return b * g / (a - g);
}

void CompletaNormais(tRad& r, std::span<const tRad> estacoes) {
  NormaisMensais& n = r.normais;
  for (std::size_t m = 0; m < 12; ++m) {
    const int mes = static_cast<int>(m) + 1;
    if (!NormaisMensais::Tem(n.tOrvalhoC[m]) && r.TMed(mes) != 0 && r.URel(mes) > 0)
      n.tOrvalhoC[m] = PontoOrvalhoMagnus(r.TMed(mes), r.URel(mes));
  }
  bool falta = !NormaisMensais::Tem(n.altitudeM);
  for (const CampoNormal& c : kCamposNormais)
    for (double v : n.*c.membro) falta = falta || !NormaisMensais::Tem(v);
  if (falta) {
    const NormaisMensais estimadas = EstimaNormais(estacoes, r.latitude, r.longitude);
    for (const CampoNormal& c : kCamposNormais)
      for (std::size_t m = 0; m < 12; ++m)
        if (!NormaisMensais::Tem((n.*c.membro)[m])) (n.*c.membro)[m] = (estimadas.*c.membro)[m];
    if (!NormaisMensais::Tem(n.altitudeM)) n.altitudeM = estimadas.altitudeM;
  }
  for (std::size_t m = 0; m < 12; ++m) {
    const int mes = static_cast<int>(m) + 1;
    if (!NormaisMensais::Tem(n.pressaoNivelMarHpa[m])) n.pressaoNivelMarHpa[m] = kPressaoPadraoNivelMarHpa;
    if (r.TMed(mes) != 0 && n.tOrvalhoC[m] > r.TMed(mes)) n.tOrvalhoC[m] = r.TMed(mes);
  }
}

}  // namespace quorvant
