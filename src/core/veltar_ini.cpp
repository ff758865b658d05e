#include "core/veltar_ini.h"

#include <charconv>
#include <limits>

#include "core/leitura_limitada.h"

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
  if (n > static_cast<size_t>(kMaxSuperficiesExtras))
    return R::falha("O arquivo VELTAR.ini lista " + std::to_string(n) + " superfícies extras; o máximo é " +
                    std::to_string(kMaxSuperficiesExtras) + ".");
  SuperficiesExtras s;
  for (size_t k = 0; k < n; ++k) {
    const int16_t inclinacao = numeros[1 + 2 * k], azimute = numeros[2 + 2 * k];
    if (inclinacao < 0 || inclinacao > 90 || azimute < -180 || azimute > 180)
      return R::falha("O arquivo VELTAR.ini dá à superfície extra " + std::to_string(k + 1) + " a inclinação " +
                      std::to_string(inclinacao) + " e o azimute " + std::to_string(azimute) +
                      "; a inclinação vai de 0 a 90 graus e o azimute de -180 a 180 graus.");
    s.inclinacao.push_back(inclinacao);
    s.azimute.push_back(azimute);
  }
  return R::ok(std::move(s));
}

Resultado<SuperficiesExtras> LeVeltar(const PastaPrograma& pasta) {
  // The count, then up to kMaxSuperficiesExtras pairs: a few kilobytes at most.
  const ConteudoArquivo c = LeArquivoLimitado(pasta.Caminho("VELTAR.ini"), 64 * 1024, "o arquivo VELTAR.ini");
  if (c.falha == FalhaLeituraArquivo::Ausente || c.falha == FalhaLeituraArquivo::ErroLeitura)
    return Resultado<SuperficiesExtras>::falha(kMensagemVeltarAusente);
  if (!c) return Resultado<SuperficiesExtras>::falha(std::string(kMensagemVeltarAusente) + ": " + c.mensagem);
  return InterpretaVeltar(c.texto);
}

}  // namespace quorvant
