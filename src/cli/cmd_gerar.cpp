// quorvant-cli gerar: generates the synthetic climate year of a site, exactly as
// Confirm on the main window does, and writes Projeto/DadosClima/DadosClima.met.
#include <array>
#include <optional>

#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "core/conversao.h"
#include "core/pasta_programa.h"
#include "core/trad.h"
#include "core/veltar_ini.h"
#include "generation/arquivos_geracao.h"
#include "generation/gerador.h"
#include "generation/parametros_geracao.h"

namespace quorvant::cli {

namespace {

void AjudaGerar(std::ostream& out) {
  out << "Uso: quorvant-cli gerar --latitude LAT --longitude LON --radiacao R1,...,R12 --tmax T1,...,T12\n"
         "       --tmed T1,...,T12 --tmin T1,...,T12 [--urel U1,...,U12] [--nome NOME] [--inclinacao 45]\n"
         "       [--azimute 0] [--albedo 20] [--anos 1] [--semente N] [--home PASTA]\n\n"
         "Gera o ano climático sintético horário do local e o grava em Projeto/DadosClima/DadosClima.met\n"
         "da pasta do programa (com os arquivos intermediários em dados/ e um Mult<j>.MAI por superfície\n"
         "extra de VELTAR.ini); escreve o caminho do arquivo gerado.\n\n"
         "Opções:\n"
         "  --latitude LAT      latitude em graus, negativa ao sul do equador (-90 a 90)\n"
         "  --longitude LON     longitude em graus, positiva a oeste de Greenwich (-180 a 180)\n"
         "  --radiacao R1,...   médias mensais da radiação diária no plano horizontal (kWh/m² dia)\n"
         "  --tmax, --tmed, --tmin T1,...  médias mensais das temperaturas máxima, média e mínima (°C)\n"
         "  --urel U1,...       médias mensais da umidade relativa (%), opcional\n"
         "  --nome NOME         nome do local no cabeçalho (padrão Interpolado)\n"
         "  --inclinacao GRAUS  inclinação da superfície, 0 a 90 (padrão 45)\n"
         "  --azimute GRAUS     azimute da superfície, -180 a 180 (padrão 0)\n"
         "  --albedo PORCENTO   albedo do solo, 0 a 100 (padrão 20)\n"
         "  --anos N            número de anos gerados, 1 a 20 (padrão 1)\n"
         "  --semente N         semente do gerador aleatório (padrão: o relógio); a mesma semente\n"
         "                      com os mesmos dados gera arquivos idênticos\n"
         "  --home PASTA        pasta do programa\n"
         "  --help              mostra esta ajuda\n\n"
         "Listas: doze valores de janeiro a dezembro separados por vírgula, ponto decimal.\n"
         "Números isolados aceitam vírgula ou ponto decimal.\n";
}

// A number option (or its default) within [minimo, maximo], and the text it came from.
struct NumeroTexto {
  double valor;
  std::string texto;
};

Resultado<NumeroTexto> NumeroNaFaixa(const Argumentos& a, const std::string& opcao, const char* padrao, double minimo,
                                     double maximo, const std::string& faixa) {
  using R = Resultado<NumeroTexto>;
  std::string texto;
  if (auto v = a.Valor(opcao)) texto = *v;
  else if (padrao) texto = padrao;
  else return R::falha("Falta a opção obrigatória " + opcao);
  auto n = NumeroUnico(texto, opcao);
  if (!n) return R::falha(n.erro());
  if (*n < minimo || *n > maximo) return R::falha(opcao + " deve estar entre " + faixa + ": " + texto);
  return R::ok({*n, texto});
}

Resultado<std::vector<double>> Mensais(const Argumentos& a, const std::string& opcao, bool obrigatoria) {
  auto texto = a.Valor(opcao);
  if (!texto) {
    if (obrigatoria) return Resultado<std::vector<double>>::falha("Falta a opção obrigatória " + opcao);
    return Resultado<std::vector<double>>::ok({});
  }
  return ListaNumeros(*texto, 12, opcao);
}

// The site given directly by its options. Other site sources (a station of the
// database, the map grids, an interpolation) can be added beside this one.
Resultado<tRad> LocalDasOpcoes(const Argumentos& a) {
  using R = Resultado<tRad>;
  auto latitude = NumeroNaFaixa(a, "--latitude", nullptr, -90, 90, "-90 e 90 graus");
  if (!latitude) return R::falha(latitude.erro());
  auto longitude = NumeroNaFaixa(a, "--longitude", nullptr, -180, 180, "-180 e 180 graus");
  if (!longitude) return R::falha(longitude.erro());
  std::array<std::vector<double>, 5> listas;
  const char* nomes[5] = {"--radiacao", "--tmax", "--tmed", "--tmin", "--urel"};
  for (int i = 0; i < 5; ++i) {
    auto l = Mensais(a, nomes[i], i < 4);
    if (!l) return R::falha(l.erro());
    listas[i] = *l;
  }
  tRad local;
  local.nome = a.Valor("--nome").value_or("Interpolado");
  local.latitude = static_cast<int16_t>(ArredondaPar(latitude->valor * 100));
  local.longitude = static_cast<int16_t>(ArredondaPar(longitude->valor * 100));
  for (int m = 1; m <= 12; ++m) {
    const double rad = listas[0][m - 1];
    if (rad < 0) return R::falha("--radiacao não aceita valores negativos (mês " + std::to_string(m) + ")");
    for (int i = 1; i < 4; ++i)
      if (listas[i][m - 1] < -90 || listas[i][m - 1] > 70)
        return R::falha(std::string(nomes[i]) + " deve estar entre -90 e 70 °C (mês " + std::to_string(m) + ")");
    local.Rad(m, static_cast<float>(rad));
    local.TMax(m, static_cast<float>(listas[1][m - 1]));
    local.TMed(m, static_cast<float>(listas[2][m - 1]));
    local.TMin(m, static_cast<float>(listas[3][m - 1]));
    if (!listas[4].empty()) {
      const double u = listas[4][m - 1];
      if (u < 0 || u > 100) return R::falha("--urel deve estar entre 0 e 100 (mês " + std::to_string(m) + ")");
      local.URel(m, static_cast<int16_t>(ArredondaPar(u)));
    }
  }
  return R::ok(local);
}

// Everything of the request that comes from the options, checked before anything runs.
Resultado<PedidoGeracao> PedidoDasOpcoes(const Argumentos& a) {
  using R = Resultado<PedidoGeracao>;
  PedidoGeracao pedido;
  auto local = LocalDasOpcoes(a);
  if (!local) return R::falha(local.erro());
  pedido.local = *local;
  pedido.nome = pedido.local.nome;
  auto inclinacao = NumeroNaFaixa(a, "--inclinacao", "45", 0, 90, "0 e 90 graus");
  if (!inclinacao) return R::falha(inclinacao.erro());
  auto azimute = NumeroNaFaixa(a, "--azimute", "0", -180, 180, "-180 e 180 graus");
  if (!azimute) return R::falha(azimute.erro());
  auto albedo = NumeroNaFaixa(a, "--albedo", "20", 0, 100, "0 e 100 %");
  if (!albedo) return R::falha(albedo.erro());
  pedido.textoInclinacao = inclinacao->texto;
  pedido.textoAzimute = azimute->texto;
  pedido.textoAlbedo = albedo->texto;
  if (auto texto = a.Valor("--anos")) {
    auto anos = InteiroUnico(*texto, "--anos");
    if (!anos) return R::falha(anos.erro());
    if (*anos < kMinAnos || *anos > kMaxAnos) return R::falha("--anos deve estar entre 1 e 20: " + *texto);
    pedido.textoAnos = std::to_string(*anos);
  }
  if (auto texto = a.Valor("--semente")) {
    auto semente = InteiroUnico(*texto, "--semente");
    if (!semente || *semente < 0)
      return R::falha("Valor inválido para --semente (esperado um número inteiro não negativo): " + *texto);
    pedido.semente = static_cast<uint64_t>(*semente);
  }
  return R::ok(std::move(pedido));
}

}  // namespace

int ComandoGerar(const Args& args, std::ostream& out, std::ostream& err) {
  auto a = Argumentos::Interpreta(args, {"--latitude", "--longitude", "--radiacao", "--tmax", "--tmed", "--tmin", "--urel",
                                         "--nome", "--inclinacao", "--azimute", "--albedo", "--anos", "--semente",
                                         "--home"});
  if (!a) {
    err << a.erro() << " (use --help)\n";
    return kSaidaUso;
  }
  if (a->Tem("--help")) {
    AjudaGerar(out);
    return kSaidaOk;
  }
  auto pedido = PedidoDasOpcoes(*a);
  if (!pedido) {
    err << pedido.erro() << "\n";
    return kSaidaUso;
  }
  pedido->pasta = PastaPrograma::Determina(a->Valor("--home"));
  auto extras = LeVeltar(pedido->pasta);
  if (!extras) {
    err << extras.erro() << "\n";
    return kSaidaFalha;
  }
  pedido->extras = *extras;

  const ResultadoGeracao r = ExecutaGeracao(*pedido);
  if (!r.ok()) {
    if (!r.titulo.empty()) err << r.titulo << ": ";
    err << r.mensagem << "\n";
    return kSaidaFalha;
  }
  out << r.arquivo.string() << "\n";
  return kSaidaOk;
}

}  // namespace quorvant::cli
