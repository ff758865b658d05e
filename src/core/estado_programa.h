#pragma once
// The state shared by the windows for the whole run. One instance is created at start
// and passed to whoever needs it; nothing here is global.
#include <cstdint>
#include <string>
#include <vector>

#include "core/pasta_programa.h"
#include "core/trad.h"

namespace quorvant {

// Converts degrees to radians (pi/180 rounded to single precision).
inline constexpr double kGrausParaRad = 0.01745329238474369;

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
  std::filesystem::path ArquivoClimaPadrao() const { return pasta.Caminho("Projeto/DadosClima/DadosClima.met"); }
};

}  // namespace quorvant
