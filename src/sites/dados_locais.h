#pragma once
// The map grids and the station list of a program folder, read together: the grids
// supply the radiation of stations that only have sunshine and cloudiness rows.
#include <vector>

#include "core/pasta_programa.h"
#include "core/resultado.h"
#include "core/trad.h"
#include "sites/matrizes.h"

namespace quorvant {

struct DadosLocais {
  Matrizes matrizes;
  std::vector<tRad> estacoes;  // station i (1-based) at index i-1
};

// Reads dados/matriz.dad and dados/pvdata2.db; a missing or damaged file gives its message.
Resultado<DadosLocais> CarregaDadosLocais(const PastaPrograma& pasta);

}  // namespace quorvant
