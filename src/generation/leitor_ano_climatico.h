#pragma once
// Loading a climate-year file into the data set.
#include <filesystem>
#include <string>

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

}  // namespace quorvant
