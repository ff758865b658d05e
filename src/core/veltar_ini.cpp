#include "core/veltar_ini.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>

namespace quorvant {

namespace {

bool EhBranco(char c) { return c == ' ' || c == '\t'; }

// Whole numbers separated by commas or line ends; blanks around them ignored.
bool Tokens(std::string_view texto, std::vector<int16_t>& saida) {
  size_t i = 0;
  while (i < texto.size()) {
    size_t fim = texto.find_first_of(",\r\n", i);
    if (fim == std::string_view::npos) fim = texto.size();
    std::string_view campo = texto.substr(i, fim - i);
    while (!campo.empty() && EhBranco(campo.front())) campo.remove_prefix(1);
    while (!campo.empty() && EhBranco(campo.back())) campo.remove_suffix(1);
    if (!campo.empty()) {
      if (campo.front() == '+') campo.remove_prefix(1);
      int valor = 0;
      auto [p, ec] = std::from_chars(campo.data(), campo.data() + campo.size(), valor);
      if (ec != std::errc() || p != campo.data() + campo.size()) return false;
      if (valor < std::numeric_limits<int16_t>::min() || valor > std::numeric_limits<int16_t>::max())
        return false;
      saida.push_back(static_cast<int16_t>(valor));
    }
    i = fim + 1;
  }
  return true;
}

}  // namespace

Resultado<SuperficiesExtras> InterpretaVeltar(std::string_view texto) {
  using R = Resultado<SuperficiesExtras>;
  std::vector<int16_t> numeros;
  if (!Tokens(texto, numeros) || numeros.empty() || numeros[0] < 0) return R::falha(kMensagemVeltarAusente);
  const size_t n = static_cast<size_t>(numeros[0]);
  if (numeros.size() < 1 + 2 * n) return R::falha(kMensagemVeltarAusente);
  SuperficiesExtras s;
  for (size_t k = 0; k < n; ++k) {
    s.inclinacao.push_back(numeros[1 + 2 * k]);
    s.azimute.push_back(numeros[2 + 2 * k]);
  }
  return R::ok(std::move(s));
}

Resultado<SuperficiesExtras> LeVeltar(const PastaPrograma& pasta) {
  std::ifstream in(pasta.Caminho("VELTAR.ini"), std::ios::binary);
  if (!in) return Resultado<SuperficiesExtras>::falha(kMensagemVeltarAusente);
  std::ostringstream conteudo;
  conteudo << in.rdbuf();
  if (in.bad()) return Resultado<SuperficiesExtras>::falha(kMensagemVeltarAusente);
  return InterpretaVeltar(conteudo.str());
}

}  // namespace quorvant
