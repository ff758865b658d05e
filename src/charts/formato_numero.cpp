#include "charts/formato_numero.h"

#include <charconv>
#include <cmath>

namespace quorvant {

namespace {

// Independent of the C locale: the text is made with a point and an exponent "e",
// which become the decimal comma and "E".
std::string Formata(double valor, int digitos) {
  if (valor == 0) valor = 0;  // no "-0"
  char texto[64];
  const auto fim = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::general, digitos).ptr;
  std::string s(texto, fim);
  for (char& c : s) {
    if (c == '.') c = ',';
    else if (c == 'e') c = 'E';
  }
  return s;
}

}  // namespace

std::string FormataGeral(double valor) { return Formata(valor, 15); }

std::string FormataGeralSimples(float valor) { return Formata(static_cast<double>(valor), 7); }

std::string FormataHoraDoDia(double dias) {
  if (!std::isfinite(dias)) return "0:0:0";
  // Before the day 0 the time of day is still counted forwards from midnight.
  const double a = std::fabs(dias);
  long long segundos = std::llround((a - std::floor(a)) * 86400.0);
  if (segundos >= 86400) segundos = 0;
  return std::to_string(segundos / 3600) + ":" + std::to_string(segundos / 60 % 60) + ":" +
         std::to_string(segundos % 60);
}

}  // namespace quorvant
