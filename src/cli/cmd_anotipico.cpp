// quorvant-cli anotipico: a typical year from several measured years of one station,
// written in the program's format or in EPW, SAM CSV or CSV, with its record.
#include <algorithm>
#include <filesystem>

#include "cli/ano_do_comando.h"
#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "core/arquivo_atomico.h"
#include "formatos/abre_ano.h"
#include "formatos/ano_tipico.h"
#include "formatos/exportacao_ano.h"
#include "formatos/local_formato.h"
#include "generation/reorienta_ano_climatico.h"
#include "sites/busca_estacoes.h"

namespace quorvant::cli {

namespace {

namespace fs = std::filesystem;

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

int ComandoAnoTipico(const Args& argumentos, std::ostream& out, std::ostream& err) {
  Args args;
  const auto lista = SeparaLista(argumentos, "--arquivos", args);
  const bool temArquivos = lista.has_value();
  std::vector<fs::path> arquivos;
  if (lista) arquivos.assign(lista->begin(), lista->end());
  std::set<std::string> comValor = {"--pasta", "--estacao", "--metodo", "--saida", "--formato"};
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
  if (formato != "met" && !formatoAno) {
    err << "--formato deve ser met, epw, sam ou csv: " << formato << "\n";
    return kSaidaUso;
  }
  const auto saida = Obrigatorio(*a, "--saida");
  if (!saida || saida->empty()) {
    err << (saida ? "O nome do arquivo de saída não pode ser vazio" : saida.erro()) << " (use --help)\n";
    return kSaidaUso;
  }
  auto abertura = OpcoesDeAbertura(*a);
  if (!abertura) {
    err << abertura.erro() << " (use --help)\n";
    return kSaidaUso;
  }

  if (auto pasta = a->Valor("--pasta")) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(*pasta, ec))
      if (e.is_regular_file() && ReconheceFormatoDoArquivo(e.path()) == FormatoArquivoClima::Inmet)
        arquivos.push_back(e.path());
    if (ec) {
      err << "Não foi possível ler a pasta " << *pasta << "\n";
      return kSaidaFalha;
    }
    std::sort(arquivos.begin(), arquivos.end());
  }
  // The station is matched as the station search matches a name (accents and case aside).
  const std::string filtro = ChaveBusca(a->Valor("--estacao").value_or(""));
  std::vector<AnoMedido> anos;
  std::string estacao;
  for (const auto& arquivo : arquivos) {
    auto ano = LeAnoMedido(arquivo);
    if (!ano) {
      err << ano.erro() << "\n";
      return kSaidaFalha;
    }
    const std::string chave = ano->codigo.empty() ? ano->nome : ano->codigo;
    if (!filtro.empty() && ChaveBusca(ano->nome).find(filtro) == std::string::npos &&
        ChaveBusca(ano->codigo).find(filtro) == std::string::npos)
      continue;
    if (estacao.empty()) estacao = chave;
    if (chave != estacao) {
      err << "Os arquivos são de mais de uma estação (" << estacao << " e " << chave << "): escolha uma com --estacao.\n";
      return kSaidaFalha;
    }
    if (ano->anoCivil == 0) ano->anoCivil = static_cast<int>(anos.size()) + 1;
    anos.push_back(std::move(*ano));
  }
  auto tipico = MontaAnoTipico(anos, metodo);
  if (!tipico) {
    err << tipico.erro() << "\n";
    return kSaidaFalha;
  }
  const std::string relatorio = TextoAnoTipico(*tipico);
  tipico->ano.nome += " - ano típico";
  auto aberto = AnoDoMedido(tipico->ano, *abertura);
  if (!aberto) {
    err << aberto.erro() << "\n";
    return kSaidaFalha;
  }
  const fs::path destino(*saida);
  Status gravado = Sucesso();
  if (formato == "met") {
    double beta = abertura->superficie.inclinacao;
    gravado = ReorientaAnoClimatico(aberto->dados, beta, abertura->superficie.azimute, abertura->superficie.albedo,
                                    destino);
  } else {
    const auto local = LocalDoAno(aberto->dados.cabecalho, nullptr, static_cast<int>(*tipico->ano.fuso));
    if (!local) {
      err << local.erro() << "\n";
      return kSaidaFalha;
    }
    PedidoExportacao pedido;
    pedido.formato = *formatoAno;
    pedido.saida = destino;
    pedido.arquivoMedido = "ano típico de " + std::to_string(anos.size()) + " anos medidos";
    gravado = ExportaAnoClimatico(std::span<const DadosAnoClimatico>(&aberto->dados, 1), 1, *local, pedido);
  }
  if (!gravado) {
    err << gravado.erro() << "\n";
    return kSaidaFalha;
  }
  const fs::path registro = destino.string() + ".registro.txt";
  if (Status s = EscreveArquivoAtomico(registro, relatorio); !s) {
    err << s.erro() << "\n";
    return kSaidaFalha;
  }
  out << relatorio << "\nArquivo gravado: " << destino.string() << " (" << (formato == "met" ? "ano climático" : NomeDoFormato(*formatoAno))
      << "); registro: " << registro.string() << "\n";
  return kSaidaOk;
}

}  // namespace quorvant::cli
