#include "results/formato_resultados.h"

#include <charconv>
#include <cmath>

namespace quorvant {

namespace {

// Fixed notation with `casas` decimals, period as separator; "-0.0" style results lose
// their sign.
std::string Fixo(double valor, int casas) {
  if (!std::isfinite(valor)) return "0";
  char buffer[400];
  auto [fim, ec] = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed, casas);
  if (ec != std::errc()) return "0";
  std::string s(buffer, fim);
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

}  // namespace

std::string DecimalSemZeros(double valor, int casas, char separador, bool zeroInicial) {
  std::string s = Fixo(valor, casas);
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

std::string DuasCasasArquivo(double valor) { return DecimalSemZeros(valor, 2, '.', false); }

std::string DuasCasasUsuario(double valor) { return DecimalSemZeros(valor, 2, ',', true); }

std::string UmaCasaUsuario(double valor) {
  std::string s = Fixo(valor, 1);
  if (const auto ponto = s.find('.'); ponto != std::string::npos) s[ponto] = ',';
  return s;
}

}  // namespace quorvant
