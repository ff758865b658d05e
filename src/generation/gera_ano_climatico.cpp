/*
 * Writes a multi-year climate file: it checks the hourly arrays cover every year, writes the
 * header and column lines, then for each year and month loads that month's hourly global
 * irradiance into MesTemperatura, has TemperaturasHorarias fill the month's hourly temperatures,
 * and writes one line per hour from those temperatures and the hourly components. The persistent
 * and climate models draw all daily mean temperatures before the loop, and per-year anomalies
 * shift the monthly values. A month that does not complete returns at once without Confirma; the
 * file is committed only after the last month.
 */
#include "generation/gera_ano_climatico.h"

#include <algorithm>
#include <cmath>

#include "core/conversao.h"
#include "generation/ano_climatico.h"
#include "generation/arquivos_geracao.h"
#include "generation/formato_numerico.h"
#include "generation/modificador_incidencia.h"
#include "generation/temperatura_clima.h"
#include "generation/temperaturas_horarias.h"
#include "generation/temperaturas_persistentes.h"
#include "solar/geometria.h"

namespace quorvant {

ResultadoGeracao GeraAnoClimatico(const HorasGeradas& horas, const MensaisSimples& TMed, const MensaisSimples& TMin,
                                  const MensaisSimples& TMax, float latitude, const CabecalhoAno& cabecalho,
                                  const std::filesystem::path& destino, FonteAleatoria& aleatorio,
                                  const EtapaProgresso& etapa, ModeloTemperatura modelo,
                                  const std::vector<std::array<double, 12>>& anomaliasTemperatura,
                                  const std::array<double, 12>& umidade) {
  const int anos = cabecalho.anos;
  // The arrays are indexed by the running hour r up to kHorasPorAno * anos, so a short array is
  // refused here rather than read past its end.
  if (horas.glo.size() < static_cast<size_t>(kHorasPorAno) * anos)
    return Desfecho(SituacaoGeracao::Erro, "Dados horários incompletos para gerar o ano climático.");

  EscritorLinhas met(destino);
  met.LinhaTexto(LinhaCabecalho(cabecalho, SinalInclinacao::ComoDada));
  met.LinhaTexto(kColunasGerado);

  // The persistent model draws the daily means of the whole run first.
  std::vector<float> mediasDiarias;
  // Drawing these before any month keeps the generator's order fixed; the index r / 24 + d - 1
  // runs over the days of the whole run.
  if (modelo == ModeloTemperatura::Persistente) mediasDiarias = MediasDiariasPersistentes(TMed, TMin, TMax, anos, aleatorio);
  std::optional<double> horaMaxima;
  if (modelo == ModeloTemperatura::Clima) {
    const ClimaTemperatura clima = ClimaTemperaturaDoLocal(latitude, TMin, TMax, umidade);
    mediasDiarias = MediasDiariasPersistentes(TMed, TMin, TMax, anos, aleatorio, clima.persistencia, clima.escalaDesvio);
    horaMaxima = clima.horaMaxima;
  }

  MesTemperatura mes;
  classLinha linha;
  size_t r = 0;
  for (int ano = 1; ano <= anos; ++ano) {
    // The year's own monthly temperatures, when the years differ.
    MensaisSimples tmedAno = TMed, tminAno = TMin, tmaxAno = TMax;
    std::array<double, 12> desvioAno{};
    // Years past the end of the vector keep a zero deviation, so an empty vector leaves every year
    // at the site's months.
    if (static_cast<size_t>(ano) <= anomaliasTemperatura.size()) desvioAno = anomaliasTemperatura[ano - 1];
    for (int k = 0; k < 12; ++k) {
      tmedAno[k] += static_cast<float>(desvioAno[k]);
      tminAno[k] += static_cast<float>(desvioAno[k]);
      tmaxAno[k] += static_cast<float>(desvioAno[k]);
    }
    for (int m = 1; m <= 12; ++m) {
      const int dias = DiasNoMes(m);
      // The first pass only reads at offsets from r; r is rewound at the second pass, which
      // advances it one hour per written line.
      const size_t inicioMes = r;
      for (int d = 1; d <= dias; ++d) {
        float pico = 0;
        for (int t = 0; t < 24; ++t) {
          // Hour t of day d sits at r + (d - 1) * 24 + t: day 2, hour 5 is r + 29.
          mes.GloMes[t][d] = horas.glo[r + static_cast<size_t>((d - 1) * 24 + t)];
          pico = std::max(pico, mes.GloMes[t][d]);
        }
        mes.PicoDiario[d] = pico;
        if (!mediasDiarias.empty())
          mes.TMedDia[d] = mediasDiarias[r / 24 + static_cast<size_t>(d - 1)] + static_cast<float>(desvioAno[m - 1]);
      }

      // Each outcome other than Concluido returns before Confirma.
      switch (TemperaturasHorarias(m, tmedAno, tminAno, tmaxAno, latitude, anos, mes, aleatorio, etapa, modelo, horaMaxima)) {
        case DesfechoTemperatura::Concluido:
          break;
        case DesfechoTemperatura::Desistiu:
          return Desfecho(SituacaoGeracao::Desistiu, kMensagemDificuldade);
        case DesfechoTemperatura::MesFalhou:
          return Desfecho(SituacaoGeracao::MesFalhou, kMensagemProblemaGeracao);
        case DesfechoTemperatura::Cancelado:
          return Desfecho(SituacaoGeracao::Cancelada, kMensagemCancelada);
      }

      r = inicioMes;
      for (int d = 1; d <= dias; ++d) {
        for (int t = 0; t < 24; ++t, ++r) {
          const double cosAng = horas.cosAng[r];
          linha.Year = static_cast<int16_t>(ano);
          linha.Month = static_cast<uint8_t>(m);
          linha.Day = static_cast<uint8_t>(d);
          linha.Hour = static_cast<uint8_t>(t);
          // The written GLO is floored and never above the written ETRH; DIF is rounded
          // and never above GLO; DIR is the rest, so DIR + DIF = GLO holds exactly.
          linha.ETRH = ArredondaInt16(horas.etrh[r]);
          // Example: a GloMes of 512.9 with an ETRH of 500 floors to 512, then is cut to 500; a
          // DIF of 530 is then clamped to 500 and DIR becomes 0.
          linha.GLO = std::min(ArredondaInt16(std::floor(mes.GloMes[t][d])), std::max<int16_t>(linha.ETRH, 0));
          linha.DIF = std::clamp<int16_t>(ArredondaInt16(horas.dif[r]), 0, std::max<int16_t>(linha.GLO, 0));
          linha.DIR = static_cast<int16_t>(linha.GLO - linha.DIF);
          linha.TiltRad = ArredondaInt16(std::floor(horas.tiltRad[r]));
          linha.Modif = std::min(ModificadorIncidencia(cosAng), 1.0f);
          linha.CosAng = static_cast<float>(cosAng);
          linha.CosTz = static_cast<float>(horas.cosTz[r]);
          // Temp10 holds tenths of a degree: 23.46 °C becomes 234.6, rounded to 235.
          linha.Temp10 = ArredondaInt16(10.0 * mes.TempMes[t][d]);
          AnexaLinhaGerada(met.linha(), linha, horas.tiltDir[r], horas.tiltDif[r], horas.tiltAlb[r]);
          met.Termina();
        }
      }
      mes.TUltimaHoraAnterior = mes.TempMes[23][dias];  // the next month's first night joins it
      // The fraction of the run's months done: month 6 of year 1 in a two-year run reports 6 / 24
      // = 0.25.
      etapa.Informa(((ano - 1) * 12 + m) / (12.0 * anos));
    }
  }

  // Only here does the new file replace the old one; an error from it becomes the run's error.
  if (auto st = met.Confirma(); !st) return Desfecho(SituacaoGeracao::Erro, st.erro());
  ResultadoGeracao ok = Desfecho(SituacaoGeracao::Concluida, "");
  ok.arquivo = destino;
  return ok;
}

}  // namespace quorvant
