// quorvant-cli anotipico: a typical year from several measured years of one station,
// written in the program's format or in EPW, SAM CSV or CSV, with its record.
#include <filesystem>

#include "cli/ano_do_comando.h"
#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "formatos/ano_tipico_arquivos.h"
#include "formatos/exportacao_ano.h"

namespace quorvant::cli {

namespace {

namespace fs = std::filesystem;

// Prints the usage text to `out`; ComandoAnoTipico calls it only after the arguments parse, so a
// malformed line gets an error instead of this text.
void AjudaAnoTipico(std::ostream& out) {
  out << "Uso: quorvant-cli anotipico (--arquivos F1 F2 ... | --pasta PASTA) [--estacao NOME]\n"
         "       [--metodo iso15927|sandia] --saida ARQUIVO [--formato met|epw|sam|csv]\n\n"
         "Monta um ano típico a partir de vários anos medidos de uma estação (arquivos do INMET ou\n"
         "outros anos medidos de um ano cada): cada mês vem inteiro de um dos anos, escolhido pela\n"
         "estatística de Finkelstein-Schafer dos valores diários. Só são candidatos os meses que passam\n"
         "o controle de qualidade (envelope de céu claro, no máximo 10 % das horas preenchidas e 5 %\n"
         "sinalizadas). As junções entre meses de anos diferentes são suavizadas em 6 horas. O relatório\n"
         "(ano escolhido em cada mês, por quê, e o FS de cada candidato) é impresso e gravado ao lado da\n"
         "saída, em ARQUIVO.registro.txt.\n\n"
         "Opções:\n"
         "  --arquivos F1 F2 ...  os anos medidos\n"
         "  --pasta PASTA         todos os arquivos do INMET da pasta\n"
         "  --estacao NOME        só os arquivos cuja estação (nome ou código) contém NOME\n"
         "  --metodo METODO       iso15927 (padrão: ISO 15927-4, temperatura, global e umidade, mais o\n"
         "                        vento) ou sandia (pesos do TMY Sandia/NREL)\n"
         "  --saida ARQUIVO       o ano típico\n"
         "  --formato FORMATO     met (ano climático do programa, padrão), epw, sam ou csv\n"
         "  --inclinacao, --azimute, --albedo  a superfície do ano no formato met (padrão 45, 0, 20)\n"
         "  --help                mostra esta ajuda\n";
}

}  // namespace

// Validates every option and its combinations first (usage errors return kSaidaUso), then resolves
// the input files, builds one PedidoAnoTipico and hands it to GravaAnoTipico; failures listing the
// folder or writing the year return kSaidaFalha.
int ComandoAnoTipico(const Args& argumentos, std::ostream& out, std::ostream& err) {
  Args args;
  // --arquivos is removed before Interpreta because it takes many values, which Interpreta would
  // reject as unknown arguments; every other argument lands in `args`.
  const auto lista = SeparaLista(argumentos, "--arquivos", args);
  // What matters below is whether the option appeared, not how many files followed it.
  const bool temArquivos = lista.has_value();
  std::vector<fs::path> arquivos;
  if (lista) arquivos.assign(lista->begin(), lista->end());
  std::set<std::string> comValor = {"--pasta", "--estacao", "--metodo", "--saida", "--formato"};
  // The surface options of the measured-year opening are accepted here as well, so that
  // OpcoesDeAbertura can read them further down.
  comValor.insert(kOpcoesAnoMedido.begin(), kOpcoesAnoMedido.end());
  auto a = Argumentos::Interpreta(args, comValor);
  if (!a) {
    err << a.erro() << " (use --help)\n";
    return kSaidaUso;
  }
  if (a->Tem("--help")) {
    AjudaAnoTipico(out);
    return kSaidaOk;
  }
  // Exactly one input source is allowed: the equality holds when both are given or when neither
  // is, and either case is a usage error.
  if (temArquivos == a->Tem("--pasta")) {
    err << "Informe --arquivos ou --pasta (um dos dois) (use --help)\n";
    return kSaidaUso;
  }
  const std::string metodoTexto = a->Valor("--metodo").value_or("iso15927");
  if (metodoTexto != "iso15927" && metodoTexto != "sandia") {
    err << "--metodo deve ser iso15927 ou sandia: " << metodoTexto << "\n";
    return kSaidaUso;
  }
  const MetodoAnoTipico metodo = metodoTexto == "sandia" ? MetodoAnoTipico::Sandia : MetodoAnoTipico::Iso15927;
  const std::string formato = a->Valor("--formato").value_or("met");
  const auto formatoAno = FormatoDoNome(formato);
  // FormatoDoNome does not recognize "met", so that default is accepted separately; in that case
  // formatoAno stays empty and is never dereferenced.
  if (formato != "met" && !formatoAno) {
    err << "--formato deve ser met, epw, sam ou csv: " << formato << "\n";
    return kSaidaUso;
  }
  const auto saida = Obrigatorio(*a, "--saida");
  // Catches both a missing --saida, reported with Obrigatorio's message, and one given as an empty
  // string.
  if (!saida || saida->empty()) {
    err << (saida ? "O nome do arquivo de saída não pode ser vazio" : saida.erro()) << " (use --help)\n";
    return kSaidaUso;
  }
  auto abertura = OpcoesDeAbertura(*a);
  if (!abertura) {
    err << abertura.erro() << " (use --help)\n";
    return kSaidaUso;
  }

  // Since the sources are exclusive, the list from --arquivos is empty here, and the folder's
  // INMET files take its place.
  if (auto pasta = a->Valor("--pasta")) {
    auto daPasta = ArquivosInmetDaPasta(*pasta);
    if (!daPasta) {
      err << daPasta.erro() << "\n";
      return kSaidaFalha;
    }
    arquivos = std::move(*daPasta);
  }
  PedidoAnoTipico pedido;
  pedido.arquivos = std::move(arquivos);
  pedido.estacao = a->Valor("--estacao").value_or("");
  pedido.metodo = metodo;
  // For met the request's format is left unset, which is how the program's own climate-year format
  // is chosen.
  if (formato != "met") pedido.formato = formatoAno;
  pedido.saida = fs::path(*saida);
  pedido.superficie = abertura->superficie;
  const auto gravado = GravaAnoTipico(pedido);
  if (!gravado) {
    err << gravado.erro() << "\n";
    return kSaidaFalha;
  }
  // The report is printed first, then the written path and the path of the record file that
  // GravaAnoTipico returned.
  out << gravado->relatorio << "\nArquivo gravado: " << pedido.saida.string() << " ("
      << (formato == "met" ? "ano climático" : NomeDoFormato(*formatoAno)) << "); registro: "
      << gravado->registro.string() << "\n";
  return kSaidaOk;
}

}  // namespace quorvant::cli
