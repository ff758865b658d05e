#pragma once
// The library of Markov transition matrices of the daily clearness index (matmark1.dat).
#include <array>
#include <filesystem>
#include <string_view>

#include "core/resultado.h"
#include "generation/parametros_geracao.h"

namespace quorvant {

// Everything in thousandths. Class n (1..20) and states i, j (1..10) are 1-based;
// index 0 is unused.
struct BibliotecaMarkov {
  std::array<float, kNumClasses + 1> KtMaxMatriz{};
  std::array<float, kNumClasses + 1> KtMinMatriz{};
  // [class][today's state][tomorrow's state]
  std::array<std::array<std::array<float, kNumEstados + 1>, kNumEstados + 1>, kNumClasses + 1> MatrizesMarkov{};
};

inline constexpr const char* kMensagemMatrizesAusentes =
    "Não foi possível ler o arquivo de matrizes de Markov (dados/matmark1.dat). A geração não pode continuar.";

// 20 blocks in class order, each KtMax, KtMin and the 100 probabilities row by row,
// all as fractions separated by commas, blanks or line ends; every value is stored
// times 1000. Anything after the 20th block is ignored. A block must hold
// 0 <= KtMin < KtMax <= 1 and probabilities 0..1 whose rows sum to 1 (within 0.01); a
// block that does not is refused with a message naming the class and the rule. A
// folder or a file far larger than the library is refused too.
Resultado<BibliotecaMarkov> InterpretaMatrizesMarkov(std::string_view texto);
Resultado<BibliotecaMarkov> LeMatrizesMarkov(const std::filesystem::path& arquivo);

}  // namespace quorvant
