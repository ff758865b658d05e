#pragma once
// Daily clearness-index sequences by Markov transition matrices, and the daily global
// irradiation they give.
#include <array>
#include <cstdint>
#include <vector>

#include "core/pasta_programa.h"
#include "core/resultado.h"
#include "generation/aleatorio.h"
#include "generation/controle_geracao.h"
#include "generation/matrizes_markov.h"

namespace quorvant {

// Months 1..12 at index 0..11.
using MensaisSimples = std::array<float, 12>;

struct SequenciaDiaria {
  std::vector<int16_t> KtDiario;             // thousandths, 365·N days: year, month, day
  std::array<float, 13> KtMedioMensal{};     // months 1..12, fraction
  std::array<float, 13> MenorDesvio{};       // months 1..12, thousandths (mindif.dat)
  std::array<int, 13> Classe{};              // months 1..12, matrix class used
  // Months 1..12, thousandths: the range the month's states split, the matrix's own or,
  // with a clear-sky ceiling, the rescaled one.
  std::array<float, 13> KtMinMes{}, KtMaxMes{};
};

// A month's matrix rounded to integers, [today's state 0..10][tomorrow's 0..10]; row 0
// (no state yet) is all zeros.
using MatrizInteira = std::array<std::array<int16_t, kNumEstados + 1>, kNumEstados + 1>;

// Tomorrow's state and its index (thousandths, at most 850) drawn from today's state
// `hoje` with the month's matrix, whose states split [ktMin, ktMin + 10·w].
struct SorteioDia {
  int estado;
  int16_t kt;
};
// `maximo` caps the drawn index (the chain's 850, or a clear-sky ceiling).
SorteioDia SorteiaKtDia(const MatrizInteira& matriz, int hoje, float ktMin, float w, FonteAleatoria& aleatorio,
                        int maximo = kKtDiarioMaximoSorteado);

// Class n (1..20) with kLimitesClasse[n-1] < kt <= kLimitesClasse[n] (kt in
// thousandths); `classeAnterior` when none holds it.
int ClasseDoKt(float ktMilesimos, int classeAnterior);

// radiacao: the site's monthly mean daily global horizontal irradiation, kWh/m² per
// day (every month > 0); latitude in radians. The caller seeds `aleatorio` first.
// Fails only when cancelled.
// `piso`, when given, raises each month's lower bound to it (thousandths, months 1..12;
// the climate daily model). `teto`, when given, holds each month's clear-sky ceiling of the daily index
// (thousandths, months 1..12; generation/teto_ceu_claro.h): the month's matrix range is
// rescaled by teto / KtMax (at least kFolgaTetoMedia above the month's mean), draws are
// capped at the ceiling, and the month's rescale is repeated, clamped to the new range,
// until the month's mean holds (a few passes). Without it, the chain as designed.
Resultado<SequenciaDiaria> SequenciaKtDiaria(const MensaisSimples& radiacao, float latitude, int anos,
                                             const BibliotecaMarkov& biblioteca, FonteAleatoria& aleatorio,
                                             const EtapaProgresso& etapa = {},
                                             const std::array<float, 13>* teto = nullptr,
                                             const std::array<float, 13>* piso = nullptr);

// Writes mindif.dat and Nanos.KTD.
Status EscreveSequenciaKtDiaria(const PastaPrograma& pasta, const SequenciaDiaria& sequencia);

// Daily global horizontal irradiation, Wh/m², of each day of KtDiario (the day number
// runs on through the years); latitude in radians.
std::vector<int16_t> RadiacaoDiaria(const std::vector<int16_t>& KtDiario, float latitude);

// Writes Nanos.RGD (one integer per line).
Status EscreveRadiacaoDiaria(const PastaPrograma& pasta, const std::vector<int16_t>& HDiaria);

}  // namespace quorvant
