#pragma once
// The map grids and the station list of a program folder: the grids supply the
// radiation of stations that only have sunshine and cloudiness rows.
#include <vector>

#include "core/pasta_programa.h"
#include "core/resultado.h"
#include "core/trad.h"
#include "sites/matrizes.h"

namespace quorvant {

struct DadosLocais {
  Matrizes matrizes;  // all 0 unless asked for
  std::vector<tRad> estacoes;  // station i (1-based) at index i-1
};

// Reads dados/pvdata2.db and, with `comMatrizes` (a pick on the grids), the whole of
// dados/matriz.dad; without it only the grid values of the stations that take their
// radiation from the grids are read from that file. A missing or damaged file that is
// read gives its message.
Resultado<DadosLocais> CarregaDadosLocais(const PastaPrograma& pasta, bool comMatrizes = true);

}  // namespace quorvant
