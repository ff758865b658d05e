#pragma once
// The record of the monthly normals a year was made with, kept beside the climate-year
// file like the record of its models, so that a saved or copied year exports the same
// weather file later: "<ano>.normais" (DadosClima.met -> DadosClima.normais), Latin-1,
// CR LF, one "key=value" a line:
//   Quorvant 2 - normais do ano climático
//   altitude=376
//   codigo_omm=82983
//   orvalho=17.9;18.1;...          twelve values, January first, decimal point, "-" unknown
//   vento=...                      (also direcao_vento, pressao_nivel_mar, nebulosidade,
//   umidade=...                     precipitacao; umidade is the monthly relative humidity)
//   ano=516204:9c1b2f0e4d7a3b21
// "ano" ties it to the year as in the models' record (MarcaDoAno); a record of another
// year, or one that cannot be read, gives no normals. Unknown keys are ignored.
#include <filesystem>
#include <optional>

#include "core/resultado.h"
#include "core/trad.h"
#include "generation/clima_complementar.h"

namespace quorvant {

// The normals of a site record: its other normals and its monthly humidity (a humidity
// of 0, the record's "unknown", is left unknown).
NormaisDoAno NormaisDoLocal(const tRad& local);

std::filesystem::path CaminhoNormaisAno(const std::filesystem::path& anoClimatico);

// The normals recorded beside `anoClimatico`; nothing when there is no record, or it is
// of another year or cannot be read.
std::optional<NormaisDoAno> LeNormaisAno(const std::filesystem::path& anoClimatico);

// Writes the record beside `anoClimatico` (atomically) for the year as it is now on the
// disk, or removes an old one when `normais` is empty. Write the year first.
Status GravaNormaisAno(const std::filesystem::path& anoClimatico, const NormaisDoAno& normais);

// The record of `origem` made the record of `destino` (a copy or a re-orientation of the
// year, already written); none at the origin removes the destination's.
Status CopiaNormaisAno(const std::filesystem::path& origem, const std::filesystem::path& destino);

}  // namespace quorvant
