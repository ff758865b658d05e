#pragma once
// A measured file read and handed to the checks of a measured year: its quality control
// (results/controle_qualidade.h) and the station record of its monthly means
// (results/estacao_medida.h).
#include <filesystem>
#include <optional>

#include "core/resultado.h"
#include "core/trad.h"
#include "generation/ano_medido.h"
#include "results/controle_qualidade.h"

namespace quorvant {

// A measured file and its quality control.
struct QualidadeDoArquivo {
  AnoMedido ano;
  RelatorioQualidade relatorio;
};

// Reads `arquivo` (any measured format, by content) and runs the checks. Fails, naming
// the file, when it cannot be read or gives no position or time zone.
Resultado<QualidadeDoArquivo> ControlaQualidadeDoArquivo(const std::filesystem::path& arquivo);

// The station record of a measured file (LeAnoMedido, then RegistroDoAnoMedido with the
// file's own name): what the manual entry's "Importar arquivo…" fills its boxes with.
// `latitude` and `longitude` serve a file without a position.
Resultado<tRad> RegistroDoArquivo(const std::filesystem::path& arquivo, std::optional<double> latitude,
                                  std::optional<double> longitude);

}  // namespace quorvant
