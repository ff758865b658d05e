#include "core/texto_decimal.h"

#include <charconv>
#include <cmath>

namespace quorvant {

std::string TextoFixo(double valor, int casas) {
  if (!std::isfinite(valor)) return "0";
  char buffer[400];
  auto [fim, ec] = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed, casas);
  if (ec != std::errc()) return "0";
  std::string s(buffer, fim);
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string DecimalSemZeros(double valor, int casas, char separador, bool zeroInicial) {
  std::string s = TextoFixo(valor, casas);
  if (const auto ponto = s.find('.'); ponto != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (const auto ponto = s.find('.'); ponto != std::string::npos) {
    s[ponto] = separador;
    const bool negativo = s.front() == '-';
    const size_t inicio = negativo ? 1 : 0;
    if (!zeroInicial && ponto == inicio + 1 && s[inicio] == '0') s.erase(inicio, 1);
  }
  return s;
}

}  // namespace quorvant
