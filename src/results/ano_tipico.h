#pragma once
// A typical year from several measured years of one station: each calendar month taken
// whole from one of the years, by the Finkelstein–Schafer statistic.
//
// FS of a daily quantity x in month m of year y: the mean over the month's days of
// |F_y(x_i) − F(x_i)|, F_y the year's cumulative distribution of x in that month and F
// the one of all candidate years' days of that month.
// - ISO 15927-4 (the default): FS of the daily means of dry bulb, global and relative
//   humidity; the candidates are ranked by each FS and the ranks summed; of the three
//   with the lowest sum the one whose mean wind speed is nearest the month's mean over
//   all candidates is chosen (the lowest sum when there is no wind).
// - Sandia (the NREL TMY weighting of Hall et al. 1978): the weighted sum of the FS of the
//   daily maximum, minimum and mean dry bulb (1, 1, 2 of 24), dew point (1, 1, 2), the
//   daily maximum and mean wind (2, 2) and the daily global (12); the lowest sum is chosen
//   (the persistence screening of the original method is not applied). Quantities the
//   files lack are left out and the weights renormalised.
// Candidates: the months that pass the quality control (clear-sky envelope not high, at
// most kPartePreenchidaMaxima of the hours filled, at most kParteSinalizadaMaxima of
// them flagged).
// Joins: between months from different years the dry bulb, humidity, dew point, wind
// and pressure of the six hours around midnight are blended linearly from the one year
// to the other; the global is kept (the joins fall at night).
#include <array>
#include <string>
#include <vector>

#include "core/resultado.h"
#include "generation/ano_medido.h"

namespace quorvant {

enum class MetodoAnoTipico { Iso15927, Sandia };

inline constexpr double kPartePreenchidaMaxima = 0.10;
inline constexpr double kParteSinalizadaMaxima = 0.05;
inline constexpr int kHorasJuncao = 6;

struct CandidatoMes {
  int ano = 0;  // the calendar year
  bool candidato = false;
  std::string motivo;  // why it is not a candidate
  std::vector<double> fs;  // per quantity of the method
  double estatistica = 0;  // ISO: sum of the ranks; Sandia: weighted sum of the FS
};

struct EscolhaMes {
  int anoEscolhido = 0;
  std::string porque;
  std::vector<std::string> grandezas;  // names of the FS columns
  std::vector<CandidatoMes> candidatos;
};

struct AnoTipico {
  AnoMedido ano;  // the typical year (local standard time, 8760 hours)
  std::array<EscolhaMes, 12> meses;
  MetodoAnoTipico metodo = MetodoAnoTipico::Iso15927;
};

// The typical year of `anos` (one measured year each, of one station, with different
// calendar years). Fails, changing nothing, when fewer than two years are given, two have
// the same year, or a month has no candidate.
Resultado<AnoTipico> MontaAnoTipico(const std::vector<AnoMedido>& anos, MetodoAnoTipico metodo);

// The report: the method, then for each month the year chosen and why, and every
// candidate's FS statistics (or why it is not a candidate).
std::string TextoAnoTipico(const AnoTipico& tipico);

}  // namespace quorvant
