#pragma once
// What the measured-year targets check: a reader's refusal names a line; what it accepts
// is whole years of finite values within the readers' ranges, which then become the
// program's data set and a station record without a fault.
#include <cmath>
#include <string>

#include "apoio_fuzz.h"
#include "core/unidades.h"
#include "formatos/abre_ano.h"
#include "formatos/estacao_medida.h"
#include "generation/parametros_geracao.h"

namespace quorvant::fuzz {

inline void VerificaRecusa(const std::string& erro) {
  FUZZ_EXIGE(erro.find("inha ") != std::string::npos);  // "Linha 12: ..." or "... acaba na linha 12 ..."
}

inline void VerificaAnoMedido(const AnoMedido& ano) {
  const size_t horas = static_cast<size_t>(ano.anos) * kHorasPorAno;
  FUZZ_EXIGE(ano.anos >= 1);
  FUZZ_EXIGE(ano.glo.size() == horas && ano.dif.size() == horas && ano.temperatura.size() == horas);
  FUZZ_EXIGE(ano.linha.size() == horas);
  FUZZ_EXIGE(ano.umidade.empty() || ano.umidade.size() == horas);
  FUZZ_EXIGE(ano.preenchida.empty() || ano.preenchida.size() == horas);
  for (const auto* serie : {&ano.orvalho, &ano.vento, &ano.direcaoVento, &ano.pressao}) {
    FUZZ_EXIGE(serie->empty() || serie->size() == horas);
    for (double v : *serie) FUZZ_EXIGE(std::isfinite(v));
  }
  for (size_t i = 0; i < horas; ++i) {
    FUZZ_EXIGE(ano.glo[i] >= 0 && ano.glo[i] <= kIrradiacaoMaximaHora);
    FUZZ_EXIGE(ano.dif[i] >= 0 && ano.dif[i] <= kIrradiacaoMaximaHora);
    FUZZ_EXIGE(ano.temperatura[i] > kTemperaturaMinima && ano.temperatura[i] < kTemperaturaMaxima);
    if (!ano.umidade.empty()) FUZZ_EXIGE(ano.umidade[i] >= 0 && ano.umidade[i] <= kUmidadeMaxima);
    // A station file's first clock hours come from its last UTC records.
    if (i > 0 && ano.formato != FormatoArquivoClima::Inmet) FUZZ_EXIGE(ano.linha[i] > ano.linha[i - 1]);
    if (ano.formato == FormatoArquivoClima::Inmet) FUZZ_EXIGE(ano.linha[i] > 0);
  }

  OpcoesAbertura opcoes;
  opcoes.superficie = {30 * kGrausParaRad, 0, 0.2};
  opcoes.latitude = -15;
  opcoes.longitude = 47;
  const auto aberto = AnoDoMedido(ano, opcoes);
  if (aberto) {
    const DadosAnoClimatico& d = aberto->dados;
    for (size_t i = 0; i < kHorasPorAno; ++i) {
      FUZZ_EXIGE(std::isfinite(d.serie_glo[i]) && std::isfinite(d.serie_dir[i]) && std::isfinite(d.serie_dif[i]));
      FUZZ_EXIGE(d.serie_dir[i] >= 0 && d.serie_dif[i] >= 0);
      FUZZ_EXIGE(std::isfinite(d.serie_temp10[i]));
    }
  }
  const auto registro = RegistroDoAnoMedido(ano, std::nullopt, -15.0, 47.0);
  if (registro)
    for (int m = 1; m <= 12; ++m) FUZZ_EXIGE(registro->Rad(m) >= 0 && registro->Rad(m) <= 10);
}

template <class Leitor>
int AlimentaLeitor(Leitor ler, const uint8_t* dados, size_t tamanho) {
  const auto ano = ler(Texto(dados, tamanho));
  if (!ano) {
    VerificaRecusa(ano.erro());
    return 0;
  }
  VerificaAnoMedido(*ano);
  return 0;
}

}  // namespace quorvant::fuzz
