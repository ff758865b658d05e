// quorvant-cli gerar: generates the synthetic climate year of a site, exactly as
// Confirm on the main window does, and writes Projeto/DadosClima/DadosClima.met.
#include <array>
#include <optional>

#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "core/conversao.h"
#include "core/instalacao.h"
#include "core/pasta_programa.h"
#include "core/trad.h"
#include "core/veltar_ini.h"
#include "generation/arquivos_geracao.h"
#include "generation/gerador.h"
#include "generation/parametros_geracao.h"
#include "sites/dados_locais.h"
#include "sites/entrada_manual.h"
#include "sites/matrizes.h"
#include "sites/selecao_mapa.h"

namespace quorvant::cli {

namespace {

// Writes the usage text; the three forms of LOCAL described here are told apart by
// OrigemDasOpcoes.
void AjudaGerar(std::ostream& out) {
  out << "Uso: quorvant-cli gerar LOCAL [--inclinacao 45] [--azimute 0] [--albedo 20] [--anos 1]\n"
         "       [--semente N] [--modelo-diario padrao|ceu-claro|clima] [--modelo-horario padrao|autorregressivo]\n"
         "       [--modelo-temperatura padrao|persistente|clima] [--modelo-difuso padrao|brl|brl-sol-baixo]\n"
         "       [--variabilidade-interanual] [--correcao-altitude] [--modelos projeto|recomendados]\n"
         "       [--home PASTA]\n\n"
         "LOCAL é uma destas três formas:\n"
         "  --latitude LAT --longitude LON --radiacao R1,...,R12 --tmax T1,...,T12 --tmed T1,...,T12\n"
         "      --tmin T1,...,T12 [--urel U1,...,U12] [--altitude M] [--nome NOME]  (valores mensais digitados)\n"
         "  --estacao NOME                          (uma estação do banco de dados, pelo nome)\n"
         "  --fonte mapas|interpolacao --latitude LAT --longitude LON\n"
         "      [--altitude M]\n"
         "      (o que um clique no mapa de um estado daria nesse ponto: a estação a menos de\n"
         "       0,10 grau, se houver; senão os mapas ou a interpolação das estações)\n\n"
         "Gera o ano climático sintético horário do local e o grava em Projeto/DadosClima/DadosClima.met\n"
         "da pasta do programa (com os arquivos intermediários em dados/ e um Mult<j>.MAI por superfície\n"
         "extra de VELTAR.ini); escreve o caminho do arquivo gerado.\n\n"
         "Opções:\n"
         "  --latitude LAT      latitude em graus, negativa ao sul do equador (-90 a 90)\n"
         "  --longitude LON     longitude em graus, positiva a oeste de Greenwich (-180 a 180)\n"
         "  --radiacao R1,...   médias mensais da radiação diária no plano horizontal (kWh/m² dia)\n"
         "  --tmax, --tmed, --tmin T1,...  médias mensais das temperaturas máxima, média e mínima (°C)\n"
         "  --urel U1,...       médias mensais da umidade relativa (%), opcional\n"
         "  --altitude M        altitude do local em metros, opcional (usada pelos modelos diários\n"
         "                      ceu-claro e clima; com --fonte, a altitude do ponto, que a correção\n"
         "                      de altitude usa)\n"
         "  --nome NOME         nome do local no cabeçalho (padrão Interpolado)\n"
         "  --estacao NOME      estação do banco de dados (o cabeçalho leva o nome dela)\n"
         "  --fonte FONTE       mapas ou interpolacao, com --latitude e --longitude\n"
         "  --inclinacao GRAUS  inclinação da superfície, 0 a 90 (padrão 45)\n"
         "  --azimute GRAUS     azimute da superfície, -180 a 180 (padrão 0)\n"
         "  --albedo PORCENTO   albedo do solo, 0 a 100 (padrão 20)\n"
         "  --anos N            número de anos gerados, 1 a 20 (padrão 1)\n"
         "  --semente N         semente do gerador aleatório (padrão: o relógio); a mesma semente\n"
         "                      com os mesmos dados gera arquivos idênticos\n"
         "  --modelo-diario M   padrao (a cadeia de Markov com as faixas das matrizes, padrão),\n"
         "                      ceu-claro (a mesma cadeia sob o teto de céu claro do local, que também\n"
         "                      limita cada hora: Ineichen-Perez, turbidez pela altitude e pela umidade)\n"
         "                      ou clima (limites diários pela umidade e pelo vapor d'água do mês, realce\n"
         "                      por nuvens conforme a claridade do dia, nenhuma hora de sol sem radiação)\n"
         "  --modelo-horario M  padrao (o perfil do dia com perturbações independentes, padrão) ou\n"
         "                      autorregressivo (resíduos horários que persistem de uma hora a outra)\n"
         "  --modelo-temperatura M  padrao (padrão), persistente (médias diárias que persistem de um\n"
         "                      dia a outro, com a média e a amplitude diária de cada mês mantidas) ou\n"
         "                      clima (o persistente com a persistência, a variação diária e a hora da\n"
         "                      máxima do clima do local)\n"
         "  --modelo-difuso M   padrao (a fração difusa pelo índice de claridade horário, padrão) ou\n"
         "                      brl (modelo logístico BRL: claridade horária e diária, altura do sol,\n"
         "                      hora solar e persistência, com variabilidade sorteada) ou brl-sol-baixo\n"
         "                      (o mesmo com menos difusa abaixo de 15° de altura do sol, pelo SONDA)\n"
         "  --variabilidade-interanual  anos que variam entre si como os anos medidos (anomalias\n"
         "                      mensais da claridade e da temperatura, em parte comuns aos meses do\n"
         "                      ano); a média dos anos mantém as médias mensais de entrada\n"
         "  --correcao-altitude as temperaturas de um local entre estações levadas à altitude do local\n"
         "                      (-6,5 °C/km contra a altitude das estações de onde vieram)\n"
         "  --modelos CONJUNTO  projeto (a cadeia do projeto, padrão) ou recomendados (todos os\n"
         "                      modelos melhores: diário clima, autorregressivo, temperatura clima,\n"
         "                      difuso brl-sol-baixo, variabilidade interanual e correção de altitude); as\n"
         "                      opções de cada modelo, quando dadas,\n"
         "                      prevalecem\n"
         "                      Com uma opção de modelo ou uma semente fixa, a escolha fica registrada\n"
         "                      em DadosClima.modelos, ao lado do ano\n"
         "  --home PASTA        pasta do programa\n"
         "  --help              mostra esta ajuda\n\n"
         "Listas: doze valores de janeiro a dezembro separados por vírgula, ponto decimal.\n"
         "Números isolados aceitam vírgula ou ponto decimal.\n";
}

// Turns the field named by a ValidaValoresMensais error into its option name; the default branch
// covers TMin and any other field.
std::string OpcaoDoCampo(CampoManual campo) {
  switch (campo) {
    case CampoManual::Rad: return "--radiacao";
    case CampoManual::URel: return "--urel";
    case CampoManual::TMax: return "--tmax";
    case CampoManual::TMed: return "--tmed";
    default: return "--tmin";
  }
}

// An absent optional list gives an empty vector, which LocalDasOpcoes reads as "not given"; a
// present list must hold exactly twelve numbers.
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
  // No default text: both coordinates are required for typed values.
  auto latitude = NumeroNaFaixa(a, "--latitude", nullptr, -90, 90, "-90 e 90 graus");
  if (!latitude) return R::falha(latitude.erro());
  auto longitude = NumeroNaFaixa(a, "--longitude", nullptr, -180, 180, "-180 e 180 graus");
  if (!longitude) return R::falha(longitude.erro());
  std::array<std::vector<double>, 5> listas;
  // The order of nomes fixes the index in listas; the first four are required (i < 4), humidity is
  // optional.
  const char* nomes[5] = {"--radiacao", "--tmax", "--tmed", "--tmin", "--urel"};
  for (int i = 0; i < 5; ++i) {
    auto l = Mensais(a, nomes[i], i < 4);
    if (!l) return R::falha(l.erro());
    listas[i] = *l;
  }
  tRad local;
  local.nome = a.Valor("--nome").value_or("Interpolado");
  // Altitude is set only when given; otherwise the record keeps its default in normais.
  if (a.Tem("--altitude")) {
    auto altitude = NumeroNaFaixa(a, "--altitude", nullptr, -500, 9000, "-500 e 9000 m");
    if (!altitude) return R::falha(altitude.erro());
    local.normais.altitudeM = altitude->valor;
  }
  // Coordinates are kept in hundredths of a degree as int16_t, e.g. -23.55 becomes -2355 after
  // ArredondaPar.
  local.latitude = static_cast<int16_t>(ArredondaPar(latitude->valor * 100));
  local.longitude = static_cast<int16_t>(ArredondaPar(longitude->valor * 100));
  // The one rule of a site's monthly values (that of the manual entry).
  ValoresMensais valores;
  for (size_t i = 0; i < 12; ++i) {
    valores.rad[i] = listas[0][i];
    valores.tmax[i] = listas[1][i];
    valores.tmed[i] = listas[2][i];
    valores.tmin[i] = listas[3][i];
    // A missing humidity is validated as 0, but URel below is left unset for it.
    valores.urel[i] = listas[4].empty() ? 0 : listas[4][i];
  }
  // The error names the option that holds the bad value, through OpcaoDoCampo.
  if (auto erro = ValidaValoresMensais(valores)) return R::falha(OpcaoDoCampo(erro->campo) + ": " + erro->mensagem + " " + erro->detalhe);
  // The tRad setters take months 1 to 12, hence the index m - 1.
  for (int m = 1; m <= 12; ++m) {
    const auto i = static_cast<size_t>(m - 1);
    local.Rad(m, static_cast<float>(valores.rad[i]));
    local.TMax(m, static_cast<float>(valores.tmax[i]));
    local.TMed(m, static_cast<float>(valores.tmed[i]));
    local.TMin(m, static_cast<float>(valores.tmin[i]));
    if (!listas[4].empty()) local.URel(m, static_cast<int16_t>(ArredondaPar(valores.urel[i])));
  }
  return R::ok(local);
}

// Which of the three site sources the options name.
enum class OrigemLocal { Valores, Estacao, Mapa };

// At most one source may be named: --altitude counts as a typed value only without --fonte, so
// "--fonte mapas --altitude 800" is a map pick while "--altitude 800" alone is typed values (and
// then fails for the missing --radiacao). With no source named the result is Valores, whose
// required options report what is missing.
Resultado<OrigemLocal> OrigemDasOpcoes(const Argumentos& a) {
  using R = Resultado<OrigemLocal>;
  const bool estacao = a.Tem("--estacao");
  const bool fonte = a.Tem("--fonte");
  // The altitude goes with the typed values or with a point of the maps.
  const bool valores = a.Tem("--radiacao") || a.Tem("--tmax") || a.Tem("--tmed") || a.Tem("--tmin") ||
                       a.Tem("--urel") || a.Tem("--nome") || (a.Tem("--altitude") && !fonte);
  if (static_cast<int>(valores) + static_cast<int>(estacao) + static_cast<int>(fonte) > 1)
    return R::falha("Use só uma origem dos dados do local: os valores mensais, --estacao ou --fonte");
  // A station carries its own position, so coordinates beside --estacao are refused.
  if (estacao && (a.Tem("--latitude") || a.Tem("--longitude")))
    return R::falha("--estacao não aceita --latitude nem --longitude (a posição é a da estação)");
  if (estacao) return R::ok(OrigemLocal::Estacao);
  if (fonte) return R::ok(OrigemLocal::Mapa);
  return R::ok(OrigemLocal::Valores);
}

// The site from the program folder's data: a station by name, or a pick at a point.
// Errors of the arguments go to `erroUso`; missing or broken data files to the result.
Resultado<tRad> LocalDosDados(const Argumentos& a, OrigemLocal origem, const PastaPrograma& pasta, bool& erroUso) {
  using R = Resultado<tRad>;
  // erroUso is true while arguments are parsed, false while data files load, and true again around
  // the later argument checks and a station not found.
  erroUso = true;
  // For a station the source stays Mapas, but the grids are still not loaded, since the flag below
  // also needs origem Mapa.
  FonteSelecao fonte = FonteSelecao::Mapas;
  int16_t lat = 0, lon = 0;
  if (origem == OrigemLocal::Mapa) {
    const std::string f = *a.Valor("--fonte");
    if (f == "interpolacao") fonte = FonteSelecao::Interpolacao;
    else if (f != "mapas") return R::falha("--fonte deve ser mapas ou interpolacao: " + f);
    auto latitude = NumeroNaFaixa(a, "--latitude", nullptr, -90, 90, "-90 e 90 graus");
    if (!latitude) return R::falha(latitude.erro());
    auto longitude = NumeroNaFaixa(a, "--longitude", nullptr, -180, 180, "-180 e 180 graus");
    if (!longitude) return R::falha(longitude.erro());
    lat = static_cast<int16_t>(ArredondaPar(latitude->valor * 100));
    lon = static_cast<int16_t>(ArredondaPar(longitude->valor * 100));
  }
  erroUso = false;
  // The installation is checked only after the point's arguments parsed; a station has none to
  // check here.
  VerificaInstalacao(pasta, PastaPrograma::PastaDoExecutavel());
  // The grids only for a pick on them.
  auto dados = CarregaDadosLocais(pasta, origem == OrigemLocal::Mapa && fonte == FonteSelecao::Mapas);
  if (!dados) return R::falha(dados.erro());
  if (origem == OrigemLocal::Mapa) {
    // Only the record of the pick is kept from what SelecionaPonto returns.
    tRad registro = SelecionaPonto(dados->estacoes, dados->matrizes, fonte, lat, lon).registro;
    // A given altitude replaces the picked record's altitude; this option is read only after the
    // data files have loaded.
    if (a.Tem("--altitude")) {
      erroUso = true;
      auto altitude = NumeroNaFaixa(a, "--altitude", nullptr, -500, 9000, "-500 e 9000 m");
      if (!altitude) return R::falha(altitude.erro());
      registro.normais.altitudeM = altitude->valor;
      erroUso = false;
    }
    return R::ok(registro);
  }

  // Names are compared as the database compares them: letter case aside.
  const std::string nome = *a.Valor("--estacao");
  // The first station whose name matches is used.
  for (const tRad& e : dados->estacoes)
    if (MesmoNomeEstacao(e.nome, nome)) return R::ok(e);
  erroUso = true;
  return R::falha("Estação não encontrada no banco de dados: " + nome + " (veja quorvant-cli estacoes)");
}

// Everything of the request that comes from the options, checked before anything runs.
// `erroUso` tells a bad argument (true) from a data file that failed (false).
Resultado<PedidoGeracao> PedidoDasOpcoes(const Argumentos& a, const PastaPrograma& pasta, bool& erroUso) {
  using R = Resultado<PedidoGeracao>;
  PedidoGeracao pedido;
  erroUso = true;
  auto origem = OrigemDasOpcoes(a);
  if (!origem) return R::falha(origem.erro());
  // Typed values never touch the data files and leave erroUso true; only LocalDosDados can set it
  // false.
  Resultado<tRad> local = *origem == OrigemLocal::Valores ? LocalDasOpcoes(a) : LocalDosDados(a, *origem, pasta, erroUso);
  if (!local) return R::falha(local.erro());
  // Reset after the site is read, since every later failure is an argument error except the
  // validation below.
  erroUso = true;
  // A site from the data files may lack months; that is reported before validation, which needs
  // all values.
  if (*origem != OrigemLocal::Valores && !local->Completo())
    return R::falha("O local \"" + local->nome + "\" não tem todos os dados mensais (radiação, temperaturas e umidade)");
  if (*origem != OrigemLocal::Valores) {
    // A site from the data files follows the same rule; a refusal is the data's fault.
    if (auto erro = ValidaValoresMensais(ValoresDoRegistro(*local))) {
      erroUso = false;
      return R::falha("O local \"" + local->nome + "\" tem um valor mensal inválido. " + erro->detalhe);
    }
  }
  pedido.local = *local;
  pedido.nome = pedido.local.nome;
  // Defaults are a 45 degree tilt, azimuth 0 and albedo 20 %.
  auto inclinacao = NumeroNaFaixa(a, "--inclinacao", "45", 0, 90, "0 e 90 graus");
  if (!inclinacao) return R::falha(inclinacao.erro());
  auto azimute = NumeroNaFaixa(a, "--azimute", "0", -180, 180, "-180 e 180 graus");
  if (!azimute) return R::falha(azimute.erro());
  auto albedo = NumeroNaFaixa(a, "--albedo", "20", 0, 100, "0 e 100 %");
  if (!albedo) return R::falha(albedo.erro());
  // The texts are read as the surface boxes' are.
  auto superficie = LeSuperficie(inclinacao->texto, azimute->texto);
  if (!superficie) return R::falha(superficie.erro());
  pedido.superficie = *superficie;
  // The percentage becomes a fraction, e.g. 20 gives 0.2.
  pedido.albedo = ConverteNumero(albedo->texto) / 100.0;
  // Without --anos the request keeps its own default year count.
  if (auto texto = a.Valor("--anos")) {
    auto anos = InteiroUnico(*texto, "--anos");
    if (!anos) return R::falha(anos.erro());
    if (!AnosValidos(*anos))
      return R::falha("--anos deve estar entre " + std::to_string(kMinAnos) + " e " + std::to_string(kMaxAnos) +
                      ": " + *texto);
    pedido.anos = static_cast<int>(*anos);
  }
  // The set is applied before the single-model options, so "--modelos recomendados --modelo-difuso
  // padrao" keeps the recommended set except the diffuse model.
  if (auto texto = a.Valor("--modelos")) {
    const auto conjunto = ConjuntoModelosPorNome(*texto);
    if (!conjunto) return R::falha("--modelos deve ser projeto ou recomendados: " + *texto);
    pedido.modelos = ModelosDoConjunto(*conjunto);
  }
  if (auto texto = a.Valor("--modelo-diario")) {
    const auto m = ModeloDiarioPorNome(*texto);
    if (!m) return R::falha("--modelo-diario deve ser padrao, ceu-claro ou clima: " + *texto);
    pedido.modelos.diario = *m;
  }
  if (auto texto = a.Valor("--modelo-horario")) {
    const auto m = ModeloHorarioPorNome(*texto);
    if (!m) return R::falha("--modelo-horario deve ser padrao ou autorregressivo: " + *texto);
    pedido.modelos.horario = *m;
  }
  if (auto texto = a.Valor("--modelo-temperatura")) {
    const auto m = ModeloTemperaturaPorNome(*texto);
    if (!m) return R::falha("--modelo-temperatura deve ser padrao, persistente ou clima: " + *texto);
    pedido.modelos.temperatura = *m;
  }
  if (auto texto = a.Valor("--modelo-difuso")) {
    const auto m = ModeloDifusoPorNome(*texto);
    if (!m) return R::falha("--modelo-difuso deve ser padrao, brl ou brl-sol-baixo: " + *texto);
    pedido.modelos.difuso = *m;
  }
  // These flags can only switch a model on; one already on in the chosen set stays on.
  if (a.Tem("--variabilidade-interanual")) pedido.modelos.interanual = true;
  if (a.Tem("--correcao-altitude")) pedido.modelos.correcaoAltitude = true;
  // A negative seed is refused; without --semente the request keeps its default seed.
  if (auto texto = a.Valor("--semente")) {
    auto semente = InteiroUnico(*texto, "--semente");
    if (!semente || *semente < 0)
      return R::falha("Valor inválido para --semente (esperado um número inteiro não negativo): " + *texto);
    pedido.semente = static_cast<uint64_t>(*semente);
  }
  return R::ok(std::move(pedido));
}

}  // namespace

// Value options and flags are given separately; the flags take no value.
int ComandoGerar(const Args& args, std::ostream& out, std::ostream& err) {
  auto a = Argumentos::Interpreta(args, {"--latitude", "--longitude", "--radiacao", "--tmax", "--tmed", "--tmin", "--urel",
                                         "--nome", "--inclinacao", "--azimute", "--albedo", "--anos", "--semente",
                                         "--home", "--estacao", "--fonte", "--modelo-horario", "--modelo-temperatura",
                                         "--modelo-difuso", "--modelos", "--modelo-diario", "--altitude"},
                                  {"--help", "--variabilidade-interanual", "--correcao-altitude"});
  if (!a) {
    err << a.erro() << " (use --help)\n";
    return kSaidaUso;
  }
  if (a->Tem("--help")) {
    AjudaGerar(out);
    return kSaidaOk;
  }
  // The installer runs only once the arguments are known to be good, so bad arguments
  // write nothing.
  const PastaPrograma pasta = PastaPrograma::Determina(a->Valor("--home"));
  bool erroUso = true;
  // erroUso, set inside PedidoDasOpcoes, decides whether a failure exits as a usage error or as a
  // failure.
  auto pedido = PedidoDasOpcoes(*a, pasta, erroUso);
  if (!pedido) {
    err << pedido.erro() << "\n";
    return erroUso ? kSaidaUso : kSaidaFalha;
  }
  pedido->pasta = pasta;
  // For a site from the data files this check already ran inside LocalDosDados; for typed values
  // it runs here first.
  VerificaInstalacao(pasta, PastaPrograma::PastaDoExecutavel());
  // The extra surfaces of VELTAR.ini are read after the request is known to be good; a read
  // failure is a failure, not a usage error.
  auto extras = LeVeltar(pedido->pasta);
  if (!extras) {
    err << extras.erro() << "\n";
    return kSaidaFalha;
  }
  pedido->extras = *extras;

  const ResultadoGeracao r = ExecutaGeracao(*pedido);
  if (!r.ok()) {
    // A month whose generation failed gets this prefix before the message.
    if (r.situacao == SituacaoGeracao::MesFalhou) err << "PROBLEMA NA GERAÇÃO: ";
    err << r.mensagem << "\n";
    return kSaidaFalha;
  }
  // Only the path of the generated file goes to out.
  out << r.arquivo.string() << "\n";
  return kSaidaOk;
}

}  // namespace quorvant::cli
