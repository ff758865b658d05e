// quorvant-cli verificar: the quality control of a measured year, month by month.
#include <filesystem>

#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "formatos/medidos_arquivo.h"
#include "results/controle_qualidade.h"

namespace quorvant::cli {

namespace {

void AjudaVerificar(std::ostream& out) {
  out << "Uso: quorvant-cli verificar --arquivo ARQUIVO\n\n"
         "Controle de qualidade de um ano medido (INMET, EPW, SAM CSV, TMY3 ou o CSV deste programa,\n"
         "reconhecido pelo conteúdo): por mês, as horas presentes, preenchidas e sinalizadas, com\n"
         "exemplos de cada sinal: limites físicos BSRN da global, céu claro, kt acima de 1, valores\n"
         "noturnos, valores travados, faixa, salto e persistência da temperatura, ponto de orvalho\n"
         "acima do bulbo seco; o envelope de céu claro de cada mês e o horário dos dias claros\n"
         "contra o meio-dia solar. Nenhum dado é alterado.\n\n"
         "Opções:\n"
         "  --arquivo ARQUIVO   o ano medido\n"
         "  --help              mostra esta ajuda\n";
}

}  // namespace

int ComandoVerificar(const Args& args, std::ostream& out, std::ostream& err) {
  auto a = Argumentos::Interpreta(args, {"--arquivo"});
  if (!a) {
    err << a.erro() << " (use --help)\n";
    return kSaidaUso;
  }
  if (a->Tem("--help")) {
    AjudaVerificar(out);
    return kSaidaOk;
  }
  const auto arquivo = Obrigatorio(*a, "--arquivo");
  if (!arquivo) {
    err << arquivo.erro() << " (use --help)\n";
    return kSaidaUso;
  }
  const auto q = ControlaQualidadeDoArquivo(std::filesystem::path(*arquivo));
  if (!q) {
    err << q.erro() << "\n";
    return kSaidaFalha;
  }
  out << TextoRelatorioQualidade(q->relatorio, q->ano);
  return kSaidaOk;
}

}  // namespace quorvant::cli
