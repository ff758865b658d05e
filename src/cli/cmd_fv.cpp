// quorvant-cli fv: the energy a photovoltaic system makes from a climate year (PVWatts
// version 5 on the year's own plane-of-array components), with the P50 and P90 of a file
// of several years, and the system size that covers a consumer unit's consumption.
#include <algorithm>
#include <filesystem>
#include <set>

#include "cli/ano_do_comando.h"
#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "core/texto_decimal.h"
#include "formatos/local_formato.h"
#include "fv/energia_fv_arquivo.h"

namespace quorvant::cli {

namespace {

// Writes the usage text, then kAjudaAnoMedido for the measured-year options; the defaults quoted
// here must match the defaults passed to NumeroNaFaixa in LeOpcoes.
void AjudaFv(std::ostream& out) {
  out << "Uso: quorvant-cli fv [--arquivo ARQUIVO] [--potencia KWP] [--modulo padrao|premium|filme]\n"
         "       [--montagem aberta|telhado] [--perdas PCT] [--eficiencia-inversor PCT] [--razao-cc-ca R]\n"
         "       [--consumo C1,...,C12 --ligacao mono|bi|tri] [--saida ARQUIVO] [--home PASTA]\n\n"
         "Energia de um sistema fotovoltaico conectado à rede calculada hora a hora sobre o ano climático\n"
         "(PVWatts versão 5: perda por ângulo de incidência do vidro, temperatura das células pelo modelo\n"
         "de Sandia, potência CC com o coeficiente de temperatura do módulo, perdas do sistema e curva do\n"
         "inversor com corte na potência nominal CA), usando as componentes do ano sobre a superfície.\n\n"
         "Imprime doze linhas MÊS,kWh,kWh/kWp (janeiro primeiro) e Ano,kWh,kWh/kWp,PR (PR: razão de\n"
         "desempenho). Num arquivo de vários anos, o total de cada ano e o P50 e o P90 da energia anual,\n"
         "empíricos e pela lei normal; com menos de 10 anos, um aviso.\n\n"
         "Opções:\n"
         "  --arquivo ARQUIVO   ano climático (padrão: Projeto/DadosClima/DadosClima.met da pasta do programa,\n"
         "                      com todos os seus anos); também um ano medido em EPW, SAM CSV, TMY3, INMET\n"
         "                      ou o CSV deste programa\n"
         "  --potencia KWP      potência nominal CC dos módulos, 0.01 a 100000 kWp (padrão 1)\n"
         "  --modulo TIPO       padrao (-0,47 %/°C, padrão), premium (-0,35 %/°C) ou filme (filme fino,\n"
         "                      -0,20 %/°C)\n"
         "  --montagem TIPO     aberta (estrutura aberta, padrão) ou telhado (sobre o telhado, sem\n"
         "                      ventilação atrás)\n"
         "  --perdas PCT        perdas do sistema em %, 0 a 99 (padrão 14.08: a lista do PVWatts); ou itens\n"
         "                      da lista, os outros com o seu padrão: sujeira=2,sombreamento=3,neve=0,\n"
         "                      descasamento=2,fiacao=2,conexoes=0.5,degradacao=1.5,placa=1,idade=0,\n"
         "                      disponibilidade=3\n"
         "  --eficiencia-inversor PCT  eficiência nominal do inversor, 80 a 99.5 % (padrão 96)\n"
         "  --razao-cc-ca R     potência CC dos módulos sobre a potência CA do inversor, 0.5 a 3 (padrão 1.2)\n"
         "  --consumo C1,...    consumo da unidade em kWh/mês: doze valores (janeiro a dezembro) ou um só,\n"
         "                      a média; imprime kWp P50,VALOR (e kWp P90,VALOR num arquivo de vários anos),\n"
         "                      a potência cuja energia anual cobre o consumo acima do custo de\n"
         "                      disponibilidade, e o balanço mensal com os créditos da compensação\n"
         "  --ligacao TIPO      mono, bi ou tri (custo de disponibilidade de 30, 50 ou 100 kWh/mês);\n"
         "                      obrigatória com --consumo\n"
         "  --saida ARQUIVO     grava a energia CA de cada hora, na hora legal (CSV)\n"
         "  --saida-detalhada ARQUIVO  grava cada passo do cálculo em cada hora solar do ano (CSV)\n"
         "  --fuso H            fuso horário da hora legal de --saida (padrão: o do arquivo medido, ou o\n"
         "                      oficial do estado do local)\n"
         "  --home PASTA        pasta do programa\n"
         "  --help              mostra esta ajuda\n\n"
      << kAjudaAnoMedido;
}

// What LeOpcoes reads from the arguments: consumo is set only with --consumo, and fuso only with
// --fuso, otherwise FusoDaSaida chooses the zone from the file or the site.
struct OpcoesComando {
  OpcoesFV sistema;
  std::optional<ConsumoFV> consumo;
  std::optional<int> fuso;
};

// "--perdas 14" or "--perdas sujeira=5,sombreamento=0".
Status LePerdas(const std::string& texto, OpcoesFV& o) {
  // Without '=' the text is one total, e.g. "--perdas 14" sets perdaTotalPct to 14 and leaves the
  // per-item losses alone.
  if (texto.find('=') == std::string::npos) {
    auto n = NumeroUnico(texto, "--perdas");
    if (!n) return Falha(n.erro());
    if (*n < 0 || *n > kPerdaMaximaPct)
      return Falha("--perdas deve estar entre 0 e " + TextoFixo(kPerdaMaximaPct, 0) + " %: " + texto);
    o.perdaTotalPct = *n;
    return Sucesso();
  }
  // Maps each accepted name to a pointer to member of PerdasSistema; note that "degradacao" writes
  // degradacaoLuz.
  const std::pair<const char*, double PerdasSistema::*> itens[] = {
      {"sujeira", &PerdasSistema::sujeira},     {"sombreamento", &PerdasSistema::sombreamento},
      {"neve", &PerdasSistema::neve},           {"descasamento", &PerdasSistema::descasamento},
      {"fiacao", &PerdasSistema::fiacao},       {"conexoes", &PerdasSistema::conexoes},
      {"degradacao", &PerdasSistema::degradacaoLuz}, {"placa", &PerdasSistema::placa},
      {"idade", &PerdasSistema::idade},         {"disponibilidade", &PerdasSistema::disponibilidade}};
  size_t inicio = 0;
  // The test is <= so the part after the last comma is still read; for "sujeira=5,neve=1" the
  // second pass ends with inicio past the end. A trailing comma leaves an empty last part, which
  // is refused as an unknown item "".
  while (inicio <= texto.size()) {
    // find returns npos when no comma is left, and min turns that into the end of the text.
    const size_t fim = std::min(texto.find(',', inicio), texto.size());
    const std::string parte = texto.substr(inicio, fim - inicio);
    const size_t igual = parte.find('=');
    const std::string nome = parte.substr(0, igual);
    const auto item = std::find_if(std::begin(itens), std::end(itens), [&](const auto& i) { return nome == i.first; });
    // A part without '=' is reported as an unknown item too, its whole text standing as the name.
    if (igual == std::string::npos || item == std::end(itens))
      return Falha("--perdas: item desconhecido \"" + nome +
                   "\" (use sujeira, sombreamento, neve, descasamento, fiacao, conexoes, degradacao, placa, idade "
                   "ou disponibilidade, como sujeira=2)");
    auto n = NumeroUnico(parte.substr(igual + 1), "--perdas");
    if (!n) return Falha(n.erro());
    if (*n < 0 || *n > kPerdaMaximaPct)
      return Falha("--perdas: " + nome + " deve estar entre 0 e " + TextoFixo(kPerdaMaximaPct, 0) + " %");
    // Writes the number into the named member; a name given twice keeps its last value, and items
    // not named keep the values already in o.perdas.
    o.perdas.*(item->second) = *n;
    inicio = fim + 1;
  }
  // Each item passed its own range, but their combination through PerdaTotalPct can still exceed
  // the maximum, so the sum is checked once all items are read.
  if (PerdaTotalPct(o.perdas) > kPerdaMaximaPct)
    return Falha("--perdas: juntas, as perdas devem ficar abaixo de " + TextoFixo(kPerdaMaximaPct, 0) + " %");
  return Sucesso();
}

Resultado<ConsumoFV> LeConsumo(const Argumentos& a) {
  using R = Resultado<ConsumoFV>;
  const std::string texto = *a.Valor("--consumo");
  // The count of values is the count of commas plus one, so "300" gives 1 and twelve monthly
  // values give 12; any other count is refused before a number is parsed.
  const size_t n = static_cast<size_t>(std::count(texto.begin(), texto.end(), ',')) + 1;
  if (n != 1 && n != 12)
    return R::falha("--consumo precisa de doze valores mensais em kWh (janeiro a dezembro) ou de um só, a média "
                    "mensal (foram dados " + std::to_string(n) + ")");
  auto lista = ListaNumeros(texto, n, "--consumo");
  if (!lista) return R::falha(lista.erro());
  ConsumoFV c;
  for (size_t m = 0; m < 12; ++m) {
    // A single value is the monthly mean, copied to all twelve months.
    const double v = (*lista)[n == 1 ? 0 : m];
    // Written as a negated range test so that a NaN value fails it as well.
    if (!(v >= 0 && v <= 10000000))
      return R::falha("--consumo deve estar entre 0 e 10000000 kWh/mês" +
                      (n == 1 ? std::string() : " (mês " + std::to_string(m + 1) + ")"));
    c.mensalKwh[m] = v;
  }
  // --ligacao is needed only with --consumo; it selects the availability cost the sizing
  // subtracts.
  const auto ligacao = a.Valor("--ligacao");
  if (!ligacao) return R::falha("--consumo precisa de --ligacao mono, bi ou tri (o custo de disponibilidade)");
  if (*ligacao == "mono") c.ligacao = Ligacao::Monofasica;
  else if (*ligacao == "bi") c.ligacao = Ligacao::Bifasica;
  else if (*ligacao == "tri") c.ligacao = Ligacao::Trifasica;
  else return R::falha("--ligacao deve ser mono, bi ou tri: " + *ligacao);
  return R::ok(c);
}

Resultado<OpcoesComando> LeOpcoes(const Argumentos& a) {
  using R = Resultado<OpcoesComando>;
  OpcoesComando o;
  // All three are read before any is checked; the first failure in the order potência, eficiência,
  // razão is the one reported. The second argument is the default text used when the option is
  // absent.
  const auto potencia = NumeroNaFaixa(a, "--potencia", "1", kPotenciaMinimaKwp, kPotenciaMaximaKwp, "0.01 e 100000 kWp");
  const auto eficiencia = NumeroNaFaixa(a, "--eficiencia-inversor", "96", kEficienciaInversorMinimaPct,
                                        kEficienciaInversorMaximaPct, "80 e 99.5 %");
  const auto razao = NumeroNaFaixa(a, "--razao-cc-ca", "1.2", kRazaoCcCaMinima, kRazaoCcCaMaxima, "0.5 e 3");
  for (const auto* n : {&potencia, &eficiencia, &razao})
    if (!*n) return R::falha(n->erro());
  o.sistema.potenciaKwp = potencia->valor;
  o.sistema.eficienciaInversorPct = eficiencia->valor;
  o.sistema.razaoCcCa = razao->valor;
  if (const auto modulo = a.Valor("--modulo")) {
    if (*modulo == "padrao") o.sistema.modulo = TipoModulo::Padrao;
    else if (*modulo == "premium") o.sistema.modulo = TipoModulo::Premium;
    else if (*modulo == "filme") o.sistema.modulo = TipoModulo::FilmeFino;
    else return R::falha("--modulo deve ser padrao, premium ou filme: " + *modulo);
  }
  if (const auto montagem = a.Valor("--montagem")) {
    if (*montagem == "aberta") o.sistema.montagem = MontagemModulo::RackAberto;
    else if (*montagem == "telhado") o.sistema.montagem = MontagemModulo::Telhado;
    else return R::falha("--montagem deve ser aberta ou telhado: " + *montagem);
  }
  if (const auto perdas = a.Valor("--perdas"))
    if (Status s = LePerdas(*perdas, o.sistema); !s) return R::falha(s.erro());
  // --ligacao alone is refused because it has no use without a consumption.
  if (a.Tem("--consumo")) {
    auto consumo = LeConsumo(a);
    if (!consumo) return R::falha(consumo.erro());
    o.consumo = *consumo;
  } else if (a.Tem("--ligacao")) {
    return R::falha("--ligacao vale só com --consumo");
  }
  if (a.Tem("--fuso")) {
    // Only whole hours between kFusoMinimo and kFusoMaximo are accepted.
    const auto fuso = InteiroUnico(*a.Valor("--fuso"), "--fuso");
    if (!fuso) return R::falha(fuso.erro());
    if (*fuso < kFusoMinimo || *fuso > kFusoMaximo)
      return R::falha("--fuso deve ser um número inteiro de horas entre -12 e 14: " + *a.Valor("--fuso"));
    o.fuso = static_cast<int>(*fuso);
  }
  return R::ok(o);
}

// Every energy figure is printed with one decimal.
std::string Kwh(double v) { return TextoFixo(v, 1); }

// Prints months 1 to 12, then the year line with its performance ratio to three decimals; the
// per-year totals and P lines appear only for a file of several years.
void Imprime(std::ostream& out, const RelatorioFV& r) {
  for (size_t m = 0; m < 12; ++m)
    out << m + 1 << ',' << Kwh(r.mensalKwh[m]) << ',' << Kwh(r.PorKwp(r.mensalKwh[m])) << "\n";
  out << "Ano," << Kwh(r.anualKwh) << ',' << Kwh(r.PorKwp(r.anualKwh)) << ',' << TextoFixo(r.razaoDesempenho, 3)
      << "\n";
  if (r.NumeroAnos() > 1) {
    for (size_t k = 0; k < r.totaisAnuaisKwh.size(); ++k)
      out << "Ano " << k + 1 << ',' << Kwh(r.totaisAnuaisKwh[k]) << ',' << Kwh(r.PorKwp(r.totaisAnuaisKwh[k])) << "\n";
    const std::pair<const char*, std::optional<double>> linhas[] = {{"P50", r.pAnual.p50},
                                                                    {"P90", r.pAnual.p90},
                                                                    {"P50 (lei normal)", r.pAnual.p50Normal},
                                                                    {"P90 (lei normal)", r.pAnual.p90Normal}};
    // Each P value is optional in pAnual; one without a value gets no line.
    for (const auto& [rotulo, valor] : linhas)
      if (valor) out << rotulo << ',' << Kwh(*valor) << ',' << Kwh(r.PorKwp(*valor)) << "\n";
  }
  // One year gets the stronger warning; several years below kAnosMinimosP90 get the milder one.
  if (r.NumeroAnos() == 1)
    out << "Atenção: um só ano; o P50 e o P90 pedem vários anos (gere " << kAnosMinimosP90 << " anos ou mais)\n";
  else if (r.PoucosAnos())
    out << "Atenção: menos de " << kAnosMinimosP90 << " anos; o P90 é pouco confiável (gere mais anos)\n";

  // Sizing exists only when a consumption was given; the P90 size only for several years.
  if (!r.dimensionamento) return;
  const DimensionamentoFV& d = *r.dimensionamento;
  out << "kWp P50," << TextoFixo(d.kwpP50, 2) << "\n";
  if (d.kwpP90) out << "kWp P90," << TextoFixo(*d.kwpP90, 2) << "\n";
  // The balance is printed even when nothing is compensable, after this warning.
  if (d.consumoCompensavelKwh == 0)
    out << "Atenção: o consumo não passa do custo de disponibilidade em nenhum mês: não há o que compensar\n";
  out << "Balanço,Energia kWh,Consumo kWh,Saldo kWh,Créditos kWh,Faturado kWh\n";
  for (size_t m = 0; m < 12; ++m) {
    const MesCompensacao& x = d.balanco[m];
    out << m + 1 << ',' << Kwh(x.energia) << ',' << Kwh(x.consumo) << ',' << Kwh(x.saldo) << ',' << Kwh(x.creditos)
        << ',' << Kwh(x.faturado) << "\n";
  }
}

}  // namespace

int ComandoFv(const Args& args, std::ostream& out, std::ostream& err) {
  // The options that take a value, plus those of a measured year.
  std::set<std::string> comValor = {"--arquivo",  "--home",     "--potencia", "--modulo",
                                    "--montagem", "--perdas",   "--eficiencia-inversor",
                                    "--razao-cc-ca", "--consumo", "--ligacao", "--saida",
                                    "--saida-detalhada", "--fuso"};
  comValor.insert(kOpcoesAnoMedido.begin(), kOpcoesAnoMedido.end());
  auto a = Argumentos::Interpreta(args, comValor);
  if (!a) {
    err << a.erro() << " (use --help)\n";
    return kSaidaUso;
  }
  if (a->Tem("--help")) {
    AjudaFv(out);
    return kSaidaOk;
  }
  auto opcoes = LeOpcoes(*a);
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
  PedidoFV pedido;
  pedido.arquivo = a->Valor("--arquivo") ? std::filesystem::path(*a->Valor("--arquivo"))
                                         : pasta.Caminho("Projeto/DadosClima/DadosClima.met");
  pedido.abertura = *abertura;
  pedido.sistema = opcoes->sistema;
  pedido.consumo = opcoes->consumo;
  // A climate-year file already carries its surface, so orientation options are refused before any
  // computing; for a measured year they pass to the opening.
  if (ReconheceFormatoDoArquivo(pedido.arquivo) == FormatoArquivoClima::AnoClimatico)
    for (const char* opcao : {"--inclinacao", "--azimute", "--albedo"})
      if (a->Tem(opcao)) {
        err << opcao << " vale só para um ano medido: o ano climático já tem a sua superfície (use reorientar "
            << "para mudá-la).\n";
        return kSaidaUso;
      }

  const auto relatorio = CalculaEnergiaFV(pedido);
  if (!relatorio) {
    err << relatorio.erro() << "\n";
    return kSaidaFalha;
  }
  // The hourly file is written in legal time and needs a time zone; when the error text contains
  // kForaDosEstados, the site lies outside the states and the user is told to give --fuso.
  if (const auto saida = a->Valor("--saida")) {
    const auto fuso = FusoDaSaida(relatorio->cabecalho, pasta, opcoes->fuso);
    if (!fuso) {
      const bool fora = fuso.erro().find(kForaDosEstados) != std::string::npos;
      err << fuso.erro() << (fora ? " Informe-o com --fuso H." : "") << "\n";
      return kSaidaFalha;
    }
    if (Status s = GravaEnergiaHoraria(*relatorio, *fuso, *saida, pedido.arquivo); !s) {
      err << s.erro() << "\n";
      return kSaidaFalha;
    }
  }
  // The detailed file is in solar hours, so it needs no time zone.
  if (const auto saida = a->Valor("--saida-detalhada"))
    if (Status s = GravaDetalheHorario(*relatorio, *saida, pedido.arquivo); !s) {
      err << s.erro() << "\n";
      return kSaidaFalha;
    }
  // The report goes to out only after every requested file has been written; a failed write prints
  // none of it.
  Imprime(out, *relatorio);
  return kSaidaOk;
}

}  // namespace quorvant::cli
