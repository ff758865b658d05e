#include "sites/estimativa.h"

#include <algorithm>
#include <cmath>

#include "core/conversao.h"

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
  return r;
}

}  // namespace quorvant
