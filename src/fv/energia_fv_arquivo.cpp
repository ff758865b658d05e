/*
 * Turns a climate file into the inputs of the energy chain and writes its hourly results.
 * AbreAnosFV opens either every year of the program's own file, with wind modelled from its
 * recorded normals and seed, or one measured year, with its own wind moved onto solar hours when
 * present. CalculaEnergiaFV(pedido) checks, opens, runs the chain and records the wind's origin.
 * The writers build the whole CSV text in memory, then write it atomically.
 */
#include "fv/energia_fv_arquivo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/arquivo_atomico.h"
#include "core/calendario.h"
#include "core/texto_decimal.h"
#include "formatos/abre_ano.h"
#include "formatos/local_formato.h"
#include "generation/leitor_ano_climatico.h"
#include "generation/modelos_geracao.h"
#include "generation/normais_ano.h"
#include "generation/parametros_geracao.h"
#include "sites/contornos_estados.h"
#include "solar/hora_local.h"

namespace quorvant {

namespace {

constexpr size_t kHoras = kHorasPorAno;

bool TemVentoNormal(const NormaisDoAno& normais) {
  // The normals count as having wind as soon as any month's wind normal passes
  // NormaisMensais::Tem.
  for (double v : normais.normais.ventoMs)
    if (NormaisMensais::Tem(v)) return true;
  return false;
}

// The offset of a zone as ISO 8601 writes it: "-03:00", "+05:30".
std::string DeslocamentoDoFuso(double fusoHoras) {
  // Whole minutes of the offset's magnitude, capped at 24 hours: -3 gives 180 and "-03:00", and
  // 5.5 gives 330 and "+05:30".
  const int minutos = static_cast<int>(std::lround(std::min(std::fabs(fusoHoras), 24.0) * 60.0));
  char b[32];
  std::snprintf(b, sizeof b, "%c%02d:%02d", fusoHoras < 0 ? '-' : '+', minutos / 60, minutos % 60);
  return b;
}

}  // namespace

std::vector<std::vector<double>> VentoModelado(std::span<const DadosAnoClimatico> anos, const NormaisDoAno& normais,
                                               uint64_t sementeGeracao) {
  // All years' hours go into one sequence, in order, so a single model call covers them.
  std::vector<HoraEntradaClima> horas;
  horas.reserve(anos.size() * kHoras);
  for (const DadosAnoClimatico& a : anos)
    for (size_t i = 0; i < kHoras; ++i)
      horas.push_back({static_cast<int>(a.serie_mes[i]), a.serie_temp10[i] / 10.0, a.serie_glo[i], a.serie_etrh[i]});
  const auto clima = ClimaComplementar(horas, normais, SementeClima(horas, sementeGeracao));
  std::vector<std::vector<double>> vento(anos.size(), std::vector<double>(kHoras));
  // Output hour i goes back to year i / 8760 and hour i % 8760, so i = 8761 lands in vento[1][1].
  for (size_t i = 0; i < clima.size(); ++i) vento[i / kHoras][i % kHoras] = clima[i].ventoMs;
  return vento;
}

std::optional<std::vector<double>> VentoMedido(const AnoMedido& medido, int ano, const DadosAnoClimatico& dados) {
  // The series in vento is preferred; ventoLido is used only when vento is empty.
  const std::vector<double>& serie = medido.vento.empty() ? medido.ventoLido : medido.vento;
  const size_t inicio = static_cast<size_t>(ano - 1) * kHoras;
  // Without the header's zone, the clock hours cannot be moved to solar time, so no measured wind
  // is returned.
  if (ano < 1 || serie.size() < inicio + kHoras || !dados.cabecalho.fusoHoras) return std::nullopt;
  auto valido = [](double v) { return std::isfinite(v) && v >= 0; };
  std::array<double, 12> soma{}, conta{};
  double somaAno = 0, contaAno = 0;
  std::vector<double> relogio(serie.begin() + static_cast<std::ptrdiff_t>(inicio),
                              serie.begin() + static_cast<std::ptrdiff_t>(inicio + kHoras));
  for (size_t i = 0; i < kHoras; ++i) {
    if (!valido(relogio[i])) continue;
    const size_t m = static_cast<size_t>(MesEDiaDoAno(static_cast<int>(i / 24)).mes - 1);
    soma[m] += relogio[i];
    conta[m] += 1;
    somaAno += relogio[i];
    contaAno += 1;
  }
  const double mediaAno = contaAno > 0 ? somaAno / contaAno : kVentoMedioPadraoMs;
  for (size_t i = 0; i < kHoras; ++i) {
    if (valido(relogio[i])) continue;
    const size_t m = static_cast<size_t>(MesEDiaDoAno(static_cast<int>(i / 24)).mes - 1);
    relogio[i] = conta[m] > 0 ? soma[m] / conta[m] : mediaAno;
  }
  // Offsets are per day, from the site's longitude and the file's zone; the filled clock hours are
  // shifted by them.
  const auto deslocamento =
      DeslocamentosPorDia(kDiasPorAno, dados.cabecalho.longitudeGraus, *dados.cabecalho.fusoHoras);
  return HoraLocalParaSolar(relogio, deslocamento);
}

Resultado<AnosFV> AbreAnosFV(const std::filesystem::path& arquivo, const OpcoesAbertura& abertura) {
  using R = Resultado<AnosFV>;
  auto aberto = AbreAnoClimatico(arquivo, abertura);
  if (!aberto) return R::falha(aberto.erro());
  AnosFV r;
  if (aberto->Medido()) {
    const auto medido = LeAnoMedido(arquivo);
    if (!medido) return R::falha(medido.erro());
    // When the measured year has no usable wind, r.vento stays empty and the modelled wind below
    // takes over, leaving the origin at Padrao.
    if (auto vento = VentoMedido(*medido, abertura.ano, aberto->dados)) {
      r.vento.push_back(std::move(*vento));
      r.origemVento = OrigemVento::Medido;
    }
    r.anos.push_back(std::move(aberto->dados));
    // A measured year is modelled with empty normals and seed 0.
    if (r.vento.empty()) r.vento = VentoModelado(r.anos, NormaisDoAno{}, 0);
    return R::ok(std::move(r));
  }
  auto todos = LeTodosOsAnos(arquivo);
  if (!todos) return R::falha(todos.erro());
  r.anos = std::move(*todos);
  const NormaisDoAno normais = LeNormaisAno(arquivo).value_or(NormaisDoAno{});
  r.origemVento = TemVentoNormal(normais) ? OrigemVento::Normais : OrigemVento::Padrao;
  uint64_t semente = 0;
  // The recorded seed is used only when the record's outroAno is false and it holds a seed;
  // otherwise 0 stays.
  if (const auto registro = LeRegistroModelos(arquivo); registro && !registro->outroAno && registro->semente)
    semente = *registro->semente;
  r.vento = VentoModelado(r.anos, normais, semente);
  return R::ok(std::move(r));
}

Resultado<RelatorioFV> CalculaEnergiaFV(const PedidoFV& pedido) {
  // Options are checked before the file is opened, so their message carries no file name; only
  // refusals that come later are prefixed with it.
  if (Status s = VerificaOpcoesFV(pedido.sistema); !s) return Resultado<RelatorioFV>::falha(s.erro());
  auto anos = AbreAnosFV(pedido.arquivo, pedido.abertura);
  if (!anos) return Resultado<RelatorioFV>::falha(anos.erro());
  auto relatorio = CalculaEnergiaFV(anos->anos, anos->vento, pedido.sistema, pedido.consumo);
  // The options were sound: what is refused now is the file's year.
  if (!relatorio)
    return Resultado<RelatorioFV>::falha("Arquivo " + pedido.arquivo.filename().string() + ": " + relatorio.erro());
  // The chain leaves the origin at its default, so it is copied from the opening here.
  relatorio->origemVento = anos->origemVento;
  return relatorio;
}

Resultado<double> FusoDaSaida(const CabecalhoAno& cabecalho, const PastaPrograma& pasta, std::optional<int> fusoDado) {
  using R = Resultado<double>;
  if (fusoDado) {
    // A given zone must be a whole hour within kFusoMinimo..kFusoMaximo. The header's zone comes
    // next, and the state outlines are loaded only when both are absent.
    if (*fusoDado < kFusoMinimo || *fusoDado > kFusoMaximo)
      return R::falha("O fuso horário deve ser um número inteiro de horas entre -12 e 14: " + std::to_string(*fusoDado));
    return R::ok(*fusoDado);
  }
  if (cabecalho.fusoHoras) return R::ok(*cabecalho.fusoHoras);
  const auto contornos = CarregaContornos(pasta, PastaPrograma::PastaDoExecutavel());
  if (!contornos) return R::falha(contornos.erro());
  const auto local = LocalDoAno(cabecalho, &*contornos, std::nullopt);
  if (!local) return R::falha(local.erro());
  return R::ok(local->fuso);
}

Status GravaEnergiaHoraria(const RelatorioFV& relatorio, double fusoHoras, const std::filesystem::path& saida,
                           const std::filesystem::path& entrada) {
  if (Status s = SaidaNaoEhEntrada(saida, entrada); !s) return s;
  std::vector<double> solar;
  solar.reserve(relatorio.anos.size() * kHoras);
  for (const AnoFV& a : relatorio.anos)
    for (const HoraFV& h : a.horas) solar.push_back(h.caW);
  // Offsets span every day of every year, so the shift runs continuously across year ends.
  const auto deslocamento = DeslocamentosPorDia(static_cast<int>(relatorio.anos.size()) * kDiasPorAno,
                                                relatorio.cabecalho.longitudeGraus, fusoHoras);
  const std::vector<double> relogio = HoraSolarParaLocal(solar, deslocamento);
  const std::string fuso = DeslocamentoDoFuso(fusoHoras);
  std::string t = std::string(kColunasEnergiaHoraria) + "\r\n";
  t.reserve(relogio.size() * 36 + t.size());
  char inicio[32];
  for (size_t i = 0; i < relogio.size(); ++i) {
    // Row i is on day (i / 24) % kDiasPorAno of year 2001 + i / 8760; i = 8785 is January 2 at
    // 01:00 of 2002.
    const auto [mes, dia] = MesEDiaDoAno(static_cast<int>((i / 24) % kDiasPorAno));
    std::snprintf(inicio, sizeof inicio, "%04d-%02d-%02dT%02d:00", 2001 + static_cast<int>(i / kHoras), mes, dia,
                  static_cast<int>(i % 24));
    // Each row holds the start time with its zone, then the Wh with two decimals, such as
    // "2001-01-01T00:00-03:00,0.00".
    t += inicio + fuso + "," + TextoFixo(relogio[i], 2) + "\r\n";
  }
  return EscreveArquivoAtomico(saida, t);
}

Status GravaDetalheHorario(const RelatorioFV& relatorio, const std::filesystem::path& saida,
                           const std::filesystem::path& entrada) {
  if (Status s = SaidaNaoEhEntrada(saida, entrada); !s) return s;
  std::string t = std::string(kColunasDetalheFV) + "\r\n";
  t.reserve(relatorio.anos.size() * kHoras * 110 + t.size());
  for (size_t k = 0; k < relatorio.anos.size(); ++k) {
    const AnoFV& a = relatorio.anos[k];
    for (size_t i = 0; i < a.horas.size(); ++i) {
      const HoraFV& h = a.horas[i];
      // Rows stay on solar hours with no shift; the hour's index within its year gives the month
      // and day.
      const auto [mes, dia] = MesEDiaDoAno(static_cast<int>(i / 24));
      t += std::to_string(k + 1) + "," + std::to_string(mes) + "," + std::to_string(dia) + "," +
           std::to_string(i % 24);
      // Decimals follow the kColunasDetalheFV order: one for the plane components, six for the
      // cosine and the modifier, two for air temperature and three for the rest.
      for (auto [valor, casas] : {std::pair{h.feixeWm2, 1}, {h.ceuWm2, 1}, {h.soloWm2, 1}, {h.cosIncidencia, 6},
                                  {h.temperaturaArC, 2}, {h.ventoMs, 3}, {h.modificador, 6}, {h.efetivaWm2, 3},
                                  {h.celulaC, 3}, {h.ccW, 3}, {h.caW, 3}})
        t += "," + TextoFixo(valor, casas);
      t += "\r\n";
    }
  }
  return EscreveArquivoAtomico(saida, t);
}

}  // namespace quorvant
