// quorvant-cli avaliar: the statistics that tell whether a climate year's hours look
// like real weather, for every year of a climate-year file, against the site's monthly
// inputs when they are given.
#include <filesystem>

#include "cli/ano_do_comando.h"
#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "formatos/abre_ano.h"
#include "generation/horas_relogio.h"
#include "generation/modelos_geracao.h"
#include "results/qualidade_ano.h"
#include "results/registros_clima.h"
#include "results/tabela_qualidade.h"

namespace quorvant::cli {

namespace {

// Prints the usage text to `out`; it is reached only after the arguments parse.
void AjudaAvaliar(std::ostream& out) {
  out << "Uso: quorvant-cli avaliar [--arquivo ARQUIVO] [--radiacao R1,...,R12] [--tmax T1,...,T12]\n"
         "       [--tmed T1,...,T12] [--tmin T1,...,T12] [--formato texto|csv|json] [--home PASTA]\n\n"
         "Estatísticas de qualidade de um ano climático (todos os anos do arquivo): médias mensais de\n"
         "GLO e temperatura comparadas com as de entrada, quando dadas; distribuição do índice de\n"
         "claridade diário; autocorrelações lag-1 diárias e do resíduo horário; fração difusa média\n"
         "por faixa de claridade; maior passo horário da temperatura; horas fora dos limites físicos.\n\n"
         "Opções:\n"
         "  --arquivo ARQUIVO   ano climático (padrão: Projeto/DadosClima/DadosClima.met da pasta do programa);\n"
         "                      também um ano medido em EPW, SAM CSV, TMY3, INMET ou o CSV deste programa\n"
         "  --latitude LAT, --longitude LON  posição do local de um CSV, que não a traz (graus)\n"
         "  --radiacao R1,...   médias mensais de entrada da radiação diária horizontal (kWh/m² dia)\n"
         "  --tmax, --tmed, --tmin T1,...  médias mensais de entrada das temperaturas (°C); com --tmax e\n"
         "                      --tmin conta as horas fora dos limites de temperatura do dia\n"
         "  --formato FORMATO   texto (tabela alinhada, padrão), csv (secao,item,coluna,valor) ou json\n"
         "  --home PASTA        pasta do programa\n"
         "  --help              mostra esta ajuda\n\n"
         "Listas: doze valores de janeiro a dezembro separados por vírgula, ponto decimal.\n";
}

// Each of the four monthly options is optional. A present one must hold exactly 12 numbers.
// Radiation must lie in 0 to 12 and temperatures in -90 to 70. The first month out of range is
// reported with its 1-based number: a --tmax whose twelfth value is 75 gives "--tmax deve estar
// entre -90 e 70 °C (mês 12)".
Resultado<EntradasMensais> EntradasDasOpcoes(const Argumentos& a) {
  using R = Resultado<EntradasMensais>;
  EntradasMensais e;
  // Each option name is paired with a pointer to the optional member it fills, so one loop handles
  // all four; absent options leave their member empty.
  const std::pair<const char*, std::optional<std::array<double, 12>>*> opcoes[] = {
      {"--radiacao", &e.radiacao}, {"--tmax", &e.tmax}, {"--tmed", &e.tmed}, {"--tmin", &e.tmin}};
  for (const auto& [opcao, destino] : opcoes) {
    const auto texto = a.Valor(opcao);
    if (!texto) continue;
    auto lista = ListaNumeros(*texto, 12, opcao);
    if (!lista) return R::falha(lista.erro());
    std::array<double, 12> v{};
    for (int m = 0; m < 12; ++m) {
      v[m] = (*lista)[m];
      // Only --radiacao uses the radiation range; the other three options share the temperature
      // range.
      const bool radiacao = std::string(opcao) == "--radiacao";
      if (radiacao ? (v[m] < 0 || v[m] > 12) : (v[m] < -90 || v[m] > 70))
        return R::falha(std::string(opcao) + (radiacao ? " deve estar entre 0 e 12 kWh/m² dia" : " deve estar entre -90 e 70 °C") +
                        " (mês " + std::to_string(m + 1) + ")");
    }
    *destino = v;
  }
  return R::ok(e);
}

// What a measured file's figures mean beside a generated year's.
constexpr const char* kNotaAnoMedido =
    "Ano medido: as horas passam a horas solares, como ao abrir o arquivo, e a ETRH é a calculada pelo\n"
    "programa. O resíduo horário lag-1 e as horas com GLO > ETRH e kt > 1 são calculados nas horas do\n"
    "próprio relógio do arquivo, cada uma com a ETRH dessa mesma hora (como em tools/avalia_modelos.py):\n"
    "passar as horas ao tempo solar divide cada hora entre duas, o que alisa o curso horário.";

// The hourly figures of a measured year taken on the file's own clock hours (see
// generation/horas_relogio.h): the lag-1 of the hourly residual and the hours above the
// extraterrestrial irradiation.
void HorariasDoRelogio(const std::filesystem::path& arquivo, const RegistrosClima& registros, QualidadeAno& q) {
  // Any failure along the way returns silently, and `q` keeps the figures computed on solar hours.
  const auto medido = LeAnoMedido(arquivo);
  if (!medido) return;
  const auto relogio = HorasDoRelogioDoMedido(*medido);
  // The clock-hour series replaces GLO and ETRH hour by hour, so it must have exactly as many
  // hours as the records; otherwise the values would not line up.
  if (!relogio || registros.Horas() != relogio->glo.size()) return;
  // A copy of the records with only GLO and ETRH swapped for the clock values, so that AvaliaAno
  // recomputes the hourly figures on the file's own hours.
  RegistrosClima noRelogio = registros;
  noRelogio.glo = relogio->glo;
  noRelogio.etrh = relogio->etrh;
  const auto avaliado = AvaliaAno(noRelogio);
  if (!avaliado) return;
  const QualidadeAno& h = *avaliado;
  // Only these four hourly figures are copied back; all the daily and monthly statistics stay as
  // computed on solar hours.
  q.autocorrelacaoResiduoHorario = h.autocorrelacaoResiduoHorario;
  q.desvioResiduoHorario = h.desvioResiduoHorario;
  q.gloAcimaEtrh = h.gloAcimaEtrh;
  q.ktAcimaDeUm = h.ktAcimaDeUm;
}

}  // namespace

// The order is: parse, check the format and the monthly inputs (usage errors), read the year or
// years (failures), evaluate, and then, for a measured file, replace the hourly figures with
// clock-hour ones before the table is built.
int ComandoAvaliar(const Args& args, std::ostream& out, std::ostream& err) {
  auto a = Argumentos::Interpreta(args, {"--arquivo", "--radiacao", "--tmax", "--tmed", "--tmin", "--formato", "--home",
                                         "--latitude", "--longitude"});
  if (!a) {
    err << a.erro() << " (use --help)\n";
    return kSaidaUso;
  }
  if (a->Tem("--help")) {
    AjudaAvaliar(out);
    return kSaidaOk;
  }
  // The output format is checked before any file is read, so a bad --formato costs no I/O.
  const std::string formato = a->Valor("--formato").value_or("texto");
  if (formato != "texto" && formato != "csv" && formato != "json") {
    err << "--formato deve ser texto, csv ou json: " << formato << "\n";
    return kSaidaUso;
  }
  auto entradas = EntradasDasOpcoes(*a);
  if (!entradas) {
    err << entradas.erro() << "\n";
    return kSaidaUso;
  }

  std::filesystem::path arquivo;
  // Without --arquivo, the program folder's default climate year is used; that folder is resolved
  // only in this case.
  if (auto f = a->Valor("--arquivo")) arquivo = *f;
  else arquivo = PastaDoComando(*a).Caminho("Projeto/DadosClima/DadosClima.met");
  // The opening options carry --latitude and --longitude, which a CSV needs because it does not
  // hold its position.
  const auto abertura = OpcoesDeAbertura(*a);
  if (!abertura) {
    err << abertura.erro() << "\n";
    return kSaidaUso;
  }
  // The program's own file with all its years; a measured year alone.
  const bool medido = ReconheceFormatoDoArquivo(arquivo) != FormatoArquivoClima::AnoClimatico;
  // Evaluated at once so that `registros` can be const. The program's file is read with all its
  // years. A measured file is opened as the program opens it, with its hours moved to solar time,
  // and its single year is turned into records.
  const auto registros = [&] {
    if (!medido) return LeRegistrosClima(arquivo);
    const auto aberto = AbreAnoClimatico(arquivo, *abertura);
    if (!aberto) return Resultado<RegistrosClima>::falha(aberto.erro());
    return Resultado<RegistrosClima>::ok(RegistrosDoAno(aberto->dados));
  }();
  if (!registros) {
    err << registros.erro() << "\n";
    return kSaidaFalha;
  }
  auto qualidade = AvaliaAno(*registros, *entradas);
  if (!qualidade) {
    err << qualidade.erro() << "\n";
    return kSaidaFalha;
  }
  // Must run after AvaliaAno, since it overwrites fields of the finished evaluation.
  if (medido) HorariasDoRelogio(arquivo, *registros, *qualidade);
  const TabelaQualidade t = MontaTabelaQualidade(*qualidade, *entradas, registros->nome);
  if (formato == "csv") out << CsvQualidade(t);
  else if (formato == "json") out << JsonQualidade(t);
  else {
    // Only the text format adds the models line and the measured-year note; csv and json carry
    // just the table.
    out << TextoQualidade(t);
    // The models the year was made with, when its record says so.
    if (auto registro = LeRegistroModelos(arquivo); registro && registro->Necessario())
      out << "\nModelos: " << DescricaoModelos(*registro) << "\n";
    else if (registro && registro->outroAno)
      out << "\nModelos: desconhecidos (o registro dos modelos é de outro ano)\n";
    // Printed after the table for measured files, because their hourly figures were computed on
    // clock hours.
    if (medido) out << "\n" << kNotaAnoMedido << "\n";
  }
  return kSaidaOk;
}

}  // namespace quorvant::cli
