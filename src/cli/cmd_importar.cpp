// quorvant-cli importar: a station of the database made from a measured year (EPW, SAM
// CSV, TMY3 or the program's plain CSV): its twelve monthly means, stored in one
// transaction.
#include <array>
#include <filesystem>

#include "cli/ano_do_comando.h"
#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "core/calendario.h"
#include "core/pasta_programa.h"
#include "results/estacao_medida.h"
#include "sites/avisos_local.h"
#include "sites/banco_estacoes.h"
#include "sites/contornos_estados.h"

namespace quorvant::cli {

namespace {

void AjudaImportar(std::ostream& out) {
  out << "Uso: quorvant-cli importar (--arquivo ARQUIVO | --arquivos F1 F2 ...) [--nome NOME] [--substituir]\n"
         "       [--home PASTA] [--latitude LAT --longitude LON] [--fora-do-brasil]\n\n"
         "Lê um ano medido (EPW, SAM CSV, TMY3, INMET ou o CSV deste programa, reconhecido pelo conteúdo), calcula\n"
         "as doze médias mensais do registro de uma estação e a grava no banco de dados dados/pvdata2.db:\n"
         "  RAD   radiação global horizontal diária média (kWh/m² dia)\n"
         "  TMAX  média das temperaturas máximas diárias (°C)\n"
         "  TMED  temperatura média (°C)\n"
         "  TMIN  média das temperaturas mínimas diárias (°C)\n"
         "  UREL  umidade relativa média (%, inteira; 0 quando o arquivo não a traz)\n"
         "A posição é a do arquivo (latitude negativa ao sul, longitude positiva a oeste). Escreve o\n"
         "registro gravado como o comando local: o nome, depois doze linhas MÊS,RAD,TMAX,TMED,TMIN,UREL.\n"
         "Um arquivo do INMET, ou vários anos de uma estação (--arquivos), dão as médias sobre os dias\n"
         "medidos por inteiro dos meses que passam o controle de qualidade (o de verificar), e a linha\n"
         "\"Dias usados\" diz quantos dias cada mês usou.\n\n"
         "Opções:\n"
         "  --arquivo ARQUIVO  o ano medido\n"
         "  --arquivos F1 ...  vários anos medidos de uma mesma estação\n"
         "  --nome NOME        nome da estação (padrão: o nome do local no arquivo)\n"
         "  --substituir       troca uma estação de mesmo nome que já esteja no banco de dados\n"
         "                     (sem esta opção, um nome existente é recusado)\n"
         "  --latitude LAT, --longitude LON  posição de um CSV, que não a traz (graus)\n"
         "  --fora-do-brasil   grava também um local fora do território brasileiro (sem esta opção,\n"
         "                     ele é recusado: o banco de dados é de estações do Brasil)\n"
         "  --home PASTA       pasta do programa (padrão: QUORVANT_HOME ou a pasta do executável)\n"
         "  --help             mostra esta ajuda\n";
}

}  // namespace

int ComandoImportar(const Args& argumentos, std::ostream& out, std::ostream& err) {
  Args args;
  const auto lista = SeparaLista(argumentos, "--arquivos", args);
  const bool varios = lista.has_value();
  const std::vector<std::filesystem::path> arquivos = varios ? std::vector<std::filesystem::path>(lista->begin(), lista->end())
                                                             : std::vector<std::filesystem::path>{};
  auto a = Argumentos::Interpreta(args, {"--home", "--arquivo", "--nome", "--latitude", "--longitude"},
                                  {"--help", "--substituir", "--fora-do-brasil"});
  if (!a) {
    err << a.erro() << " (use --help)\n";
    return kSaidaUso;
  }
  if (a->Tem("--help")) {
    AjudaImportar(out);
    return kSaidaOk;
  }
  if (varios && a->Tem("--arquivo")) {
    err << "Informe --arquivo ou --arquivos, não os dois\n";
    return kSaidaUso;
  }
  if (varios && arquivos.empty()) {
    err << "Falta o valor da opção --arquivos\n";
    return kSaidaUso;
  }
  const auto arquivo = varios ? Resultado<std::string>::ok(arquivos[0].string()) : Obrigatorio(*a, "--arquivo");
  if (!arquivo) {
    err << arquivo.erro() << "\n";
    return kSaidaUso;
  }
  const auto opcoes = OpcoesDeAbertura(*a);
  if (!opcoes) {
    err << opcoes.erro() << "\n";
    return kSaidaUso;
  }
  std::optional<std::string> nome = a->Valor("--nome");
  if (nome && nome->find_first_not_of(" \t") == std::string::npos) {
    err << "--nome não pode ser vazio\n";
    return kSaidaUso;
  }

  const PastaPrograma pasta = PastaDoComando(*a);
  const auto ano = LeAnoMedido(std::filesystem::path(*arquivo));
  if (!ano) {
    err << ano.erro() << "\n";
    return kSaidaFalha;
  }
  std::optional<std::array<int, 12>> diasUsados;
  const bool porMeses = varios || ano->formato == FormatoArquivoClima::Inmet;
  std::vector<AnoMedido> anos = {*ano};
  if (porMeses) {
    for (size_t k = 1; k < arquivos.size(); ++k) {
      auto outro = LeAnoMedido(arquivos[k]);
      if (!outro) {
        err << outro.erro() << "\n";
        return kSaidaFalha;
      }
      if (outro->codigo != ano->codigo || outro->nome != ano->nome) {
        err << "Os arquivos são de mais de uma estação: " << ano->nome << " e " << outro->nome << ".\n";
        return kSaidaFalha;
      }
      anos.push_back(std::move(*outro));
    }
    diasUsados.emplace();
  }
  const Resultado<tRad> registro = porMeses ? RegistroDosAnosMedidos(anos, nome, *diasUsados)
                                            : RegistroDoAnoMedido(*ano, nome, opcoes->latitude, opcoes->longitude);
  if (!registro) {
    const bool semPosicao = !ano->latitude && !opcoes->latitude;
    err << registro.erro() << (semPosicao ? " Informe-a com --latitude e --longitude." : "")
        << (ano->nome.empty() && !nome ? " Informe-o com --nome." : "") << "\n";
    return kSaidaFalha;
  }
  // A site outside Brazil is stored only when asked for by name.
  const auto contornos = CarregaContornos(pasta, PastaPrograma::PastaDoExecutavel());
  if (!contornos) {
    err << contornos.erro() << "\n";
    return kSaidaFalha;
  }
  const auto fora = AvisoEstacaoForaDoBrasil(*contornos, *registro);
  if (fora && !a->Tem("--fora-do-brasil")) {
    err << *fora << " Nada foi gravado; use --fora-do-brasil para gravá-la assim mesmo.\n";
    return kSaidaFalha;
  }
  if (Status s = IncluiEstacao(CaminhoBancoEstacoes(pasta), *registro, a->Tem("--substituir")); !s) {
    const bool existe = s.erro().rfind(kMensagemEstacaoExistente, 0) == 0;
    err << s.erro() << (existe ? " Use --substituir para trocá-la, ou --nome para outro nome." : "") << "\n";
    return kSaidaFalha;
  }
  if (fora) err << "Aviso: " << *fora << "\n";
  if (ano->umidade.empty())
    err << "O arquivo não traz a umidade relativa: a umidade da estação ficou 0 (corrija-a na entrada manual).\n";
  EscreveRegistro(out, *registro);
  if (diasUsados) {
    out << "Dias usados:";
    for (int m = 1; m <= 12; ++m) out << (m == 1 ? " " : ", ") << NomeDoMes(m) << " " << (*diasUsados)[static_cast<size_t>(m - 1)];
    out << "\n";
  }
  return kSaidaOk;
}

}  // namespace quorvant::cli
