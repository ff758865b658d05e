/*
 * Turns the Markov matrix library's text into a BibliotecaMarkov. A small tokenizer pulls each
 * number in turn, ErroClasse checks a class's whole block as fractions, and only then is the block
 * scaled by 1000 into the 1-based arrays. LeMatrizesMarkov reads the file under a size cap and
 * passes its text on, and any failure returns a message with no partial library.
 */
#include "generation/matrizes_markov.h"

#include <cmath>
#include <string>

#include "core/leitura_limitada.h"
#include "generation/formato_numerico.h"

namespace quorvant {

namespace {

bool Separador(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Short form of a value for messages: to_string's six decimals without trailing zeros or a bare
// point, so 0.250000 gives 0.25 and 1.000000 gives 1; anything longer than 12 characters is cut to
// the first 12 of to_string's text.
std::string Numero(double v) {
  std::string t = std::to_string(v);
  while (!t.empty() && t.back() == '0') t.pop_back();
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t.size() > 12 ? std::to_string(v).substr(0, 12) : t;
}

// The rules a class must follow, read as fractions (before the factor of 1000).
std::string ErroClasse(int c, double ktMax, double ktMin, const double (&p)[kNumEstados][kNumEstados]) {
  const std::string classe = "O arquivo de matrizes de Markov (dados/matmark1.dat) tem, na classe " + std::to_string(c);
  // NaN and infinities fail isfinite, so they are caught here rather than slipping past
  // comparisons that are all false for NaN.
  auto fracao = [](double v) { return std::isfinite(v) && v >= 0 && v <= 1; };
  if (!fracao(ktMax) || !fracao(ktMin))
    return classe + ", KtMax = " + Numero(ktMax) + " e KtMin = " + Numero(ktMin) +
           "; os índices de claridade vão de 0 a 1.";
  // Negated so that a KtMin equal to KtMax is refused too.
  if (!(ktMin < ktMax)) return classe + ", KtMin = " + Numero(ktMin) + " não menor que KtMax = " + Numero(ktMax) + ".";
  for (int i = 0; i < kNumEstados; ++i) {
    double soma = 0;
    for (int j = 0; j < kNumEstados; ++j) {
      if (!fracao(p[i][j]))
        return classe + ", linha " + std::to_string(i + 1) + ", a probabilidade " + Numero(p[i][j]) +
               "; as probabilidades vão de 0 a 1.";
      soma += p[i][j];
    }
    // The first bad row is reported: a row summing to 1.005 passes, one summing to 0.98 fails.
    if (std::fabs(soma - 1.0) > 0.01)
      return classe + ", linha " + std::to_string(i + 1) + ", probabilidades que somam " + Numero(soma) +
             "; cada linha soma 1.";
  }
  return {};
}

}  // namespace

Resultado<BibliotecaMarkov> InterpretaMatrizesMarkov(std::string_view texto) {
  using R = Resultado<BibliotecaMarkov>;
  BibliotecaMarkov b;
  size_t pos = 0;
  // Returns false at the end of the text or on a malformed token, and both become the
  // missing-matrices message.
  auto proximo = [&](double& destino) {
    while (pos < texto.size() && Separador(texto[pos])) ++pos;
    size_t fim = pos;
    while (fim < texto.size() && !Separador(texto[fim])) ++fim;
    if (fim == pos) return false;
    auto v = LeCampoNumerico(texto.substr(pos, fim - pos));
    pos = fim;
    if (!v) return false;
    destino = *v;
    return true;
  };
  for (int c = 1; c <= kNumClasses; ++c) {
    double ktMax = 0, ktMin = 0, p[kNumEstados][kNumEstados];
    if (!proximo(ktMax) || !proximo(ktMin)) return R::falha(kMensagemMatrizesAusentes);
    for (auto& linha : p)
      for (double& v : linha)
        if (!proximo(v)) return R::falha(kMensagemMatrizesAusentes);
    // A class is stored only after its whole block has passed, and the first bad class ends the
    // parse.
    if (const std::string erro = ErroClasse(c, ktMax, ktMin, p); !erro.empty()) return R::falha(erro);
    // Converted to float, then scaled: 0.25 becomes 250. Class c and states i, j land at [c][i][j]
    // from p[i-1][j-1].
    b.KtMaxMatriz[c] = static_cast<float>(ktMax) * 1000.0f;
    b.KtMinMatriz[c] = static_cast<float>(ktMin) * 1000.0f;
    for (int i = 1; i <= kNumEstados; ++i)
      for (int j = 1; j <= kNumEstados; ++j) b.MatrizesMarkov[c][i][j] = static_cast<float>(p[i - 1][j - 1]) * 1000.0f;
  }
  return R::ok(b);
}

Resultado<BibliotecaMarkov> LeMatrizesMarkov(const std::filesystem::path& arquivo) {
  // 2040 fractions of a few characters: about 12 kB.
  const ConteudoArquivo c = LeArquivoLimitado(arquivo, 1 << 20, "a biblioteca de matrizes de Markov");
  // A missing or unreadable file gets the plain message; other refusals, such as a folder or a
  // file over 1 MiB, also carry the reader's own detail.
  if (c.falha == FalhaLeituraArquivo::Ausente || c.falha == FalhaLeituraArquivo::ErroLeitura)
    return Resultado<BibliotecaMarkov>::falha(kMensagemMatrizesAusentes);
  if (!c) return Resultado<BibliotecaMarkov>::falha(std::string(kMensagemMatrizesAusentes) + " " + c.mensagem);
  return InterpretaMatrizesMarkov(c.texto);
}

}  // namespace quorvant
