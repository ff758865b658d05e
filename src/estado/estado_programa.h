#pragma once
// The state shared by the windows for the whole run. One instance is created at start
// and passed to whoever needs it; nothing here is global. Only the windows see it: the
// engine below takes plain values and returns results, and the functions at the end of
// this header carry them between the two.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/pasta_programa.h"
#include "core/resultado.h"
#include "core/trad.h"
#include "generation/arquivos_geracao.h"
#include "generation/controle_geracao.h"
#include "generation/gerador.h"
#include "generation/resultado_geracao.h"

namespace quorvant {

class Matrizes;
struct InfEstados;

struct EstadoPrograma {
  PastaPrograma pasta;

  // The climate-year file the results window shows (UTF-8 path); only that window
  // writes it, when it loads a year.
  std::string ArquivoClima;

  // The surface of the boxes and of the last re-orientation. The tilt is never signed:
  // the engine gives it the sign of a site's hemisphere where its formulas need one.
  double InclinacaoSuperficie = 0;  // radians, 0..pi/2
  double AzimuteSuperficie = 0;     // radians, 0 facing the equator, positive toward the east
  double AlbedoSolo = 0;            // fraction

  // The last pick on the zoomed map, both in degrees (unlike tRad's hundredths).
  float LatitudePonto = 0;   // degrees, south negative
  float LongitudePonto = 0;  // degrees, west positive

  // Extra surfaces from VELTAR.ini: pair k (1-based) at index k-1, whole degrees.
  std::vector<int16_t> SuperficiesInclinacao;
  std::vector<int16_t> SuperficiesAzimute;

  // Last accepted texts of a tilt and an azimuth box, exactly five characters.
  std::string UltimoTextoInclinacao = "     ";
  std::string UltimoTextoAzimute = "     ";

  tRad LocalidadeAtual;  // the current site

  // Stations of the database: station i (1-based) at index i-1; NumEstacoes of them.
  int16_t NumEstacoes = 0;
  std::vector<tRad> Estacoes;

  // Path of the program folder's climate-year file.
  std::filesystem::path ArquivoClimaPadrao() const { return pasta.Caminho(kArquivoClimaRelativo); }
};

// The station list.
// Counts the stations of the program folder's database (ContaEstacoesBanco, which
// gives the count + 1): NumEstacoes takes the count and Estacoes that many empty
// records. On failure the state is unchanged.
Status ContaEstacoes(EstadoPrograma& estado);
// Rebuilds Estacoes and NumEstacoes from the database (LeEstacoes); when a state is
// open its Cidades becomes the number of stations. On failure nothing changes.
Status CarregaEstacoes(EstadoPrograma& estado, const Matrizes& matrizes, InfEstados* estadoAberto = nullptr);
// Stations 1..NumEstacoes of the list (fewer when the list is shorter).
std::span<const tRad> EstacoesCarregadas(const EstadoPrograma& estado);

// Confirm before the run, for a window that runs the chain in a worker thread: unless
// refused, the surface variables take the request's (the tilt unsigned) and the request
// takes the program folder and the extra surfaces of `estado`. Returns the refusal, if
// any.
std::optional<ResultadoGeracao> PreparaConfirma(EstadoPrograma& estado, PedidoGeracao& pedido);
// PreparaConfirma and the run (ExecutaGeracao), in the calling thread.
ResultadoGeracao ConfirmaGeracao(EstadoPrograma& estado, PedidoGeracao pedido, const ControleGeracao& controle = {});

}  // namespace quorvant
