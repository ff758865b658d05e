/*
 * Dispatches a command line to one subcommand from a fixed table by exact match of its first
 * argument, passing that subcommand the remaining arguments and both output streams and returning
 * its exit status unchanged. With no arguments, the command list goes to the error stream and the
 * usage status is returned. With "--help", "-h" or "ajuda" as the first argument, the list goes to
 * standard output instead. An unknown first argument is a usage error. After a subcommand succeeds
 * on a run that carried --help anywhere, a line naming its reference page is appended.
 */
#include <string_view>

#include "cli/argumentos.h"
#include "cli/comandos.h"

namespace quorvant::cli {

namespace {

// One row of the dispatch table: the name matched against the first argument, the function run
// with the arguments after it, the one-line summary shown in the general help, and the page
// printed after a successful --help.
struct Subcomando {
  std::string_view nome;
  int (*executa)(const Args&, std::ostream&, std::ostream&);
  std::string_view resumo;
  std::string_view pagina;  // reference page of the command, in the source tree
};

// The loop in ExecutaCli stops at the first matching name, so table order is also the order of the
// help listing, and a repeated name would never be reached.
constexpr Subcomando kSubcomandos[] = {
    {"inclinada", ComandoInclinada, "radiação média mensal sobre a superfície inclinada", "docs/comandos/gerar.md"},
    {"gerar", ComandoGerar, "gera o ano climático sintético (DadosClima.met)", "docs/comandos/gerar.md"},
    {"reorientar", ComandoReorientar, "recalcula o ano carregado para outra inclinação e azimute", "docs/comandos/gerar.md"},
    {"estacoes", ComandoEstacoes, "lista as estações do banco de dados", "docs/comandos/dados.md"},
    {"local", ComandoLocal, "dados mensais estimados para um ponto do mapa", "docs/comandos/dados.md"},
    {"exportar", ComandoExportar, "exporta as médias horárias e diárias de um ano climático", "docs/comandos/exportar.md"},
    {"avaliar", ComandoAvaliar, "estatísticas de qualidade de um ano climático", "docs/comandos/exportar.md"},
    {"converter", ComandoConverter, "grava um ano climático em EPW, SAM CSV ou CSV, na hora legal", "docs/comandos/exportar.md"},
    {"importar", ComandoImportar, "grava no banco de dados a estação de um ano medido (EPW, SAM, TMY3, INMET)", "docs/comandos/dados.md"},
    {"verificar", ComandoVerificar, "controle de qualidade de um ano medido (INMET, EPW, SAM, TMY3)", "docs/comandos/medidos.md"},
    {"anotipico", ComandoAnoTipico, "ano típico a partir de vários anos medidos de uma estação", "docs/comandos/medidos.md"},
    {"fv", ComandoFv, "energia de um sistema fotovoltaico (P50/P90) e a potência que cobre um consumo", "docs/comandos/fv.md"},
};

void Ajuda(std::ostream& out) {
  out << "Uso: quorvant-cli COMANDO [OPÇÕES]\n\nComandos:\n";
  // Pads each name to a 12-column field so the summaries line up: "estacoes" (8 characters) gets 4
  // spaces and "reorientar" (10) gets 2.
  for (const auto& s : kSubcomandos) out << "  " << s.nome << std::string(12 - s.nome.size(), ' ') << s.resumo << "\n";
  out << "\nUse \"quorvant-cli COMANDO --help\" para as opções de cada comando.\n"
         "Referência completa, no código-fonte do programa: docs/comandos/gerar.md (gerar, inclinada,\n"
         "reorientar), docs/comandos/dados.md (estacoes, local, importar, pasta do programa),\n"
         "docs/comandos/exportar.md (exportar, converter, avaliar), docs/comandos/medidos.md (verificar,\n"
         "anotipico, arquivos do INMET), docs/comandos/fv.md (fv, energia fotovoltaica),\n"
         "docs/comandos/modelos.md e docs/comandos/modelo_difuso.md (os modelos melhores),\n"
         "docs/formatos.md (formatos de arquivo) e docs/janelas.md (as janelas).\n";
}

// Checks every remaining argument, not only option positions, so an option value that is literally
// "--help" also counts.
bool PedeAjuda(const Args& args) {
  for (const auto& a : args)
    if (a == "--help") return true;
  return false;
}

}  // namespace

int ExecutaCli(const Args& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    Ajuda(err);
    return kSaidaUso;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "ajuda") {
    Ajuda(out);
    return kSaidaOk;
  }
  for (const auto& s : kSubcomandos) {
    if (args[0] != s.nome) continue;
    // The subcommand never sees its own name; its parser starts at the first option.
    const Args resto(args.begin() + 1, args.end());
    const int saida = s.executa(resto, out, err);
    // The reference line is added only when the run succeeded, which covers subcommands that print
    // their help and return kSaidaOk.
    if (saida == kSaidaOk && PedeAjuda(resto))
      out << "\nReferência completa: " << s.pagina << " (no código-fonte do programa)\n";
    return saida;
  }
  err << "Comando desconhecido: " << args[0] << " (use --help)\n";
  return kSaidaUso;
}

}  // namespace quorvant::cli
