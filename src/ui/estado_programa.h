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

  std::string ArquivoClima;        // climate-year file the results window loads (UTF-8 path)
  bool ResultadosAbertos = false;  // the results window has been loaded
  bool RecarregarDados = false;    // results window reloads ArquivoClima on its next activation
  bool FalhaGeracao = false;       // the last generation gave up

  double InclinacaoSuperficie = 0;  // radians; signed by the site latitude at Confirm
  double AzimuteSuperficie = 0;     // radians
  double AlbedoSolo = 0;            // fraction
  int16_t NumAnos = 0;

  float LatitudeLocal = 0;    // degrees of the confirmed site, south negative
  double LongitudeLocal = 0;  // hundredths of a degree of the confirmed site, west positive
  float LatitudePonto = 0;    // degrees of the last pick on the zoomed map
  float LongitudePonto = 0;

  // Extra surfaces from VELTAR.ini: pair k (1-based) at index k-1, whole degrees.
  int16_t NumSuperficies = 0;
  std::vector<int16_t> SuperficiesInclinacao;
  std::vector<int16_t> SuperficiesAzimute;

  // Last accepted texts of a tilt and an azimuth box, exactly five characters.
  std::string UltimoTextoInclinacao = "     ";
  std::string UltimoTextoAzimute = "     ";

  tRad LocalidadeAtual;  // the current site

  // Stations of the database: station i (1-based) at index i-1.
  int16_t NumEstacoes = 0;
  std::vector<tRad> Estacoes;

  // Path of the program folder's climate-year file.
  std::filesystem::path ArquivoClimaPadrao() const { return pasta.Caminho(kArquivoClimaRelativo); }
};

// The station list.
// Counts the stations of the program folder's database (ContaEstacoesBanco):
// NumEstacoes takes the count and Estacoes that many empty records. On failure the
// state is unchanged.
Status ContaEstacoes(EstadoPrograma& estado);
// Rebuilds Estacoes and NumEstacoes from the database (LeEstacoes); when a state is
// open its Cidades becomes the number of stations. On failure nothing changes.
Status CarregaEstacoes(EstadoPrograma& estado, const Matrizes& matrizes, InfEstados* estadoAberto = nullptr);
// Stations 1..NumEstacoes of the list (fewer when the list is shorter).
std::span<const tRad> EstacoesCarregadas(const EstadoPrograma& estado);

// Confirm in two halves for a window that runs the chain in a worker thread.
// Before: RecarregarDados = true; unless refused, the surface and site variables are
// set (CalculaVariaveis); the request takes the program folder and the extra surfaces
// of `estado`. Returns the refusal, if any.
std::optional<ResultadoGeracao> PreparaConfirma(EstadoPrograma& estado, PedidoGeracao& pedido);
// After: FalhaGeracao = the run did not complete; a completed run points ArquivoClima at
// the year it wrote, so the results window reloads that year and not an opened file.
void ConcluiConfirma(EstadoPrograma& estado, const ResultadoGeracao& resultado);
// Both halves and the run (ExecutaGeracao), in the calling thread.
ResultadoGeracao ConfirmaGeracao(EstadoPrograma& estado, PedidoGeracao pedido, const ControleGeracao& controle = {});

}  // namespace quorvant
