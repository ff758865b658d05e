#include "results/leitura_valor.h"

#include <string>

#include "core/calendario.h"
#include "core/conversao.h"
#include "generation/parametros_geracao.h"
#include "results/formato_resultados.h"

namespace quorvant {

namespace {

// The name cleaned for a file name, without blanks or dots at its ends (which some
// systems drop); "DadosClima" when nothing is left.
std::string NomeSeguroArquivo(std::string_view nome) {
  const std::string seguro = TrocaProibidosEmNomeDeArquivo(nome);
  const auto inicio = seguro.find_first_not_of(" .");
  if (inicio == std::string::npos) return "DadosClima";
  return seguro.substr(inicio, seguro.find_last_not_of(" .") - inicio + 1);
}

std::string DoisDigitos(int n) {
  std::string t = std::to_string(n);
  return t.size() < 2 ? std::string(2 - t.size(), '0') + t : t;
}

}  // namespace

std::string TextoValorLido(double valor, bool temperatura) {
  if (temperatura) return "Temperatura  = " + UmaCasaUsuario(valor) + " °C";
  return "Radiação  = " + UmaCasaUsuario(valor) + " Wh/m²";
}

std::string TextoDiaHora(int hora) {
  // Hour 0 of the chart is 1 January 0 h of a 365-day year.
  int dia = hora / 24;
  int horaDoDia = hora % 24;
  if (horaDoDia < 0) {
    horaDoDia += 24;
    --dia;
  }
  const auto [mes, diaDoMes] = MesEDiaDoAno((dia % kDiasPorAno + kDiasPorAno) % kDiasPorAno);
  return DoisDigitos(diaDoMes) + "/" + DoisDigitos(mes) + " " + std::to_string(horaDoDia) + "h";
}

std::string NomeCopiaProposto(std::string_view localidade, int dia, int mes, int ano) {
  return NomeSeguroArquivo(localidade) + " " + std::to_string(dia) + "-" + std::to_string(mes) + "-" +
         std::to_string(ano) + ".met";
}

}  // namespace quorvant
