/*
 * Reads a measured year from a path and hands it to the quality checks or to the station record; a
 * read failure becomes this call's failure unchanged.
 */
#include "formatos/medidos_arquivo.h"

#include <string>
#include <utility>

#include "formatos/abre_ano.h"
#include "results/estacao_medida.h"

namespace quorvant {

Resultado<QualidadeDoArquivo> ControlaQualidadeDoArquivo(const std::filesystem::path& arquivo) {
  using R = Resultado<QualidadeDoArquivo>;
  auto ano = LeAnoMedido(arquivo);
  if (!ano) return R::falha(ano.erro());
  // Each of these three must be present; a file read without them fails here, before any check
  // runs.
  if (!ano->latitude || !ano->longitude || !ano->fuso)
    return R::falha("O arquivo " + arquivo.string() +
                    " não traz a posição e o fuso do local, necessários para o controle de qualidade.");
  QualidadeDoArquivo q;
  q.relatorio = ControlaQualidade(*ano);
  q.ano = std::move(*ano);
  return R::ok(std::move(q));
}

Resultado<tRad> RegistroDoArquivo(const std::filesystem::path& arquivo, std::optional<double> latitude,
                                  std::optional<double> longitude) {
  const auto ano = LeAnoMedido(arquivo);
  if (!ano) return Resultado<tRad>::falha(ano.erro());
  return RegistroDoAnoMedido(*ano, std::nullopt, latitude, longitude);
}

}  // namespace quorvant
