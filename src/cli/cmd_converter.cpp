// quorvant-cli converter: a climate-year file written as EPW, SAM CSV or a plain CSV, on
// local standard time.
#include <cmath>
#include <filesystem>
#include <vector>

#include "cli/ano_do_comando.h"
#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "core/conversao.h"
#include "core/pasta_programa.h"
#include "formatos/exportacao_ano.h"
#include "generation/leitor_ano_climatico.h"
#include "sites/contornos_estados.h"

namespace quorvant::cli {

namespace {

// Prints the usage text, followed by the shared help for the measured-year opening options.
void AjudaConverter(std::ostream& out) {
  out << "Uso: quorvant-cli converter --formato epw|sam|csv --saida ARQUIVO [--arquivo ARQ] [--ano K]\n"
         "       [--fuso H] [--urel U1,...,U12] [--home PASTA]\n\n"
         "Grava um ano climático num formato que outros programas leem, na hora legal padrão do local:\n"
         "  epw  EnergyPlus Weather (8760 registros de 35 campos; hora 1 = 00:00-01:00)\n"
         "  sam  CSV do System Advisor Model, no leiaute dos arquivos do NSRDB (hora marcada no início)\n"
         "  csv  CSV simples para planilhas e scripts, com todos os anos do arquivo\n"
         "As horas solares do ano são convertidas para a hora legal pela sobreposição dos intervalos,\n"
         "com a equação do tempo de cada dia; os totais diários se mantêm.\n\n"
         "Opções:\n"
         "  --formato F        epw, sam ou csv\n"
         "  --saida ARQUIVO    arquivo a gravar (substituído se existir)\n"
         "  --arquivo ARQ      ano climático a ler (padrão: Projeto/DadosClima/DadosClima.met da pasta do programa);\n"
         "                     também um ano medido (EPW, SAM CSV, TMY3, CSV, INMET), cujo fuso é o padrão da saída\n"
         "  --ano K            ano K de um arquivo de vários anos (padrão: o primeiro; no csv, todos)\n"
         "  --fuso H           fuso horário em horas inteiras, -12 a 14 (padrão: o fuso oficial do estado\n"
         "                     que contém o local; obrigatório para um local fora do Brasil)\n"
         "  --urel U1,...,U12  umidade relativa média de cada mês (%), para a umidade e o ponto de orvalho\n"
         "  --home PASTA       pasta do programa (padrão: QUORVANT_HOME ou a pasta do executável)\n"
         "  --help             mostra esta ajuda\n\n"
      << kAjudaAnoMedido;
}

// The parsed options: the export request, partly filled here, and the year and time zone, each
// left empty when not given so that ComandoConverter chooses the default later.
struct Opcoes {
  PedidoExportacao pedido;
  std::optional<int> ano;
  std::optional<int> fuso;
};

// Reads the options in a fixed order (--formato and --saida are required) and returns the first
// error found, without touching any file.
Resultado<Opcoes> InterpretaOpcoes(const Argumentos& a) {
  using R = Resultado<Opcoes>;
  Opcoes o;
  auto formato = Obrigatorio(a, "--formato");
  if (!formato) return R::falha(formato.erro());
  const auto f = FormatoDoNome(*formato);
  if (!f) return R::falha("--formato deve ser epw, sam ou csv: " + *formato);
  o.pedido.formato = *f;
  auto saida = Obrigatorio(a, "--saida");
  if (!saida) return R::falha(saida.erro());
  if (saida->empty()) return R::falha("O nome do arquivo de saída não pode ser vazio");
  o.pedido.saida = std::filesystem::path(*saida);
  if (auto texto = a.Valor("--ano")) {
    auto ano = InteiroUnico(*texto, "--ano");
    if (!ano) return R::falha(ano.erro());
    // Only the range 1 to 1000 is accepted; whether the file really has that many years is checked
    // once it is read.
    if (*ano < 1 || *ano > 1000) return R::falha("--ano deve ser um número inteiro a partir de 1: " + *texto);
    o.ano = static_cast<int>(*ano);
  }
  if (auto texto = a.Valor("--fuso")) {
    auto fuso = InteiroUnico(*texto, "--fuso");
    if (!fuso) return R::falha(fuso.erro());
    // The range comes from kFusoMinimo and kFusoMaximo, while the message spells out -12 and 14.
    if (*fuso < kFusoMinimo || *fuso > kFusoMaximo)
      return R::falha("--fuso deve ser um número inteiro de horas entre -12 e 14: " + *texto);
    o.fuso = static_cast<int>(*fuso);
  }
  if (auto texto = a.Valor("--urel")) {
    auto valores = ListaNumeros(*texto, 12, "--urel");
    if (!valores) return R::falha(valores.erro());
    UmidadeMensal u{};
    for (size_t m = 0; m < 12; ++m) {
      const double v = (*valores)[m];
      // The negated test also rejects NaN. After rounding with ArredondaPar, a value that passed
      // but falls below 1 is raised to 1: 0.4 passes the test, rounds to 0 and is stored as 1.
      if (!(v > 0 && v <= 100)) return R::falha("--urel: a umidade relativa de cada mês deve estar entre 1 e 100 %");
      u[m] = static_cast<int>(ArredondaPar(v));
      if (u[m] < 1) u[m] = 1;
    }
    o.pedido.umidade = u;
  }
  return R::ok(std::move(o));
}

}  // namespace

// Checks the options first, then reads the year or years in one of three ways, resolves the site's
// time zone, and exports. Usage errors return kSaidaUso, and read, site or write errors return
// kSaidaFalha.
int ComandoConverter(const Args& args, std::ostream& out, std::ostream& err) {
  std::set<std::string> comValor = {"--home", "--arquivo", "--formato", "--saida", "--ano", "--fuso", "--urel"};
  // The measured-year opening options are accepted too, for a --arquivo in another format.
  comValor.insert(kOpcoesAnoMedido.begin(), kOpcoesAnoMedido.end());
  auto a = Argumentos::Interpreta(args, comValor);
  if (!a) {
    err << a.erro() << " (use --help)\n";
    return kSaidaUso;
  }
  if (a->Tem("--help")) {
    AjudaConverter(out);
    return kSaidaOk;
  }
  auto opcoes = InterpretaOpcoes(*a);
  if (!opcoes) {
    err << opcoes.erro() << " (use --help)\n";
    return kSaidaUso;
  }
  auto abertura = OpcoesDeAbertura(*a);
  if (!abertura) {
    err << abertura.erro() << " (use --help)\n";
    return kSaidaUso;
  }

  const PastaPrograma pasta = PastaDoComando(*a);
  // The program folder is resolved even when --arquivo is given, because the state outlines are
  // loaded from it further down.
  const std::filesystem::path arquivo = a->Valor("--arquivo") ? std::filesystem::path(*a->Valor("--arquivo"))
                                                              : pasta.Caminho("Projeto/DadosClima/DadosClima.met");
  std::vector<DadosAnoClimatico> anos;
  int primeiroAno = 1;
  std::optional<int> fuso = opcoes->fuso;
  std::string paisArquivo;
  if (ReconheceFormatoDoArquivo(arquivo) != FormatoArquivoClima::AnoClimatico) {
    // A measured year: one year, on the clock of its file unless --fuso says otherwise.
    primeiroAno = opcoes->ano.value_or(1);
    // The chosen year is passed on to the opening, so a measured file is opened at that year.
    abertura->ano = primeiroAno;
    auto aberto = AbreAnoDoComando(arquivo, *a, *abertura);
    if (!aberto) {
      err << aberto.erro() << "\n";
      return kSaidaFalha;
    }
    const std::optional<double> fusoArquivo = aberto->dados.cabecalho.fusoHoras;
    // The file's own offset is used only when --fuso is absent and the offset is whole: -3.0
    // becomes -3, while 5.5 is ignored and the zone of the state is used instead.
    if (!fuso && fusoArquivo && *fusoArquivo == std::round(*fusoArquivo)) fuso = static_cast<int>(*fusoArquivo);
    paisArquivo = aberto->pais;
    anos.push_back(std::move(aberto->dados));
  } else if (opcoes->pedido.formato == FormatoAno::Csv && !opcoes->ano) {
    auto todos = LeTodosOsAnos(arquivo);
    if (!todos) {
      err << todos.erro() << "\n";
      return kSaidaFalha;
    }
    anos = std::move(*todos);
  } else {
    primeiroAno = opcoes->ano.value_or(1);
    int completos = 0;
    auto lido = LeAnoClimatico(arquivo, primeiroAno, &completos);
    // Tells an out-of-range --ano apart from other read errors: for a file with 3 complete years
    // and --ano 5, the message says it has 3 anos and that --ano must be between 1 and 3.
    if (!lido && completos > 0 && completos < primeiroAno) {
      err << "O arquivo " << arquivo.string() << " tem " << completos << (completos == 1 ? " ano" : " anos")
          << "; --ano deve estar entre 1 e " << completos << "\n";
      return kSaidaFalha;
    }
    if (!lido) {
      err << lido.erro() << "\n";
      return kSaidaFalha;
    }
    anos.push_back(std::move(*lido));
  }
  // Fills the origin fields of the request from the file that was read.
  PreencheOrigem(arquivo, opcoes->pedido);

  // The outlines give the site's state and zone; with --fuso they are optional.
  auto contornos = CarregaContornos(pasta, PastaPrograma::PastaDoExecutavel());
  // Failing to load the outlines is fatal only when no zone is known yet, either from --fuso or
  // from the measured file.
  if (!contornos && !fuso) {
    err << contornos.erro() << "\n";
    return kSaidaFalha;
  }
  // The site is taken from the first year's header; for CSV with several years, all are written
  // with that one site.
  const auto local = LocalDoAno(anos.front().cabecalho, contornos ? &*contornos : nullptr, fuso, paisArquivo);
  if (!local) {
    // Only the error for a site outside the states gets the hint to pass --fuso.
    const bool fora = local.erro().find(kForaDosEstados) != std::string::npos;
    err << local.erro() << (fora ? " Informe-o com --fuso H." : "") << "\n";
    return kSaidaFalha;
  }
  if (Status s = ExportaAnoClimatico(anos, primeiroAno, *local, opcoes->pedido); !s) {
    err << s.erro() << "\n";
    return kSaidaFalha;
  }
  // For a single year, or any format other than CSV, the line names the year; for CSV it gives the
  // year count. A positive or zero offset gets an explicit sign, so 0 prints "UTC+0" and -3 prints
  // "UTC-3".
  out << "Arquivo gravado: " << opcoes->pedido.saida.string() << " (" << NomeDoFormato(opcoes->pedido.formato) << ", "
      << (anos.size() == 1 || opcoes->pedido.formato != FormatoAno::Csv
              ? "ano " + std::to_string(primeiroAno)
              : std::to_string(anos.size()) + " anos")
      << ", UTC" << (local->fuso < 0 ? "" : "+") << local->fuso
      << (local->sigla.empty() ? std::string() : ", " + local->sigla) << ")\n";
  return kSaidaOk;
}

}  // namespace quorvant::cli
