#include "solar/inclinacao_otima.h"

#include "solar/inclinada_mensal.h"
#include "solar/total_anual.h"

namespace quorvant {

int InclinacaoOtima(const std::array<float, 12>& horizontal, double azimuteGraus, double albedo, float latitude) {
  // The annual total is smooth in the tilt but not always unimodal (an azimuth facing
  // the pole): every whole degree is tried, which costs a few milliseconds.
  int melhor = 0;
  double maior = -1;
  for (int inclinacao = 0; inclinacao <= 90; ++inclinacao) {
    const auto valores = CalculaValoresRadIncl(horizontal, static_cast<double>(inclinacao), azimuteGraus, albedo, latitude);
    const double total = CalculaTotaisAnuais(horizontal, valores).superficie;
    if (total > maior) {
      maior = total;
      melhor = inclinacao;
    }
  }
  return maior > 0 ? melhor : 0;
}

}  // namespace quorvant
