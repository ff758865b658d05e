// quorvant-cli inclinada: the twelve monthly means of the daily radiation on a tilted
// surface, computed exactly as the main window's tilted-radiation chart.
#include <array>
#include <charconv>
#include <optional>

#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "sites/entrada_manual.h"
#include "solar/inclinada_mensal.h"

namespace quorvant::cli {

namespace {

void AjudaInclinada(std::ostream& out) {
  out << "Uso: quorvant-cli inclinada --latitude LAT --radiacao R1,...,R12 [--inclinacao 45] [--azimute 0]"
         " [--albedo 20]\n\n"
         "Calcula a radiação média diária de cada mês sobre a superfície inclinada (kWh/m² dia)\n"
         "e escreve doze linhas MÊS,VALOR (valor com 4 casas decimais e ponto decimal).\n\n"
         "Opções:\n"
         "  --latitude LAT      latitude do local em graus, negativa ao sul do equador (-90 a 90)\n"
         "  --radiacao R1,...   as doze médias mensais da radiação diária no plano horizontal\n"
         "                      (kWh/m² dia, janeiro a dezembro), separadas por vírgula, ponto decimal\n"
         "  --inclinacao GRAUS  inclinação da superfície em graus, 0 a 90 (padrão 45); a superfície\n"
         "                      fica voltada para o equador quando o azimute é 0 (na latitude 0 é\n"
         "                      tratada como horizontal)\n"
         "  --azimute GRAUS     azimute da superfície em graus, -180 a 180 (padrão 0)\n"
         "  --albedo PORCENTO   albedo do solo em porcentagem, 0 a 100 (padrão 20)\n"
         "  --help              mostra esta ajuda\n\n"
         "Números isolados aceitam vírgula ou ponto decimal.\n";
}

}  // namespace

int ComandoInclinada(const Args& args, std::ostream& out, std::ostream& err) {
  auto a = Argumentos::Interpreta(args, {"--latitude", "--radiacao", "--inclinacao", "--azimute", "--albedo"});
  if (!a) {
    err << a.erro() << " (use --help)\n";
    return kSaidaUso;
  }
  if (a->Tem("--help")) {
    AjudaInclinada(out);
    return kSaidaOk;
  }
  auto latitude = NumeroNaFaixa(*a, "--latitude", nullptr, -90, 90, "-90 e 90 graus");
  if (!latitude) {
    err << latitude.erro() << "\n";
    return kSaidaUso;
  }
  auto textoRad = Obrigatorio(*a, "--radiacao");
  if (!textoRad) {
    err << textoRad.erro() << "\n";
    return kSaidaUso;
  }
  auto radiacao = ListaNumeros(*textoRad, 12, "--radiacao");
  if (!radiacao) {
    err << radiacao.erro() << "\n";
    return kSaidaUso;
  }
  std::array<float, 12> horizontal{};
  for (size_t i = 0; i < 12; ++i) {
    // The radiation rule of a site's monthly values (that of the manual entry).
    if (auto erro = ValidaValorMensal(CampoManual::Rad, static_cast<int>(i + 1), (*radiacao)[i])) {
      err << "--radiacao: " << erro->mensagem << " " << erro->detalhe << "\n";
      return kSaidaUso;
    }
    horizontal[i] = static_cast<float>((*radiacao)[i]);
  }
  auto inclinacao = NumeroNaFaixa(*a, "--inclinacao", "45", 0, 90, "0 e 90 graus");
  auto azimute = NumeroNaFaixa(*a, "--azimute", "0", -180, 180, "-180 e 180 graus");
  auto albedo = NumeroNaFaixa(*a, "--albedo", "20", 0, 100, "0 e 100 por cento");
  for (const auto* r : {&inclinacao, &azimute, &albedo}) {
    if (!*r) {
      err << r->erro() << "\n";
      return kSaidaUso;
    }
  }

  const auto valores =
      CalculaValoresRadIncl(horizontal, inclinacao->valor, azimute->valor, albedo->valor / 100,
                            static_cast<float>(latitude->valor));
  for (int mes = 1; mes <= 12; ++mes) {
    // to_chars ignores the locale, so the decimal separator is always ".".
    char texto[64];
    auto fim = std::to_chars(texto, texto + sizeof texto, static_cast<double>(valores[mes - 1]),
                             std::chars_format::fixed, 4);
    out << mes << ',' << std::string_view(texto, static_cast<size_t>(fim.ptr - texto)) << '\n';
  }
  return kSaidaOk;
}

}  // namespace quorvant::cli
