#include "charts/grafano_geometria.h"

#include <algorithm>
#include <cmath>

#include "charts/formato_numero.h"
#include "core/conversao.h"

namespace quorvant {

FaixaGrafAno FaixaComNegativos(const std::array<float, 12>& valores, float maximo) {
  float menor = 0, maior = 0;
  for (float v : valores) {
    menor = std::min(menor, v);
    maior = std::max(maior, v);
  }
  if (!(menor < 0) || !(maximo > 0)) return {0, maximo};
  const float quarto = maximo / 4.f;
  const float minimo = -std::ceil(-menor / quarto) * quarto;
  return {minimo, std::max(maximo + minimo, std::ceil(maior / quarto) * quarto)};
}

GeometriaGrafAno CalculaGeometriaGrafAno(float W, float H, float maximoRotulos, float maximoEscala,
                                         const std::array<float, 12>& valores, float alturaNove,
                                         float alturaZero, float minimo) {
  GeometriaGrafAno g;
  g.passo = static_cast<float>(ArredondaPar((W - 10.f - 350.f) / 12.f));
  if (maximoEscala == 0) maximoEscala = 1;
  if (!(minimo < 0) || !(minimo < maximoEscala)) minimo = 0;
  const float faixa = maximoEscala - minimo;
  g.escala = (H - 10.f) / faixa;
  const float k = g.escala;
  const float zero = H - 5.f + minimo * k;  // the bars' baseline
  for (int i = 0; i < 12; ++i) {
    const float v = valores[static_cast<size_t>(i)];
    BarraGrafAno& b = g.barras[static_cast<size_t>(i)];
    b.x = 355.f + static_cast<float>(i) * g.passo;
    b.largura = g.passo;
    b.base = zero;
    b.topo = zero - v * k;
    b.cheia = v >= 0 || minimo < 0;
    if (v >= 0) {
      b.preencheTopo = zero - v * k - 1.f;
      b.preencheBase = b.preencheTopo + v * k + 5.f;
    } else {
      b.preencheTopo = zero;
      b.preencheBase = zero - v * k;
    }
  }
  for (int j = 1; j <= 4; ++j) g.guias[static_cast<size_t>(j - 1)] = (faixa / 4.f) * static_cast<float>(j) * k;
  g.guiaDireita = W - 5.f;
  g.molduraBase = H - 5.f;
  g.molduraDireita = W - 10.f;

  // Scale labels cut to two decimals, left edge at x = 0.
  const float m = maximoRotulos;
  auto corta = [](float v) { return std::floor(v * 100.f) / 100.f; };
  const float f = m - minimo;  // the labels' range (m itself without a minimum)
  g.rotulos[0] = {FormataGeralSimples(m), 0.f, 0.f};
  g.rotulos[1] = {FormataGeralSimples(corta(minimo + f * 3.f / 4.f)), 0.f, (H - alturaNove) / 4.f};
  g.rotulos[2] = {FormataGeralSimples(corta(minimo + f / 2.f)), 0.f, (H - alturaNove) / 2.f};
  g.rotulos[3] = {FormataGeralSimples(corta(minimo + f / 4.f)), 0.f, (H - alturaNove) * 3.f / 4.f};
  g.rotulos[4] = {FormataGeralSimples(minimo), 0.f, H - alturaZero};
  return g;
}

}  // namespace quorvant
