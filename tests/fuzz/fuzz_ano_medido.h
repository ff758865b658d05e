#pragma once
// What the measured-year targets check: a reader's refusal names a line; what it accepts
// is whole years of finite values within the readers' ranges, which then become the
// program's data set and a station record without a fault.
#include <cmath>
#include <string>

#include "apoio_fuzz.h"
#include "core/unidades.h"
#include "formatos/abre_ano.h"
#include "formatos/limites_leitura.h"
#include "generation/leitor_ano_climatico.h"
#include "generation/parametros_geracao.h"
#include "generation/reorienta_ano_climatico.h"
#include "results/estacao_medida.h"

namespace quorvant::fuzz {

inline void VerificaRecusa(const std::string& erro) {
  FUZZ_EXIGE(erro.find("inha ") != std::string::npos);  // "Linha 12: ..." or "... acaba na linha 12 ..."
}

// The header mutations: the position and the zone as read, the longitude and the
// latitude with the other sign, the zone six hours off. A year the program opens from any
// of them has irradiation only in hours with sun, surface columns within their 16-bit
// range, and re-oriented it is written as a file the program's loader takes back.
inline void VerificaCabecalhosTrocados(const AnoMedido& ano, const OpcoesAbertura& opcoes) {
  if (!ano.latitude || !ano.longitude || !ano.fuso) return;
  struct Troca {
    double latitude, longitude, fuso;
  };
  const Troca trocas[] = {{1, 1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 6}, {1, 1, -6}};
  for (const Troca& t : trocas) {
    AnoMedido v = ano;
    v.latitude = *ano.latitude * t.latitude;
    v.longitude = *ano.longitude * t.longitude;
    v.fuso = *ano.fuso + t.fuso;
    auto aberto = AnoDoMedido(v, opcoes);
    if (!aberto) continue;
    DadosAnoClimatico& d = *aberto;
    for (size_t i = 0; i < kHorasPorAno; ++i) {
      FUZZ_EXIGE(d.serie_glo[i] == 0 || d.serie_etrh[i] > 0);
      FUZZ_EXIGE(d.serie_glo[i] <= 2000);
      for (double c : {static_cast<double>(d.serie_tiltrad[i]), static_cast<double>(d.serie_tiltdir[i]),
                       static_cast<double>(d.serie_tiltdif[i]), static_cast<double>(d.serie_tiltalb[i])})
        FUZZ_EXIGE(std::isfinite(c) && c >= 0 && c <= 32767);
    }
    double beta = 20 * kGrausParaRad;
    const std::filesystem::path destino = PastaDoAlvo() / "medido.met";
    if (ReorientaAnoClimatico(d, beta, 0.5, 0.2, destino)) FUZZ_EXIGE(ler_dados_veltar(destino));
  }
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
    const DadosAnoClimatico& d = *aberto;
    for (size_t i = 0; i < kHorasPorAno; ++i) {
      FUZZ_EXIGE(std::isfinite(d.serie_glo[i]) && std::isfinite(d.serie_dir[i]) && std::isfinite(d.serie_dif[i]));
      FUZZ_EXIGE(d.serie_dir[i] >= 0 && d.serie_dif[i] >= 0);
      FUZZ_EXIGE(std::isfinite(d.serie_temp10[i]));
    }
  }
  VerificaCabecalhosTrocados(ano, opcoes);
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
