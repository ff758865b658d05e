/*
 * Writes reals with std::to_chars in general form at 7 or 15 significant digits with an upper-case
 * exponent letter, and reads a number field back with std::from_chars after trimming blanks and
 * one sign, so neither direction depends on the process locale. The Lido variants format the
 * digits once and parse that same buffer, giving the value ViaTexto gets from writing the text and
 * reading it again. ArredondaInt16 clamps to the 16-bit range before rounding.
 */
#include "generation/formato_numerico.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/conversao.h"
#include "core/texto_decimal.h"

namespace quorvant {

namespace {

// Writes `valor` with `digitos` significant digits into `buffer` (at least 48 chars);
// returns the end, or `buffer` itself when the number cannot be written.
template <class T>
char* FormataReal(char* buffer, T valor, int digitos) {
  if (valor == 0) {  // also drops the sign of -0
    *buffer = '0';
    return buffer + 1;
  }
  // General form picks fixed or exponent notation by the exponent and drops trailing zeros:
  // 0.000015 at 7 digits becomes "1.5e-05", and the loop below makes it "1.5E-05"; 48 chars hold
  // any float or double at these precisions.
  auto [fim, ec] = std::to_chars(buffer, buffer + 48, valor, std::chars_format::general, digitos);
  // On failure the returned end equals `buffer`, so callers append nothing.
  if (ec != std::errc()) return buffer;
  for (char* p = buffer; p != fim; ++p) {
    if (*p == 'e') *p = 'E';
  }
  return fim;
}

template <class T>
void AnexaReal(std::string& saida, T valor, int digitos) {
  char buffer[48];
  saida.append(buffer, FormataReal(buffer, valor, digitos));
}

// Appends the text and parses it back as LeCampoNumerico would (a leading '-' parses to
// the negated value, so one parse of the whole text gives the same double).
template <class T>
double AnexaRealLido(std::string& saida, T valor, int digitos) {
  char buffer[48];
  char* fim = FormataReal(buffer, valor, digitos);
  saida.append(buffer, fim);
  double lido = 0;
  // from_chars accepts a leading '-', so this equals LeCampoNumerico's strip-then-negate result
  // for the same digits.
  std::from_chars(buffer, fim, lido);
  return lido;
}

}  // namespace

// Seven digits for float and fifteen for double, so the text never claims more precision than the
// type holds.
void AnexaSimples(std::string& saida, float valor) { AnexaReal(saida, valor, 7); }
void AnexaDuplo(std::string& saida, double valor) { AnexaReal(saida, valor, 15); }

double AnexaSimplesLido(std::string& saida, float valor) { return AnexaRealLido(saida, valor, 7); }
double AnexaDuploLido(std::string& saida, double valor) { return AnexaRealLido(saida, valor, 15); }

void AnexaInteiro(std::string& saida, long long valor) {
  char buffer[24];
  // 24 chars cover the longest long long, 20 chars with its sign.
  auto [fim, ec] = std::to_chars(buffer, buffer + sizeof buffer, valor);
  if (ec == std::errc()) saida.append(buffer, fim);
}

std::string TextoSimples(float valor) {
  std::string s;
  AnexaSimples(s, valor);
  return s;
}

std::string TextoDuplo(double valor) {
  std::string s;
  AnexaDuplo(s, valor);
  return s;
}

std::optional<double> LeCampoNumerico(std::string_view campo) {
  while (!campo.empty() && (campo.front() == ' ' || campo.front() == '\t')) campo.remove_prefix(1);
  while (!campo.empty() && (campo.back() == ' ' || campo.back() == '\t')) campo.remove_suffix(1);
  bool negativo = false;
  // The sign is taken here because from_chars rejects a leading '+'.
  if (!campo.empty() && (campo.front() == '+' || campo.front() == '-')) {
    negativo = campo.front() == '-';
    campo.remove_prefix(1);
  }
  // A second sign is refused: "+-3" and "--5" give nullopt, as does a field of blanks alone.
  if (campo.empty() || campo.front() == '+' || campo.front() == '-') return std::nullopt;
  double valor = 0;
  auto [fim, ec] = std::from_chars(campo.data(), campo.data() + campo.size(), valor);
  // "1.5x" stops short of the end and is refused; "inf" and "nan" parse but fail the finiteness
  // test.
  if (ec != std::errc() || fim != campo.data() + campo.size() || !std::isfinite(valor)) return std::nullopt;
  return negativo ? -valor : valor;
}

double ViaTextoSimples(float valor) { return *LeCampoNumerico(TextoSimples(valor)); }
double ViaTextoDuplo(double valor) { return *LeCampoNumerico(TextoDuplo(valor)); }

std::string TextoDuasCasas(double valor) { return DecimalSemZeros(valor, 2, '.', true); }

int16_t ArredondaInt16(double valor) {
  // NaN has no integer, so it maps to 0 before clamping.
  if (std::isnan(valor)) return 0;
  // Clamping first keeps the cast in range: 40000.7 becomes 32767 and -1e9 becomes -32768, while
  // 2.5 rounds to 2.
  const double limitado = std::fmin(std::fmax(valor, std::numeric_limits<int16_t>::min()),
                                    static_cast<double>(std::numeric_limits<int16_t>::max()));
  return static_cast<int16_t>(ArredondaPar(limitado));
}

}  // namespace quorvant
