#include "generation/matrizes_markov.h"

#include <fstream>
#include <iterator>
#include <string>

#include "generation/formato_numerico.h"

namespace quorvant {

namespace {

bool Separador(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

Resultado<BibliotecaMarkov> InterpretaMatrizesMarkov(std::string_view texto) {
  using R = Resultado<BibliotecaMarkov>;
  BibliotecaMarkov b;
  size_t pos = 0;
  auto proximo = [&](float& destino) {
    while (pos < texto.size() && Separador(texto[pos])) ++pos;
    size_t fim = pos;
    while (fim < texto.size() && !Separador(texto[fim])) ++fim;
    if (fim == pos) return false;
    auto v = LeCampoNumerico(texto.substr(pos, fim - pos));
    pos = fim;
    if (!v) return false;
    destino = static_cast<float>(*v) * 1000.0f;
    return true;
  };
  for (int c = 1; c <= kNumClasses; ++c) {
    if (!proximo(b.KtMaxMatriz[c]) || !proximo(b.KtMinMatriz[c])) return R::falha(kMensagemMatrizesAusentes);
    for (int i = 1; i <= kNumEstados; ++i)
      for (int j = 1; j <= kNumEstados; ++j)
        if (!proximo(b.MatrizesMarkov[c][i][j])) return R::falha(kMensagemMatrizesAusentes);
  }
  return R::ok(b);
}

Resultado<BibliotecaMarkov> LeMatrizesMarkov(const std::filesystem::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  if (!in) return Resultado<BibliotecaMarkov>::falha(kMensagemMatrizesAusentes);
  const std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Resultado<BibliotecaMarkov>::falha(kMensagemMatrizesAusentes);
  return InterpretaMatrizesMarkov(texto);
}

}  // namespace quorvant
