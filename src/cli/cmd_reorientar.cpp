// quorvant-cli reorientar: re-orients a climate-year file to another tilt and azimuth,
// as the results window's change of parameters does, rewriting DadosClima.met.
#include "cli/ano_do_comando.h"
#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "core/pasta_programa.h"
#include "core/trava_pasta.h"
#include "core/unidades.h"
#include "generation/arquivos_geracao.h"
#include "generation/modelos_geracao.h"
#include "generation/normais_ano.h"
#include "generation/reorienta_ano_climatico.h"

namespace quorvant::cli {

namespace {

void AjudaReorientar(std::ostream& out) {
  out << "Uso: quorvant-cli reorientar --inclinacao GRAUS --azimute GRAUS [--albedo 20] [--arquivo ARQUIVO]\n"
         "       [--home PASTA]\n\n"
         "Carrega um ano climático (padrão: Projeto/DadosClima/DadosClima.met da pasta do programa),\n"
         "recalcula a radiação sobre a superfície com a nova inclinação e o novo azimute (a latitude vem\n"
         "do cabeçalho do arquivo) e regrava Projeto/DadosClima/DadosClima.met; escreve o seu caminho.\n\n"
         "Opções:\n"
         "  --inclinacao GRAUS  inclinação da superfície, 0 a 90\n"
         "  --azimute GRAUS     azimute da superfície, -180 a 180\n"
         "  --albedo PORCENTO   albedo do solo, 0 a 100 (padrão 20)\n"
         "  --arquivo ARQUIVO   ano climático a carregar; também um ano medido em EPW, SAM CSV, TMY3 ou\n"
         "                      o CSV deste programa (reconhecido pelo conteúdo)\n"
         "  --latitude LAT, --longitude LON  posição do local de um CSV, que não a traz (graus)\n"
         "  --home PASTA        pasta do programa\n"
         "  --help              mostra esta ajuda\n\n"
         "Números aceitam vírgula ou ponto decimal.\n";
}

}  // namespace

int ComandoReorientar(const Args& args, std::ostream& out, std::ostream& err) {
  auto a = Argumentos::Interpreta(
      args, {"--inclinacao", "--azimute", "--albedo", "--arquivo", "--home", "--latitude", "--longitude"});
  if (!a) {
    err << a.erro() << " (use --help)\n";
    return kSaidaUso;
  }
  if (a->Tem("--help")) {
    AjudaReorientar(out);
    return kSaidaOk;
  }
  auto inclinacao = NumeroNaFaixa(*a, "--inclinacao", nullptr, 0, 90, "0 e 90 graus");
  auto azimute = NumeroNaFaixa(*a, "--azimute", nullptr, -180, 180, "-180 e 180 graus");
  auto albedo = NumeroNaFaixa(*a, "--albedo", "20", 0, 100, "0 e 100 %");
  for (const auto* n : {&inclinacao, &azimute, &albedo}) {
    if (!*n) {
      err << n->erro() << "\n";
      return kSaidaUso;
    }
  }

  const PastaPrograma pasta = PastaDoComando(*a);
  const std::filesystem::path destino = pasta.Caminho(kArquivoClimaRelativo);
  const std::filesystem::path origem = a->Valor("--arquivo") ? std::filesystem::path(*a->Valor("--arquivo")) : destino;

  auto opcoes = OpcoesDeAbertura(*a);
  if (!opcoes) {
    err << opcoes.erro() << "\n";
    return kSaidaUso;
  }

  // One run at a time rewrites the folder's year: hold the folder from the load on.
  if (auto st = PreparaPastas(pasta); !st) {
    err << st.erro() << "\n";
    return kSaidaFalha;
  }
  auto trava = TravaPasta::Tenta(pasta);
  if (!trava) {
    err << trava.erro() << "\n";
    return kSaidaFalha;
  }
  auto aberto = AbreAnoClimatico(origem, *opcoes);
  if (!aberto) {
    err << aberto.erro() << "\n";
    return kSaidaFalha;
  }
  DadosAnoClimatico& dados = aberto->dados;
  // The record of the year read, taken before the year may be rewritten in place.
  const auto registro = LeRegistroModelos(origem);
  const auto normais = LeNormaisAno(origem);

  double beta = static_cast<float>(inclinacao->valor) * kGrausParaRad;
  const double gama = static_cast<float>(azimute->valor) * kGrausParaRad;
  if (auto st = ReorientaAnoClimatico(dados, beta, gama, albedo->valor / 100.0, aberto->rotulos, destino); !st) {
    err << st.erro() << "\n";
    return kSaidaFalha;
  }
  // The rewritten year keeps the record of the models it was made with.
  if (auto st = registro ? GravaRegistroModelos(destino, *registro) : Status(Falha(registro.erro())); !st) {
    err << st.erro() << "\n";
    return kSaidaFalha;
  }
  if (auto st = GravaNormaisAno(destino, normais.value_or(NormaisDoAno{})); !st) {
    err << st.erro() << "\n";
    return kSaidaFalha;
  }
  out << destino.string() << "\n";
  return kSaidaOk;
}

}  // namespace quorvant::cli
