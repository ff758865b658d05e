// quorvant-cli exportar: the two comma-separated files of the monthly bar-chart window
// (mean hourly irradiation of each month's typical day, mean daily irradiation of each
// month) for a climate-year file, written exactly as the window writes them.
#include <filesystem>

#include "cli/ano_do_comando.h"
#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "core/arquivo_atomico.h"
#include "core/pasta_programa.h"
#include "results/exportacao.h"

namespace quorvant::cli {

namespace {

// Writes the usage text, then appends kAjudaAnoMedido, the help shared with the other commands
// that open a measured year; the option list here covers only this command's own options.
void AjudaExportar(std::ostream& out) {
  out << "Uso: quorvant-cli exportar [--home PASTA] [--arquivo ARQUIVO] --horaria SAIDA_H --diaria SAIDA_D\n"
         "       [--inclinacao GRAUS] [--azimute GRAUS] [--albedo PORCENTO] [--latitude LAT --longitude LON]\n\n"
         "Lê um ano climático e grava os dois arquivos de exportação da janela de gráficos de barras:\n"
         "a irradiação horária média do dia típico de cada mês (horas 4 a 21, W/m²) e a irradiação\n"
         "diária média de cada mês (kWh/m² dia). Texto Latin-1, campos separados por vírgula, linhas CR LF.\n\n"
         "Opções:\n"
         "  --home PASTA       pasta do programa (padrão: QUORVANT_HOME ou a pasta do executável)\n"
         "  --arquivo ARQUIVO  ano climático a ler (padrão: Projeto/DadosClima/DadosClima.met da pasta do programa)\n"
         "  --horaria SAIDA_H  arquivo das médias horárias (substituído se existir)\n"
         "  --diaria SAIDA_D   arquivo das médias diárias (substituído se existir)\n"
         "  --help             mostra esta ajuda\n\n"
      << kAjudaAnoMedido;
}

}  // namespace

int ComandoExportar(const Args& args, std::ostream& out, std::ostream& err) {
  // The options this command accepts with a value: its own four plus those of a measured year
  // (orientation, albedo, position), so that a measured-year file can be exported too.
  std::set<std::string> opcoes = {"--home", "--arquivo", "--horaria", "--diaria"};
  opcoes.insert(kOpcoesAnoMedido.begin(), kOpcoesAnoMedido.end());
  auto a = Argumentos::Interpreta(args, opcoes);
  if (!a) {
    err << a.erro() << " (use --help)\n";
    return kSaidaUso;
  }
  // --help is looked at only after the arguments parse, so an unknown option is reported even when
  // --help is also given.
  if (a->Tem("--help")) {
    AjudaExportar(out);
    return kSaidaOk;
  }
  auto horaria = Obrigatorio(*a, "--horaria");
  auto diaria = Obrigatorio(*a, "--diaria");
  // Both outputs are checked in order, so the first missing option is the one reported; a present
  // but empty value (--horaria "") is refused separately.
  for (const auto* r : {&horaria, &diaria}) {
    if (!*r) {
      err << r->erro() << "\n";
      return kSaidaUso;
    }
    if (r->operator*().empty()) {
      err << "O nome do arquivo de saída não pode ser vazio\n";
      return kSaidaUso;
    }
  }

  // Checked before the year is opened, so two names for one file fail as a usage error without
  // reading anything.
  if (MesmoArquivo(*horaria, *diaria)) {
    err << "--horaria e --diaria apontam para o mesmo arquivo (" << *horaria << "); use dois nomes diferentes\n";
    return kSaidaUso;
  }
  // A bad measured-year option is a usage error (kSaidaUso); a file that then fails to open or
  // export is kSaidaFalha.
  const auto abertura = OpcoesDeAbertura(*a);
  if (!abertura) {
    err << abertura.erro() << "\n";
    return kSaidaUso;
  }

  const PastaPrograma pasta = PastaDoComando(*a);
  // Without --arquivo, the climate year of the program folder is exported.
  const std::filesystem::path arquivo = a->Valor("--arquivo") ? std::filesystem::path(*a->Valor("--arquivo"))
                                                              : pasta.Caminho("Projeto/DadosClima/DadosClima.met");
  const auto aberto = AbreAnoDoComando(arquivo, *a, *abertura);
  if (!aberto) {
    err << aberto.erro() << "\n";
    return kSaidaFalha;
  }
  if (Status s = ExportaResultados(aberto->dados, *horaria, *diaria, arquivo); !s) {
    err << s.erro() << "\n";
    return kSaidaFalha;
  }
  // Reported only after ExportaResultados has written both files.
  out << "Arquivos gravados: " << *horaria << " e " << *diaria << "\n";
  return kSaidaOk;
}

}  // namespace quorvant::cli
