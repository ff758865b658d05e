#include "results/formato_resultados.h"

namespace quorvant {

std::string DuasCasasArquivo(double valor) { return DecimalSemZeros(valor, 2, '.', false); }

std::string DuasCasasUsuario(double valor) { return DecimalSemZeros(valor, 2, ',', true); }

std::string UmaCasaUsuario(double valor) {
  std::string s = TextoFixo(valor, 1);
  if (const auto ponto = s.find('.'); ponto != std::string::npos) s[ponto] = ',';
  return s;
}

}  // namespace quorvant
