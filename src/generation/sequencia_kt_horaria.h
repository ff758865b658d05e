#pragma once
// Splitting each generated day into 24 hourly clearness indices.
#include <array>
#include <cstdint>
#include <vector>

#include "core/pasta_programa.h"
#include "core/resultado.h"
#include "generation/aleatorio.h"
#include "generation/controle_geracao.h"
#include "generation/modelos_geracao.h"

namespace quorvant {

// Slots 1..24 of one day (slot s is the hour s-1..s); index 0 and 25 are spare, so a
// sunset slot past 24 h (a sun that never sets) has somewhere to go.
using SlotsDia = std::array<float, 26>;

// One day's split. H: the day's global irradiation (Wh/m²); K: its clearness index
// (thousandths); dia: the day number (it runs on through the years); latitude in
// radians. Returns the 24 hourly indices in thousandths (slot 1 at index 0). The
// autoregressive model never gives an index above 1000.
std::array<int16_t, 24> SequenciaKtHorariaDia(int16_t H, int16_t K, int dia, float latitude,
                                              FonteAleatoria& aleatorio, ModeloHorario modelo = ModeloHorario::Padrao);

// Every day of KtDiario/HDiaria: 24 indices per day, in order. Fails only when cancelled.
Resultado<std::vector<int16_t>> SequenciaKtHoraria(const std::vector<int16_t>& KtDiario,
                                                   const std::vector<int16_t>& HDiaria, float latitude,
                                                   FonteAleatoria& aleatorio, const EtapaProgresso& etapa = {},
                                                   ModeloHorario modelo = ModeloHorario::Padrao);

// Writes Nanos.KTH (one integer per line).
Status EscreveSequenciaKtHoraria(const PastaPrograma& pasta, const std::vector<int16_t>& KtHorario);

}  // namespace quorvant
