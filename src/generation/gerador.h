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

namespace quorvant {

inline constexpr const char* kMensagemSemRadiacao =
    "Localidade selecionada sem dados de radiação,selecione outra localidade";
inline constexpr const char* kMensagemNumeroAnos = "O número de anos deve estar entre 1 e 20.";

struct PedidoGeracao {
  tRad local;                       // the site (positions in hundredths of a degree)
  std::string nome;                 // name written in the header; empty: local.nome
  std::string textoInclinacao = "45";  // the surface boxes' texts, as typed
  std::string textoAzimute = "0";
  std::string textoAlbedo = "20";   // percent
  std::string textoAnos = "1";      // number of years, 1..20
  PastaPrograma pasta;              // program folder: reads dados/, writes dados/ and Projeto/DadosClima/
  SuperficiesExtras extras;         // extra surfaces (VELTAR.ini)
  std::optional<uint64_t> semente;  // fixed seed; by default the clock
  OpcoesModelo modelos;             // the hourly models; the default chain unless chosen
};

// The shared variables Confirm sets, computed from a request.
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
