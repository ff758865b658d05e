#pragma once
// A loaded climate year written in one of the outside formats: what "quorvant-cli
// converter" and the results window's "Exportar ano" do.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/resultado.h"
#include "core/trad.h"
#include "formatos/local_formato.h"
#include "generation/ano_climatico.h"
#include "generation/ano_medido.h"
#include "generation/clima_complementar.h"

namespace quorvant {

enum class FormatoAno { Epw, Sam, Csv };

// "epw", "sam" or "csv".
std::optional<FormatoAno> FormatoDoNome(std::string_view nome);
// "EPW", "SAM CSV", "CSV".
const char* NomeDoFormato(FormatoAno formato);

// A measured year's own hourly columns, on its file's clock (every year of the file, in
// order; NaN or empty where the file has none): they win over the modelled values.
struct MedidasHorarias {
  std::vector<double> umidade, orvalho, vento, direcaoVento, pressaoHpa;
  double fusoArquivo = 0;  // hours from UTC of the file's clock
};
MedidasHorarias MedidasDoAno(const AnoMedido& medido);

struct PedidoExportacao {
  FormatoAno formato = FormatoAno::Epw;
  std::filesystem::path saida;
  // The monthly humidity given by the user (converter --urel): it overrides the
  // recorded humidity and dew point.
  std::optional<UmidadeMensal> umidade;
  std::optional<NormaisDoAno> normais;    // recorded beside the year (generation/normais_ano.h), when there
  std::optional<MedidasHorarias> medidas; // a measured year's own humidity, wind and pressure
  std::optional<InfoGeracao> geracao;     // how the year was made, when known
  std::string arquivoMedido;               // not empty: a measured year, from this file (name only)
  std::filesystem::path entrada;           // the file the year was read from: never written over
};

// Converts `anos` (consecutive years of one run, anos[0] being year `primeiroAno`) of
// the site `local` (LocalDoAno) to local standard time and writes the file atomically:
// EPW and SAM CSV hold anos[0] alone (taken as a cyclic year), the CSV every year
// given. Nothing is written on failure: an output that is the input file is refused, and
// the new file must pass the reader of its format (the one importar uses) before it
// replaces anything. Every file carries the hourly complementary values
// (ClimaComplementar) of the recorded normals (`normais`, with `umidade` over them),
// with the measured columns of `medidas` in place of the modelled ones; the station code
// and altitude of the normals fill the site's when it has none.
// The values are drawn from a seed of the hours themselves and the generation's seed, so
// the same year exports the same file.
Status ExportaAnoClimatico(std::span<const DadosAnoClimatico> anos, int primeiroAno, const LocalFormato& local,
                           const PedidoExportacao& pedido);

// File name proposed for an export: "<site>_<tilt>_<azimuth>.epw" (".csv" for the
// plain CSV, "_sam.csv" for SAM), with characters that file systems refuse replaced.
std::string NomeExportacaoProposto(const CabecalhoAno& cabecalho, FormatoAno formato);

// Where the year in `arquivo` comes from, for the exported file's source and comments:
// a measured year (an outside format) gives its file name; a year of the program's own
// format gives how it was made, from the record of its models kept beside it (none: the
// default chain, seed unknown; nothing when the record cannot be read), and the
// normals recorded with it; a measured year its own hourly columns. It also sets
// `entrada`.
void PreencheOrigem(const std::filesystem::path& arquivo, PedidoExportacao& pedido);

// The monthly humidity of `local` when the loaded year was generated for it (same name
// and position as the year's header, to the header's two decimals) and all twelve
// months hold a humidity between 1 and 100 %; otherwise nothing.
std::optional<UmidadeMensal> UmidadeDoLocalGerado(const tRad& local, const CabecalhoAno& cabecalho);

}  // namespace quorvant
