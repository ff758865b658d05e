#pragma once
// Loading a climate-year file into the data set.
#include <filesystem>
#include <string>
#include <vector>

#include "generation/ano_climatico.h"

namespace quorvant {

inline constexpr const char* kTituloErroLeitura = "Erro na leitura dos dados";
inline constexpr const char* kMensagemErroLeitura =
    "Ocorreu um erro na hora da importação dos dados escolhidos. Pode ser que o arquivo escolhido não seja "
    "compatível com o Quorvant.";
inline constexpr const char* kRotuloErroDados = "Ocorreu um erro nos dados escolhidos";
// Curves of the results chart that a failed load removes.
inline constexpr const char* kCurvasAnoClimatico[] = {"Global", "Direta", "Difusa", "Inclinada", "Temperatura"};

struct ResultadoLeitura {
  bool deu_erro = true;
  RotulosCabecalho rotulos;  // what the five labels show (the error text on failure)
  std::string titulo;        // message box on failure
  std::string mensagem;
};

// Reads the header and the first 8760 records of `arquivo` (Latin-1, CR LF) into
// `dados`. Fields of the records are read as a stream: a line end separates fields
// like a comma. Fails on a missing file, fewer than 8760 records, a malformed number
// or a labelled header field shorter than its key; records read before the failure
// stay in `dados`.
ResultadoLeitura ler_dados_veltar(const std::filesystem::path& arquivo, DadosAnoClimatico& dados);

// Year `ano` (1, 2, ...) of a multi-year file: the header and records
// (ano − 1)·8760 .. ano·8760 − 1, read into `dados` exactly as ler_dados_veltar reads
// the first year (which is LeAnoClimatico with ano 1); the records before are read
// and dropped. `anosCompletos`, when given, receives how many complete years were
// found up to the one asked for (fewer than `ano` when the file ends before it).
ResultadoLeitura LeAnoClimatico(const std::filesystem::path& arquivo, int ano, DadosAnoClimatico& dados,
                                int* anosCompletos = nullptr);

// Every year of a file: year k at anos[k − 1], each with the header texts. Fails, with
// `anos` untouched, when the file holds no complete year or anything but blanks
// follows the last complete year (a year cut short).
ResultadoLeitura LeTodosOsAnos(const std::filesystem::path& arquivo, std::vector<DadosAnoClimatico>& anos);

}  // namespace quorvant
