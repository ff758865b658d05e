#pragma once
// The typical year from files: choosing the station files, reading the years of one
// station, building the typical year and writing it with its record. What the command
// anotipico and the "Ano típico…" window both do.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/resultado.h"
#include "core/unidades.h"
#include "formatos/abre_ano.h"
#include "formatos/exportacao_ano.h"
#include "results/ano_tipico.h"

namespace quorvant {

// The INMET station files of a folder (recognised by content), sorted by name. Fails when
// the folder cannot be read.
Resultado<std::vector<std::filesystem::path>> ArquivosInmetDaPasta(const std::filesystem::path& pasta);

// A station as a station file's metadata name it.
struct EstacaoDoArquivo {
  std::string codigo;  // "A701"; empty when the file gives none
  std::string nome;    // "SAO PAULO - MIRANTE" (UTF-8)
  bool operator==(const EstacaoDoArquivo&) const = default;
};

// The station of an INMET file from its metadata lines alone (the records are not read):
// what a list of stations to choose from needs. Nothing for a file that is not one.
std::optional<EstacaoDoArquivo> EstacaoDoArquivoInmet(const std::filesystem::path& arquivo);

// The distinct stations of `arquivos`, in the order they first appear.
std::vector<EstacaoDoArquivo> EstacoesDosArquivos(const std::vector<std::filesystem::path>& arquivos);

struct PedidoAnoTipico {
  std::vector<std::filesystem::path> arquivos;
  // Keeps only the files whose station's name or code contains it, as the station search
  // matches a name (accents and case aside); empty keeps them all.
  std::string estacao;
  MetodoAnoTipico metodo = MetodoAnoTipico::Iso15927;
  std::optional<FormatoAno> formato;  // nothing: the program's own climate year
  std::filesystem::path saida;
  // The collector surface of the program's own format.
  SuperficieAno superficie{45 * kGrausParaRad, 0, 0.2};
};

struct AnoTipicoGravado {
  AnoTipico tipico;
  std::string relatorio;           // TextoAnoTipico
  std::filesystem::path registro;  // ARQUIVO.registro.txt, the report beside the year
  size_t anos = 0;                 // the measured years used
};

// Reads every file (a failure names the file, its line and field), keeps those of the
// station, builds the typical year (MontaAnoTipico), writes it to `saida` in the program's
// own format (with `superficie`) or as an export, and the report beside it. Fails with a
// Portuguese message, writing nothing, when a file fails, the files are of more than one
// station, no file is left, or the year cannot be built.
Resultado<AnoTipicoGravado> GravaAnoTipico(const PedidoAnoTipico& pedido);

// The report as a table: a row per month, the year chosen, then one column per candidate
// year with its statistic (ISO: the sum of ranks; Sandia: the weighted sum of the FS) or
// "—" when the month of that year is no candidate.
struct TabelaAnoTipico {
  std::vector<std::string> cabecalho;               // "Mês", "Escolhido", "2007", ...
  std::vector<std::vector<std::string>> linhas;     // twelve
  std::vector<std::vector<std::string>> dicas;      // per cell: why the year was chosen, or not a candidate
};
TabelaAnoTipico TabelaDoAnoTipico(const AnoTipico& tipico);

}  // namespace quorvant
