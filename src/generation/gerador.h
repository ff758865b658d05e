#pragma once
// The generation driver behind Confirm: from a site record and a collector surface to
// the climate-year file, through every step of the chain, without any window.
#include <cstdint>
#include <optional>
#include <string>

#include "core/pasta_programa.h"
#include "core/trad.h"
#include "core/veltar_ini.h"
#include "generation/cabecalho_ano.h"
#include "generation/controle_geracao.h"
#include "generation/modelos_geracao.h"
#include "generation/resultado_geracao.h"
#include "surface/entradas_superficie.h"

namespace quorvant {

inline constexpr const char* kMensagemSemRadiacao =
    "Localidade selecionada sem dados de radiação,selecione outra localidade";
// The refusal of a year count outside kMinAnos..kMaxAnos (generation/parametros_geracao.h).
std::string MensagemNumeroAnos();

// What Confirm asks for, in numbers: the windows and the command line read their texts
// before they build it (LeSuperficie, surface/entradas_superficie.h).
struct PedidoGeracao {
  tRad local;                       // the site (positions in hundredths of a degree)
  std::string nome;                 // name written in the header; empty: local.nome
  Superficie superficie;            // degrees; the tilt is signed by the site's hemisphere here
  double albedo = 0.2;              // ground albedo, a fraction (the box's percent / 100)
  int anos = 1;                     // number of years, kMinAnos..kMaxAnos
  PastaPrograma pasta;              // program folder: reads dados/, writes dados/ and Projeto/DadosClima/
  SuperficiesExtras extras;         // extra surfaces (VELTAR.ini)
  std::optional<uint64_t> semente;  // fixed seed; by default the clock
  OpcoesModelo modelos;             // the hourly models; the default chain unless chosen
};

// The values of the chain computed from a request (the tilt signed, the angles in radians).
struct VariaveisConfirma {
  double InclinacaoSuperficie = 0;  // radians, signed by the latitude
  double AzimuteSuperficie = 0;     // radians, 0 facing the equator, positive toward the east
  double AlbedoSolo = 0;            // fraction
  int16_t NumAnos = 0;
  float LatitudeLocal = 0;    // degrees
  double LongitudeLocal = 0;  // hundredths of a degree
};
VariaveisConfirma CalculaVariaveis(const PedidoGeracao& pedido);

// The header of the year a request generates: the site, the surface as asked, `anos`
// years and the run's models and seed.
CabecalhoAno CabecalhoDoPedido(const PedidoGeracao& pedido, int anos, uint64_t semente);

// A refusal before anything runs: a month without radiation, a year count outside 1..20.
std::optional<ResultadoGeracao> RecusaPedido(const PedidoGeracao& pedido);

// Runs the whole chain. Touches no shared state, so a window may run it in a worker
// thread; progress and cancellation through `controle`. Holds the program folder
// (TravaPasta) while it runs: a second run into the same folder fails at once with a
// message that another is in progress. The previous DadosClima.met is
// replaced only by a complete new one. A year made with a model option or a fixed seed
// gets its record beside it (DadosClima.modelos, see generation/modelos_geracao.h); any
// other year has none, and an old record is removed.
ResultadoGeracao ExecutaGeracao(const PedidoGeracao& pedido, const ControleGeracao& controle = {});

}  // namespace quorvant
