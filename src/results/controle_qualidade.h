#pragma once
// Quality control of a measured year: published checks on every measured (not filled)
// hour, each failure kept as a flag; nothing is changed or dropped.
//
// Global horizontal irradiation G of an hour (Wh/m², the hour's mean in W/m²), with
// μ0 the cosine of the zenith angle at the middle of the hour and Sa the
// extraterrestrial normal irradiance of the day:
// - BSRN physically possible limit (Long & Dutton, "BSRN Global Network recommended QC
//   tests", 2002): G ≤ Sa·1.5·μ0^1.2 + 100;
// - BSRN extremely rare limit: G ≤ Sa·1.2·μ0^1.2 + 50;
// - no more than the extraterrestrial irradiation of the hour (kt ≤ 1) when that is at
//   least 50 Wh/m²;
// - a clear-sky envelope: G ≤ 1.2 × the Haurwitz clear sky 1098·μ0·exp(−0.057/μ0) with
//   the sun above 17° (μ0 > 0.3): above it is cloud enhancement or a sensor reading high;
// - above 4000 kJ/m² (1111 Wh/m²) in the hour;
// - a value at night (the sun below the horizon all hour) above 5 Wh/m²;
// - a stuck value: the same non-zero G in three or more measured hours in a row.
// Dry bulb T (°C): outside −10..45 °C (the climate range of Brazil), a step of more than
// 8 °C from the hour before, the same value for six or more hours in a row; dew point
// above the dry bulb by more than 0.5 °C.
// Over the month: the clear-sky envelope, the 95th percentile of the hourly clearness
// index with μ0 > 0.5, above 0.85 is a sensor reading high (healthy stations stay near
// 0.75–0.80). Over the year: the centroid of the global of the clearest tenth of the
// days against solar noon; a station off by more than 30 minutes is named (clock or
// exposure).
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/resultado.h"
#include "generation/ano_medido.h"

namespace quorvant {

enum class TipoSinal {
  LimiteFisico,
  LimiteRaro,
  AcimaExtraterrestre,
  AcimaCeuClaro,
  Acima4000,
  ValorNoturno,
  GlobalTravada,
  TemperaturaForaDaFaixa,
  SaltoTemperatura,
  TemperaturaPersistente,
  OrvalhoAcimaDoBulboSeco,
  Quantidade
};
inline constexpr size_t kTiposSinal = static_cast<size_t>(TipoSinal::Quantidade);

// The flag's description in the report ("acima do limite físico BSRN").
const char* DescricaoSinal(TipoSinal tipo);

struct SinalHora {
  size_t hora = 0;  // 0..8759, clock hour of local standard time
  TipoSinal tipo = TipoSinal::LimiteFisico;
  double valor = 0;  // the value flagged (Wh/m² or °C)
};

struct ResumoMesQualidade {
  int horas = 0;         // hours of the month
  int presentes = 0;     // hours whose global and temperature were both measured
  int interpoladas = 0;  // hours with a value filled by interpolation of a short gap
  int perfil = 0;        // hours with a value filled by the month's mean profile (long gaps)
  int sinalizadas = 0;   // hours with at least one flag
  std::array<int, kTiposSinal> porTipo{};
  std::optional<double> envelopeKt;  // 95th percentile of the hourly kt, μ0 > 0.5
  bool envelopeAlto = false;
};

struct RelatorioQualidade {
  std::array<ResumoMesQualidade, 12> meses;
  std::vector<SinalHora> sinais;  // every flag, in hour order
  std::optional<double> atrasoMinutos;  // centroid of the clear days minus solar noon
  bool horarioFora = false;             // |atrasoMinutos| > 30
};

inline constexpr double kEnvelopeKtMaximo = 0.85;
inline constexpr double kAtrasoMaximoMinutos = 30;

// The checks on the first year of `ano`, which needs its latitude, longitude and zone.
RelatorioQualidade ControlaQualidade(const AnoMedido& ano);

// The report as "verificar" prints it: per month the hours, present, filled and flagged,
// then for each month its flags with up to three examples each, then the verdicts on the
// clear-sky envelope and the timing.
std::string TextoRelatorioQualidade(const RelatorioQualidade& r, const AnoMedido& ano);

// The station and year the report is about: "SAO PAULO - MIRANTE (A701), 2015".
std::string EstacaoDoRelatorio(const AnoMedido& ano);

// The flags of month `mes` (1..12) as the report lists them, one line per kind with up
// to three examples: "acima de 4000 kJ/m², 2 horas; ex.: 05/01 12h (1150 Wh/m²); ...".
std::vector<std::string> SinaisDoMes(const RelatorioQualidade& r, int mes);

// The verdicts after the flags: the clear-sky envelope of each month and the timing, with
// a "SINAL:" line for a sensor reading high and for a station off the clock.
std::string VereditosQualidade(const RelatorioQualidade& r, const AnoMedido& ano);

}  // namespace quorvant
