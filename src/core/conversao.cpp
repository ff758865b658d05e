/*
 * Parses, trims and reshapes the texts the program reads and shows. ConverteNumero turns the first
 * decimal comma into a point and passes the text to LeNumeroInicial, which collects a number
 * prefix and converts it with from_chars, whatever the locale. TextoFixo5 cuts by UTF-8 lead
 * bytes, and PrimeiroControle serves both the control-character test and its message.
 */
#include "core/conversao.h"

#include <cstdio>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace quorvant {

namespace {

bool EhDigito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string SemBrancos(std::string_view texto) {
  while (!texto.empty() && EhBranco(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && EhBranco(texto.back())) texto.remove_suffix(1);
  return std::string(texto);
}

std::string TrocaProibidosEmNomeDeArquivo(std::string_view texto) {
  std::string nome(texto);
  for (char& c : nome) {
    const bool proibido = c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
                          c == '>' || c == '|' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    if (proibido) c = '_';
  }
  return nome;
}

// Accepts "-3", "2,5" and ".5"; a lone sign, a second separator or any letter, exponent markers
// included, gives false.
bool EhNumero(std::string_view texto) {
  const std::string t = SemBrancos(texto);
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool digito = false, separador = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (EhDigito(c)) {
      digito = true;
    } else if ((c == ',' || c == '.') && !separador) {
      separador = true;
    } else {
      return false;
    }
  }
  return digito;
}

double LeNumeroInicial(std::string_view texto) {
  // Collect the longest prefix that forms a number, ignoring blanks anywhere in it.
  std::string numero;
  // The phases are sign, integer part, fraction, exponent sign and exponent digits; each phase
  // limits which characters may follow.
  enum { Sinal, Inteira, Fracao, ExpSinal, Expoente } fase = Sinal;
  bool temDigito = false;
  size_t tamanhoValido = 0;  // length of numero that forms a complete number
  for (char c : texto) {
    if (EhBranco(c)) continue;
    if (fase == Sinal && (c == '+' || c == '-')) {
      numero += c;
      fase = Inteira;
      continue;
    }
    if (EhDigito(c)) {
      numero += c;
      if (fase == Sinal) fase = Inteira;
      if (fase == ExpSinal) fase = Expoente;
      if (fase != Expoente) temDigito = true;
      // Only digits advance the valid length, so a trailing marker, sign or point is dropped. For
      // example, "2e" keeps "2", and " -1 2.5e+3x" keeps "-12.5e+3", giving -12500.
      if (temDigito) tamanhoValido = numero.size();
      continue;
    }
    if (c == '.' && (fase == Sinal || fase == Inteira)) {
      numero += c;
      fase = Fracao;
      continue;
    }
    // A 'd' or 'D' marker is stored as 'e', the one from_chars reads, and is taken only after a
    // digit.
    if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && temDigito && (fase == Inteira || fase == Fracao)) {
      numero += 'e';
      fase = ExpSinal;
      continue;
    }
    // One sign only, right after the marker.
    if ((c == '+' || c == '-') && fase == ExpSinal && numero.back() == 'e') {
      numero += c;
      continue;
    }
    break;
  }
  if (!temDigito) return 0.0;
  numero.resize(tamanhoValido);
  // from_chars always reads "." as the separator, whatever the process locale.
  const char* inicio = numero.data();
  // from_chars refuses a leading '+', so it is skipped.
  if (*inicio == '+') ++inicio;
  double valor = 0;
  std::from_chars(inicio, numero.data() + numero.size(), valor);
  return valor;
}

double ConverteNumero(std::string_view texto) {
  std::string t(texto);
  // Only the first comma changes; a later one ends the number.
  if (auto virgula = t.find(','); virgula != std::string::npos) t[virgula] = '.';
  return LeNumeroInicial(t);
}

std::string TextoFixo5(std::string_view texto) {
  std::string saida;
  int caracteres = 0;
  for (size_t i = 0; i < texto.size() && caracteres < 5;) {
    size_t n = 1;
    unsigned char c = static_cast<unsigned char>(texto[i]);
    // The lead byte sets the sequence length, and a stray continuation byte counts as one
    // character; substr takes only the bytes that remain.
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    saida.append(texto.substr(i, n));
    i += n;
    ++caracteres;
  }
  // The padding counts characters, not bytes.
  saida.append(5 - caracteres, ' ');
  return saida;
}

long long ArredondaPar(double x) {
  // The conversion of a double that no long long holds is undefined: saturate first.
  // 2^63 is exact in a double; every double below it converts.
  constexpr double kLimite = 9223372036854775808.0;
  if (std::isnan(x)) return 0;
  // Rounds in the current floating-point mode, which by default sends halves to the even
  // neighbour: 2.5 gives 2, 3.5 gives 4.
  const double r = std::nearbyint(x);
  if (r >= kLimite) return std::numeric_limits<long long>::max();
  if (r < -kLimite) return std::numeric_limits<long long>::min();
  return static_cast<long long>(r);
}

namespace {

// The first control character's code, or -1.
int PrimeiroControle(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7F) return c;
    // A C1 control is encoded as 0xC2 followed by 0x80..0x9F, so the second byte equals its code
    // point.
    if (c == 0xC2 && i + 1 < s.size()) {
      const auto d = static_cast<unsigned char>(s[i + 1]);
      if (d >= 0x80 && d <= 0x9F) return d;
    }
  }
  return -1;
}

}  // namespace

bool TemCaractereDeControle(std::string_view utf8) { return PrimeiroControle(utf8) >= 0; }

std::string MensagemCaractereDeControle(std::string_view oQue, std::string_view utf8) {
  char codigo[8];
  std::snprintf(codigo, sizeof codigo, "U+%04X", static_cast<unsigned>(PrimeiroControle(utf8)));
  return std::string(oQue) + " tem um caractere de controle (" + codigo +
         "), que não é aceito: use só letras, números, espaços e sinais de pontuação.";
}

}  // namespace quorvant
