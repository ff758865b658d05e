#include <string_view>

#include "cli/argumentos.h"
#include "cli/comandos.h"

namespace quorvant::cli {

namespace {

struct Subcomando {
  std::string_view nome;
  int (*executa)(const Args&, std::ostream&, std::ostream&);
  std::string_view resumo;
};

constexpr Subcomando kSubcomandos[] = {
    {"inclinada", ComandoInclinada, "radiação média mensal sobre a superfície inclinada"},
    {"gerar", ComandoGerar, "gera o ano climático sintético (DadosClima.met)"},
    {"reorientar", ComandoReorientar, "recalcula o ano carregado para outra inclinação e azimute"},
    {"estacoes", ComandoEstacoes, "lista as estações do banco de dados"},
    {"local", ComandoLocal, "dados mensais estimados para um ponto do mapa"},
    {"exportar", ComandoExportar, "exporta as médias horárias e diárias de um ano climático"},
    {"avaliar", ComandoAvaliar, "estatísticas de qualidade de um ano climático"},
    {"converter", ComandoConverter, "grava um ano climático em EPW, SAM CSV ou CSV, na hora legal"},
    {"importar", ComandoImportar, "grava no banco de dados a estação de um ano medido (EPW, SAM, TMY3)"},
    {"verificar", ComandoVerificar, "controle de qualidade de um ano medido (INMET, EPW, SAM, TMY3)"},
    {"anotipico", ComandoAnoTipico, "ano típico a partir de vários anos medidos de uma estação"},
};

void Ajuda(std::ostream& out) {
  out << "Uso: quorvant-cli COMANDO [OPÇÕES]\n\nComandos:\n";
  for (const auto& s : kSubcomandos) out << "  " << s.nome << std::string(12 - s.nome.size(), ' ') << s.resumo << "\n";
  out << "\nUse \"quorvant-cli COMANDO --help\" para as opções de cada comando.\n";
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
    if (args[0] == s.nome) return s.executa(Args(args.begin() + 1, args.end()), out, err);
  }
  err << "Comando desconhecido: " << args[0] << " (use --help)\n";
  return kSaidaUso;
}

}  // namespace quorvant::cli
