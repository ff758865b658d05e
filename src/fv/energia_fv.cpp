/*
 * Runs the photovoltaic chain hour by hour and aggregates it. CalculaHoraFV turns one hour's
 * plane-of-array components, air temperature and wind into DC and AC power. CalculaAnoFV walks a
 * year's hours month by month, summing AC energy. CalculaEnergiaFV checks the options and each
 * year's series, then averages the years and derives the performance ratio and the P50 and P90. It
 * also sizes the system when a consumption is given. An hour's power in W equals its Wh, so sums
 * divided by 1000 are kWh.
 */
#include "fv/energia_fv.h"

#include <algorithm>
#include <cmath>

#include "core/calendario.h"
#include "core/texto_decimal.h"
#include "generation/parametros_geracao.h"

namespace quorvant {

namespace {

constexpr size_t kHoras = kHorasPorAno;

// NaN and infinities fail as well as values outside the closed range, so a non-finite option never
// passes the comparisons.
bool NaFaixa(double v, double minimo, double maximo) { return std::isfinite(v) && v >= minimo && v <= maximo; }

// "0,5 e 3": the numbers as the windows write them.
std::string Numero(double v) { return DecimalSemZeros(v, 2, ',', true); }
std::string Faixa(double minimo, double maximo) { return Numero(minimo) + " e " + Numero(maximo); }

// Year k of a file, as the messages name it.
std::string NomeDoAno(size_t k, size_t total) { return total == 1 ? "O ano" : "O ano " + std::to_string(k + 1); }

}  // namespace

double CoeficienteTemperatura(TipoModulo modulo) {
  switch (modulo) {
    case TipoModulo::Padrao: return -0.0047;
    case TipoModulo::Premium: return -0.0035;
    case TipoModulo::FilmeFino: return -0.0020;
  }
  return -0.0047;
}

ParametrosSandia ParametrosDaMontagem(MontagemModulo montagem) {
  return montagem == MontagemModulo::Telhado ? kSandiaTelhado : kSandiaRackAberto;
}

double PerdaDoSistemaPct(const OpcoesFV& opcoes) {
  // A given total replaces the itemised list entirely; otherwise PerdaTotalPct combines the items.
  return opcoes.perdaTotalPct ? *opcoes.perdaTotalPct : PerdaTotalPct(opcoes.perdas);
}

Status VerificaOpcoesFV(const OpcoesFV& o) {
  if (!NaFaixa(o.potenciaKwp, kPotenciaMinimaKwp, kPotenciaMaximaKwp))
    return Falha("A potência do sistema deve estar entre " + Faixa(kPotenciaMinimaKwp, kPotenciaMaximaKwp) +
                 " kWp.");
  const PerdasSistema& p = o.perdas;
  // Each item is checked alone first, so a bad item is reported before the combined total is
  // checked.
  for (double perda : {p.sujeira, p.sombreamento, p.neve, p.descasamento, p.fiacao, p.conexoes, p.degradacaoLuz,
                       p.placa, p.idade, p.disponibilidade})
    if (!NaFaixa(perda, 0, kPerdaMaximaPct))
      return Falha("Cada perda do sistema deve estar entre 0 e " + Numero(kPerdaMaximaPct) + " %.");
  // The total is checked on its own because it may be given directly rather than derived from the
  // items.
  if (!NaFaixa(PerdaDoSistemaPct(o), 0, kPerdaMaximaPct))
    return Falha("As perdas do sistema devem estar entre 0 e " + Numero(kPerdaMaximaPct) + " %.");
  if (!NaFaixa(o.eficienciaInversorPct, kEficienciaInversorMinimaPct, kEficienciaInversorMaximaPct))
    return Falha("A eficiência nominal do inversor deve estar entre " +
                 Faixa(kEficienciaInversorMinimaPct, kEficienciaInversorMaximaPct) + " %.");
  if (!NaFaixa(o.razaoCcCa, kRazaoCcCaMinima, kRazaoCcCaMaxima))
    return Falha("A razão CC/CA deve estar entre " + Faixa(kRazaoCcCaMinima, kRazaoCcCaMaxima) + ".");
  return Sucesso();
}

HoraFV CalculaHoraFV(double feixeWm2, double ceuWm2, double soloWm2, double cosIncidencia, double temperaturaArC,
                     double ventoMs, const OpcoesFV& o) {
  HoraFV h;
  h.feixeWm2 = feixeWm2;
  h.ceuWm2 = ceuWm2;
  h.soloWm2 = soloWm2;
  h.cosIncidencia = cosIncidencia;
  h.temperaturaArC = temperaturaArC;
  h.ventoMs = ventoMs;
  // The full plane sum drives the cell temperature, while only the beam is reduced by the
  // incidence modifier for the power.
  h.planoWm2 = feixeWm2 + ceuWm2 + soloWm2;
  h.modificador = ModificadorIncidenciaFisico(cosIncidencia);
  h.efetivaWm2 = feixeWm2 * h.modificador + ceuWm2 + soloWm2;
  h.celulaC = TemperaturaCelulaSandia(h.planoWm2, temperaturaArC, ventoMs, ParametrosDaMontagem(o.montagem));
  const double nominalW = o.potenciaKwp * 1000.0;
  const double bruta = PotenciaCcPvwatts(h.efetivaWm2, h.celulaC, nominalW, CoeficienteTemperatura(o.modulo));
  // The losses scale the DC power uniformly: 14.08 % leaves 0.8592 of it.
  h.ccW = bruta * (1.0 - PerdaDoSistemaPct(o) / 100.0);
  // The inverter's rated AC power is the DC nameplate over the DC/AC ratio: 5 kWp at 1.2 gives
  // about 4167 W.
  h.caW = PotenciaCaPvwatts(h.ccW, nominalW / o.razaoCcCa, o.eficienciaInversorPct / 100.0);
  return h;
}

AnoFV CalculaAnoFV(const DadosAnoClimatico& ano, std::span<const double> ventoMs, const OpcoesFV& opcoes) {
  AnoFV r;
  r.horas.reserve(kHoras);
  size_t i = 0;
  for (int mes = 1; mes <= 12; ++mes) {
    double soma = 0;
    // i is not reset per month, so it walks the year's flat hourly series from January onward.
    for (int hora = 0; hora < DiasNoMes(mes) * 24; ++hora, ++i) {
      const HoraFV h = CalculaHoraFV(ano.serie_tiltdir[i], ano.serie_tiltdif[i], ano.serie_tiltalb[i],
                                     ano.serie_cosang[i], ano.serie_temp10[i] / 10.0, ventoMs[i], opcoes);
      soma += h.caW;
      r.planoKwhM2 += h.planoWm2 / 1000.0;
      r.horas.push_back(h);
    }
    r.mensalKwh[static_cast<size_t>(mes - 1)] = soma / 1000.0;
    r.anualKwh += soma / 1000.0;
  }
  return r;
}

Resultado<RelatorioFV> CalculaEnergiaFV(std::span<const DadosAnoClimatico> anos,
                                        std::span<const std::vector<double>> vento, const OpcoesFV& opcoes,
                                        const std::optional<ConsumoFV>& consumo) {
  using R = Resultado<RelatorioFV>;
  if (anos.empty()) return R::falha("Não há ano climático para calcular a energia.");
  if (vento.size() != anos.size()) return R::falha("Falta o vento horário de algum ano.");
  if (Status s = VerificaOpcoesFV(opcoes); !s) return R::falha(s.erro());
  for (size_t k = 0; k < anos.size(); ++k) {
    const DadosAnoClimatico& a = anos[k];
    if (vento[k].size() != kHoras || a.serie_temp10.size() != kHoras)
      return R::falha(NomeDoAno(k, anos.size()) + " não tem 8760 horas.");
    // A year whose every hour is zero or NaN counts as having no temperature.
    if (std::all_of(a.serie_temp10.begin(), a.serie_temp10.end(), [](float t) { return t == 0 || std::isnan(t); }))
      return R::falha(NomeDoAno(k, anos.size()) +
                      " não tem temperatura do ar (a coluna Temp*10 é zero em todas as horas): sem ela não há "
                      "temperatura das células, e a energia não pode ser calculada.");
    bool temSol = false, temSuperficie = false;
    for (size_t i = 0; i < kHoras; ++i) {
      // Sun is judged from the global column. The year is refused only when it has sun but all
      // three plane components are zero in every hour.
      temSol = temSol || a.serie_glo[i] > 0;
      temSuperficie = temSuperficie || a.serie_tiltdir[i] > 0 || a.serie_tiltdif[i] > 0 || a.serie_tiltalb[i] > 0;
    }
    if (temSol && !temSuperficie)
      return R::falha(NomeDoAno(k, anos.size()) +
                      " não tem a radiação sobre a superfície dividida em direta, difusa e refletida (colunas "
                      "TiltDIR, TiltDIF e TiltAlb); reoriente-o para a superfície dos módulos.");
  }

  RelatorioFV r;
  r.opcoes = opcoes;
  r.perdaTotalPct = PerdaDoSistemaPct(opcoes);
  r.cabecalho = anos.front().cabecalho;
  std::array<std::vector<double>, 12> meses;
  for (size_t k = 0; k < anos.size(); ++k) {
    r.anos.push_back(CalculaAnoFV(anos[k], vento[k], opcoes));
    const AnoFV& a = r.anos.back();
    r.totaisAnuaisKwh.push_back(a.anualKwh);
    r.anualKwh += a.anualKwh;
    r.planoKwhM2 += a.planoKwhM2;
    for (size_t m = 0; m < 12; ++m) {
      r.mensalKwh[m] += a.mensalKwh[m];
      meses[m].push_back(a.mensalKwh[m]);
    }
  }
  // Sums over the years become means here; n is at least 1 because an empty span was refused
  // above.
  const double n = static_cast<double>(anos.size());
  r.anualKwh /= n;
  r.planoKwhM2 /= n;
  for (double& m : r.mensalKwh) m /= n;
  // Example: 1 kWp yielding 1300 kWh under 1700 kWh/m² gives 1300 / 1700 ≈ 0.76. The ratio is zero
  // when the plane got no irradiation.
  r.razaoDesempenho = r.planoKwhM2 > 0 ? r.anualKwh / (opcoes.potenciaKwp * r.planoKwhM2) : 0.0;
  r.pAnual = Probabilidades(r.totaisAnuaisKwh);
  for (size_t m = 0; m < 12; ++m) r.pMensal[m] = Probabilidades(meses[m]);

  if (consumo) {
    std::array<double, 12> mensalPorKwp{};
    for (size_t m = 0; m < 12; ++m) mensalPorKwp[m] = r.PorKwp(r.mensalKwh[m]);
    // The P50 falls back to the mean annual energy when Probabilidades yields none.
    const double p50 = r.PorKwp(r.pAnual.p50.value_or(r.anualKwh));
    std::optional<double> p90;
    // A P90 is used only for a file of several years.
    if (anos.size() > 1 && r.pAnual.p90) p90 = r.PorKwp(*r.pAnual.p90);
    // The test is written as !(p50 > 0) so that a NaN yield also fails.
    if (!(p50 > 0)) return R::falha("O sistema não produz energia com este ano: não há como dimensioná-lo.");
    r.dimensionamento = Dimensiona(p50, p90, mensalPorKwp, *consumo);
  }
  return R::ok(std::move(r));
}

}  // namespace quorvant
