#pragma once
// Opening any climate-year file: the program's own DadosClima.met or a measured year in
// EPW, SAM CSV, TMY3 or the program's plain CSV, recognised by content. The result is
// always a new data set; nothing the caller holds is touched, so a failed open changes
// nothing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/resultado.h"
#include "generation/ano_climatico.h"
#include "generation/ano_do_medido.h"
#include "generation/ano_medido.h"

namespace quorvant {

// The kind of a file from its first lines (the text given may be only the start of the
// file): "LOCATION," opens an EPW; a line of metadata names with Latitude and Longitude
// followed by a line of values and a line of columns with Year, Month, Day and Hour is
// a SAM CSV; a second line beginning "Date (MM/DD/YYYY),Time (HH:MM)" a TMY3; a first
// line beginning "inicio," the plain CSV. Anything else is taken as the program's own
// climate-year file, whose loader then decides.
FormatoArquivoClima ReconheceFormato(std::string_view inicio);

// The kind of a file from its first lines; a file that cannot be read is taken as the
// program's own, whose loader then reports it.
FormatoArquivoClima ReconheceFormatoDoArquivo(const std::filesystem::path& arquivo);

// The measured year of a file of one of the outside formats (by content), read with its
// strict reader; the message of a failure names the file, its format, the line and the
// rule. A file of the program's own format is refused here.
Resultado<AnoMedido> LeAnoMedido(const std::filesystem::path& arquivo);

// An opened climate year: the data set with its header, and the file it came from.
// A measured file's clock is the header's legal zone.
struct AnoAberto {
  DadosAnoClimatico dados;
  FormatoArquivoClima formato = FormatoArquivoClima::AnoClimatico;
  std::string arquivo;  // the file's name without its folder (UTF-8)
  std::string pais;     // country code a measured file gives; empty when none
  bool Medido() const { return formato != FormatoArquivoClima::AnoClimatico; }
};

// Opens `arquivo`: the program's own file with its loader (ler_dados_veltar, whose
// message reports a failure), any other with LeAnoMedido and AnoDoMedido
// (generation/ano_do_medido.h).
Resultado<AnoAberto> AbreAnoClimatico(const std::filesystem::path& arquivo, const OpcoesAbertura& opcoes);

}  // namespace quorvant
