/*
 * Runs hourly quality checks on a measured year and turns the findings into a Portuguese text
 * report. ControlaQualidade first computes the sun for every hour from per-day offsets. It then
 * flags the measured hours against the irradiation and temperature checks and scans for runs of
 * repeated values. Next it sorts the flags, tallies them per month together with a percentile
 * envelope of kt, and estimates the clock offset from the clearest days. The text functions only
 * read the finished RelatorioQualidade: SinaisDoMes and VereditosQualidade are both assembled by
 * TextoRelatorioQualidade.
 */
#include "results/controle_qualidade.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/calendario.h"
#include "core/texto_decimal.h"
#include "generation/parametros_geracao.h"
#include "solar/hora_local.h"

namespace quorvant {

namespace {

constexpr double kNoiteMaxima = 5;            // Wh/m² allowed at night
// 4000 kJ/m² divided by 3.6 kJ per Wh gives about 1111.1 Wh/m².
constexpr double kLimite4000 = 4000.0 / 3.6;  // Wh/m²
constexpr double kFatorCeuClaro = 1.2;
constexpr double kEtrMinimaKt = 50;  // Wh/m²: below it (hours around sunrise) kt says nothing
// A μ0 of 0.5 is the sun 30° above the horizon; 0.3 is about 17.5°.
constexpr double kMu0CeuClaro = 0.3, kMu0Envelope = 0.5;
constexpr int kHorasTravada = 3, kHorasPersistente = 6;
constexpr double kTempMinima = -10, kTempMaxima = 45, kSaltoMaximo = 8, kOrvalhoFolga = 0.5;

// An empty `preenchida` means no hour was filled, so every hour counts as measured; otherwise the
// hour counts only if neither its interpolation bit nor its monthly-profile bit is set.
bool GloMedida(const AnoMedido& a, size_t i) {
  return a.preenchida.empty() || !(a.preenchida[i] & (kGloInterpolada | kGloPerfilMensal));
}
bool TempMedida(const AnoMedido& a, size_t i) {
  return a.preenchida.empty() || !(a.preenchida[i] & (kTemperaturaInterpolada | kTemperaturaPerfilMensal));
}
bool OutraMedida(const AnoMedido& a, size_t i) { return a.preenchida.empty() || !(a.preenchida[i] & kOutraPreenchida); }

// The day index is the hour divided by 24; the calendar maps that index to its month.
int MesDaHora(size_t i) { return MesEDiaDoAno(static_cast<int>(i / 24)).mes; }

std::string Virgula(double v, int casas) { return DecimalSemZeros(v, casas, ',', true); }

}  // namespace

// Quantidade, or any value outside the enumerators, falls through to an empty string.
const char* DescricaoSinal(TipoSinal tipo) {
  switch (tipo) {
    case TipoSinal::LimiteFisico: return "global acima do limite físico BSRN";
    case TipoSinal::LimiteRaro: return "global acima do limite de valores raros BSRN";
    case TipoSinal::AcimaExtraterrestre: return "global acima da extraterrestre (kt > 1)";
    case TipoSinal::AcimaCeuClaro: return "global acima de 1,2 × céu claro";
    case TipoSinal::Acima4000: return "global acima de 4000 kJ/m² na hora";
    case TipoSinal::ValorNoturno: return "global à noite";
    case TipoSinal::GlobalTravada: return "global repetida (sensor travado)";
    case TipoSinal::TemperaturaForaDaFaixa: return "temperatura fora de -10 a 45 °C";
    case TipoSinal::SaltoTemperatura: return "salto de temperatura acima de 8 °C em uma hora";
    case TipoSinal::TemperaturaPersistente: return "temperatura igual por 6 horas ou mais";
    case TipoSinal::OrvalhoAcimaDoBulboSeco: return "ponto de orvalho acima do bulbo seco";
    case TipoSinal::Quantidade: break;
  }
  return "";
}

RelatorioQualidade ControlaQualidade(const AnoMedido& ano) {
  RelatorioQualidade r;
  const size_t horas = std::min<size_t>(ano.Horas(), kHorasPorAno);
  // Fewer than a full year of hours, or no position or zone, returns the empty report: every month
  // at zero, no flags, no timing. Hours beyond the first year are never looked at.
  if (horas < kHorasPorAno || !ano.latitude || !ano.longitude || !ano.fuso) return r;
  const double lat = *ano.latitude;
  // One offset per day from the longitude and zone; it is used both for the sun's position and for
  // the centroid of each day.
  const auto desloc = DeslocamentosPorDia(kDiasPorAno, *ano.longitude, *ano.fuso);
  std::vector<SolNaHora> sol(horas);
  for (size_t i = 0; i < horas; ++i) {
    const int dia = static_cast<int>(i / 24);
    sol[i] = SolNaHoraLocal(dia + 1, static_cast<int>(i % 24), desloc[static_cast<size_t>(dia)], lat);
  }
  // One bool per hour and flag type. `sinaliza` records a given type at a given hour only once,
  // even when several passes hit it.
  std::vector<std::array<bool, kTiposSinal>> marcas(horas);
  auto sinaliza = [&](size_t i, TipoSinal t, double v) {
    auto& m = marcas[i][static_cast<size_t>(t)];
    if (m) return;
    m = true;
    r.sinais.push_back({i, t, v});
  };

  for (size_t i = 0; i < horas; ++i) {
    const double g = ano.glo[i];
    // Clamped at zero so that pow never sees a negative base; at night both BSRN limits fall to
    // their constants of 100 and 50.
    const double mu0 = std::max(sol[i].cosZenitalMeio, 0.0);
    if (GloMedida(ano, i)) {
      const double sa = sol[i].etrn;  // the hour's normal extraterrestrial irradiation, Wh/m²
      const double m12 = std::pow(mu0, 1.2);
      // Example: with etrn 1361 and μ0 0.8, 0.8^1.2 ≈ 0.765, so the physical limit is about
      // 1361·1.5·0.765 + 100 ≈ 1662 and the rare limit is about 1299.
      if (g > sa * 1.5 * m12 + 100) sinaliza(i, TipoSinal::LimiteFisico, g);
      if (g > sa * 1.2 * m12 + 50) sinaliza(i, TipoSinal::LimiteRaro, g);
      // Near sunrise a small etrh would make any ratio meaningless, so kt is only judged from 50
      // Wh/m² up.
      if (sol[i].etrh >= kEtrMinimaKt && g > sol[i].etrh) sinaliza(i, TipoSinal::AcimaExtraterrestre, g);
      // Example: at μ0 0.5 the clear sky is 1098·0.5·exp(−0.114) ≈ 490, so the flag starts above
      // about 588.
      if (mu0 > kMu0CeuClaro && g > kFatorCeuClaro * 1098 * mu0 * std::exp(-0.057 / mu0))
        sinaliza(i, TipoSinal::AcimaCeuClaro, g);
      if (g > kLimite4000) sinaliza(i, TipoSinal::Acima4000, g);
      // Night here means an hour with no extraterrestrial irradiation at all.
      if (sol[i].etrh <= 0 && g > kNoiteMaxima) sinaliza(i, TipoSinal::ValorNoturno, g);
    }
    if (TempMedida(ano, i)) {
      const double t = ano.temperatura[i];
      if (t < kTempMinima || t > kTempMaxima) sinaliza(i, TipoSinal::TemperaturaForaDaFaixa, t);
      // The step is only taken against a measured previous hour; hour 0 has no predecessor.
      if (i > 0 && TempMedida(ano, i - 1) && std::fabs(t - ano.temperatura[i - 1]) > kSaltoMaximo)
        sinaliza(i, TipoSinal::SaltoTemperatura, t);
      // The flagged value is the dew point, and it is only checked when the dew-point series
      // exists and this hour's other values were not filled.
      if (!ano.orvalho.empty() && OutraMedida(ano, i) && ano.orvalho[i] > t + kOrvalhoFolga)
        sinaliza(i, TipoSinal::OrvalhoAcimaDoBulboSeco, ano.orvalho[i]);
    }
  }
  // Runs of the same measured value.
  auto corridas = [&](const std::vector<double>& v, auto medida, bool soPositivos, int minimo, TipoSinal tipo) {
    size_t i = 0;
    while (i < horas) {
      size_t j = i + 1;
      // A run can only start at a qualifying hour; otherwise j stays at i + 1 and the scan moves
      // on by one hour.
      if (medida(i) && (!soPositivos || v[i] > 0))
        while (j < horas && medida(j) && v[j] == v[i]) ++j;
      // Example: global 520, 520, 520 in three measured hours gives j − i = 3, so all three are
      // flagged. Zeros never start a run of the global, so nights stay out.
      if (j - i >= static_cast<size_t>(minimo) && medida(i) && (!soPositivos || v[i] > 0))
        for (size_t k = i; k < j; ++k) sinaliza(k, tipo, v[k]);
      // Each hour belongs to one run, so no run is counted twice.
      i = j;
    }
  };
  corridas(ano.glo, [&](size_t i) { return GloMedida(ano, i); }, true, kHorasTravada, TipoSinal::GlobalTravada);
  corridas(ano.temperatura, [&](size_t i) { return TempMedida(ano, i); }, false, kHorasPersistente,
           TipoSinal::TemperaturaPersistente);
  // The run flags were appended after the hourly pass. Sorting restores hour order and, within an
  // hour, enum order, which SinaisDoMes relies on for its examples.
  std::sort(r.sinais.begin(), r.sinais.end(), [](const SinalHora& a, const SinalHora& b) {
    return a.hora != b.hora ? a.hora < b.hora : a.tipo < b.tipo;
  });

  // Per month.
  std::array<std::vector<double>, 12> kts;
  for (size_t i = 0; i < horas; ++i) {
    ResumoMesQualidade& m = r.meses[static_cast<size_t>(MesDaHora(i) - 1)];
    ++m.horas;
    const bool gMedida = GloMedida(ano, i), tMedida = TempMedida(ano, i);
    // An hour is present only if both the global and the temperature were measured.
    if (gMedida && tMedida) ++m.presentes;
    const unsigned char p = ano.preenchida.empty() ? 0 : ano.preenchida[i];
    // The profile takes precedence: an hour with both a profile bit and an interpolation bit
    // counts only under perfil.
    if (p & (kGloPerfilMensal | kTemperaturaPerfilMensal)) ++m.perfil;
    else if (p & (kGloInterpolada | kTemperaturaInterpolada)) ++m.interpoladas;
    // porTipo counts every flag, while sinalizadas counts each flagged hour once, so the sum of
    // porTipo can exceed sinalizadas.
    bool alguma = false;
    for (size_t t = 0; t < kTiposSinal; ++t)
      if (marcas[i][t]) {
        ++m.porTipo[t];
        alguma = true;
      }
    if (alguma) ++m.sinalizadas;
    // A kt sample needs a measured global, the sun above 30° and a positive etrh.
    if (gMedida && sol[i].cosZenitalMeio > kMu0Envelope && sol[i].etrh > 0)
      kts[static_cast<size_t>(MesDaHora(i) - 1)].push_back(ano.glo[i] / sol[i].etrh);
  }
  for (size_t m = 0; m < 12; ++m) {
    auto& v = kts[m];
    // Months with fewer than 20 samples leave envelopeKt empty and envelopeAlto false.
    if (v.size() < 20) continue;
    std::sort(v.begin(), v.end());
    // Nearest-rank index floor(0.95·(n − 1)): for n = 20 that is 18, for n = 101 it is 95.
    const double p95 = v[static_cast<size_t>(0.95 * static_cast<double>(v.size() - 1))];
    r.meses[m].envelopeKt = p95;
    r.meses[m].envelopeAlto = p95 > kEnvelopeKtMaximo;
  }

  // Timing: the clear days' centroid against solar noon.
  struct Dia {
    double kt, centroide;
  };
  std::vector<Dia> dias;
  for (int d = 0; d < kDiasPorAno; ++d) {
    double soma = 0, momento = 0, etr = 0;
    bool completo = true;
    for (int h = 0; h < 24; ++h) {
      const size_t i = static_cast<size_t>(d * 24 + h);
      // Only daylight hours enter the day's sums.
      if (sol[i].etrh <= 0) continue;
      // A single filled daylight hour excludes the whole day.
      if (!GloMedida(ano, i)) completo = false;
      soma += ano.glo[i];
      // Each hour is weighted at its midpoint h + 0.5 shifted by the day's offset, which puts the
      // centroid on the scale compared with 12.0 below.
      momento += ano.glo[i] * (h + 0.5 + desloc[static_cast<size_t>(d)]);
      etr += sol[i].etrh;
    }
    if (completo && soma > 0 && etr > 0) dias.push_back({soma / etr, momento / soma});
  }
  // At least 30 complete days are needed. The clearest max(10, days/10) are averaged: 10 of 30
  // days, 36 of 365.
  if (dias.size() >= 30) {
    std::sort(dias.begin(), dias.end(), [](const Dia& a, const Dia& b) { return a.kt > b.kt; });
    const size_t n = std::max<size_t>(10, dias.size() / 10);
    double c = 0;
    for (size_t k = 0; k < n; ++k) c += dias[k].centroide;
    // Example: a mean centroid of 12.25 gives +15 minutes (after noon); 11.4 gives −36 minutes,
    // which is flagged.
    r.atrasoMinutos = (c / static_cast<double>(n) - 12.0) * 60.0;
    r.horarioFora = std::fabs(*r.atrasoMinutos) > kAtrasoMaximoMinutos;
  }
  return r;
}

// The code is added only when it is non-empty, and the year only when it is positive.
std::string EstacaoDoRelatorio(const AnoMedido& ano) {
  std::string estacao = ano.nome;
  if (!ano.codigo.empty()) estacao += " (" + ano.codigo + ")";
  if (ano.anoCivil > 0) estacao += ", " + std::to_string(ano.anoCivil);
  return estacao;
}

// `mes` (1..12) indexes meses directly. Examples follow r.sinais, which is sorted by hour, so each
// kind shows the earliest hours of the month.
std::vector<std::string> SinaisDoMes(const RelatorioQualidade& r, int mes) {
  std::vector<std::string> linhas;
  const auto& resumo = r.meses[static_cast<size_t>(mes - 1)];
  for (size_t tipo = 0; tipo < kTiposSinal; ++tipo) {
    const int n = resumo.porTipo[tipo];
    if (n == 0) continue;
    std::string t = std::string(DescricaoSinal(static_cast<TipoSinal>(tipo))) + ", " + std::to_string(n) +
                    (n == 1 ? " hora" : " horas") + "; ex.: ";
    int exemplos = 0;
    for (const auto& s : r.sinais) {
      if (static_cast<size_t>(s.tipo) != tipo || MesDaHora(s.hora) != mes) continue;
      // This relies on the enum order: every type from TemperaturaForaDaFaixa on, including the
      // dew point, is printed in °C.
      const bool temperatura = s.tipo >= TipoSinal::TemperaturaForaDaFaixa;
      t += (exemplos ? "; " : "") + TextoDaHoraDoAno(s.hora) + " (" + Virgula(s.valor, 1) +
           (temperatura ? " °C)" : " Wh/m²)");
      if (++exemplos == 3) break;
    }
    linhas.push_back(std::move(t));
  }
  return linhas;
}

std::string VereditosQualidade(const RelatorioQualidade& r, const AnoMedido& ano) {
  static const char* kMeses[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
  std::string t = "Envelope de céu claro (percentil 95 do kt horário com o sol acima de 30°):";
  std::string altos;
  for (size_t m = 0; m < 12; ++m) {
    // Months without an envelope are left out of the line. The high ones are listed by their full
    // names.
    if (!r.meses[m].envelopeKt) continue;
    t += " " + std::string(kMeses[m]) + " " + Virgula(*r.meses[m].envelopeKt, 2);
    if (r.meses[m].envelopeAlto) altos += (altos.empty() ? "" : ", ") + std::string(NomeDoMes(static_cast<int>(m + 1)));
  }
  t += "\n";
  if (!altos.empty())
    t += "  SINAL: envelope de céu claro acima de kt " + Virgula(kEnvelopeKtMaximo, 2) + " em " + altos +
         ": o sensor lê alto (piranômetro com defeito ou fora de calibração).\n";
  // The timing line appears only when enough clear days gave an offset; zero counts as "depois".
  if (r.atrasoMinutos) {
    const double a = *r.atrasoMinutos;
    t += "Horário: o centroide da global dos dias mais claros está " + Virgula(std::fabs(a), 0) + " min " +
         (a >= 0 ? "depois" : "antes") + " do meio-dia solar.\n";
    if (r.horarioFora) {
      // The station is named without the year here.
      std::string estacao = ano.nome;
      if (!ano.codigo.empty()) estacao += " (" + ano.codigo + ")";
      t += "  SINAL: a estação " + estacao + " está fora do horário em mais de meia hora (relógio ou exposição).\n";
    }
  }
  return t;
}

std::string TextoRelatorioQualidade(const RelatorioQualidade& r, const AnoMedido& ano) {
  std::string t = "Controle de qualidade: " + EstacaoDoRelatorio(ano);
  t += "\n\nMês  Horas  Presentes  Interpoladas  Perfil do mês  Sinalizadas\n";
  char linha[160];
  static const char* kMeses[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
  for (size_t m = 0; m < 12; ++m) {
    const auto& s = r.meses[m];
    // The field widths line the numbers up under the header written above.
    std::snprintf(linha, sizeof linha, "%s  %5d  %9d  %12d  %13d  %11d\n", kMeses[m], s.horas, s.presentes, s.interpoladas,
                  s.perfil, s.sinalizadas);
    t += linha;
  }
  t += "\nPresentes: horas com global e temperatura medidas. Interpoladas: lacunas de até 3 horas,\n"
       "interpoladas linearmente. Perfil do mês: lacunas mais longas, preenchidas com a média da mesma\n"
       "hora nos dias medidos do mês. Nenhuma hora é descartada.\n";

  t += "\nSinais por mês (até três exemplos de cada):\n";
  bool algum = false;
  for (int m = 1; m <= 12; ++m)
    for (const auto& s : SinaisDoMes(r, m)) {
      algum = true;
      t += "  " + std::string(NomeDoMes(m)) + ": " + s + "\n";
    }
  // "nenhum" is written when no month has any flag.
  if (!algum) t += "  nenhum\n";
  return t + "\n" + VereditosQualidade(r, ano);
}

}  // namespace quorvant
