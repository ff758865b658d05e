#include "charts/grafano_geometria.h"

#include <cmath>

#include "charts/formato_numero.h"
#include "core/conversao.h"

namespace quorvant {

GeometriaGrafAno CalculaGeometriaGrafAno(float W, float H, float maximoRotulos, float maximoEscala,
                                         const std::array<float, 12>& valores, float alturaNove,
                                         float alturaZero) {
  GeometriaGrafAno g;
  g.passo = static_cast<float>(ArredondaPar((W - 10.f - 350.f) / 12.f));
  if (maximoEscala == 0) maximoEscala = 1;
  g.escala = (H - 10.f) / maximoEscala;
  const float k = g.escala;
  for (int i = 0; i < 12; ++i) {
    const float v = valores[static_cast<size_t>(i)];
    BarraGrafAno& b = g.barras[static_cast<size_t>(i)];
    b.x = 355.f + static_cast<float>(i) * g.passo;
    b.largura = g.passo;
    b.base = H - 5.f;
    b.topo = H - 5.f - v * k;
    b.cheia = v >= 0;
    b.preencheTopo = H - (5.f + v * k) - 1.f;
    b.preencheBase = b.preencheTopo + v * k + 5.f;
  }
  for (int j = 1; j <= 4; ++j) g.guias[static_cast<size_t>(j - 1)] = (maximoEscala / 4.f) * static_cast<float>(j) * k;
  g.guiaDireita = W - 5.f;
  g.molduraBase = H - 5.f;
  g.molduraDireita = W - 10.f;

  // Scale labels cut to two decimals, left edge at x = 0.
  const float m = maximoRotulos;
  auto corta = [](float v) { return std::floor(v * 100.f) / 100.f; };
  g.rotulos[0] = {FormataGeralSimples(m), 0.f, 0.f};
  g.rotulos[1] = {FormataGeralSimples(corta(m * 3.f / 4.f)), 0.f, (H - alturaNove) / 4.f};
  g.rotulos[2] = {FormataGeralSimples(corta(m / 2.f)), 0.f, (H - alturaNove) / 2.f};
  g.rotulos[3] = {FormataGeralSimples(corta(m / 4.f)), 0.f, (H - alturaNove) * 3.f / 4.f};
  g.rotulos[4] = {FormataGeralSimples(0.f), 0.f, H - alturaZero};
  return g;
}

}  // namespace quorvant
