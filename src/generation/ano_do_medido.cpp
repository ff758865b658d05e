#include "generation/ano_do_medido.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/calendario.h"
#include "core/conversao.h"
#include "core/texto_decimal.h"
#include "core/unidades.h"
#include "generation/formato_numerico.h"
#include "generation/reorienta_ano_climatico.h"
#include "solar/geometria.h"
#include "solar/hora_local.h"

namespace quorvant {

namespace {

// The share of the year's irradiation that may fall in hours without sun, or above the
// extraterrestrial irradiation of its hour (beyond a margin for the measurement), before
// the clock is taken not to match the position or the zone. A year on its right clock
// keeps about one percent at dawn and dusk; a longitude with the wrong sign moves
// several hours of energy a day.
constexpr double kParteMaximaSemSol = 0.05;
constexpr double kParteMaximaAcimaExtraterrestre = 0.05;
constexpr double kFolgaExtraterrestre = 1.1;
constexpr double kFolgaExtraterrestreWh = 20.0;

// How well the irradiation fits the sun of the clock: a position or a zone that does not
// match the clock puts the day's energy into hours without sun, or piles it above what
// reaches the top of the atmosphere.
struct AjusteRelogio {
  double total = 0, semSol = 0, acima = 0;  // Wh/m² over the year
  double ParteSemSol() const { return total > 0 ? semSol / total : 0.0; }
  double ParteAcima() const { return total > 0 ? acima / total : 0.0; }
  bool Aceito() const { return ParteSemSol() <= kParteMaximaSemSol && ParteAcima() <= kParteMaximaAcimaExtraterrestre; }
};

// One day of solar hours: the sun of each hour, and the global and diffuse it holds.
struct DiaMedido {
  SolNaHora sol[24];
  double global[24], difusa[24];
  int primeiraComSol = -1, ultimaComSol = -1;
};

// The day's sun (the zenith at the middle of each hour's sunlit part, the middle of the
// hour when the sun is up all of it) and its measured global and diffuse, the diffuse
// held within the global; the hours count toward the fit of the clock.
DiaMedido LeDia(int16_t n, double latitudeGraus, const double* glo, const double* dif, AjusteRelogio& ajuste) {
  const float phi = static_cast<float>(latitudeGraus * kGrausParaRad);
  const double delta = Declinacao(AnguloDiario(n));
  const double meioDia = AnguloPorDoSol(delta, phi) / (15.0 * kGrausParaRad);  // half the day, hours
  const double nascer = 12.0 - meioDia, por = 12.0 + meioDia;
  DiaMedido dia;
  for (int h = 0; h < 24; ++h) {
    SolNaHora& sol = dia.sol[h];
    sol = SolNaHoraLocal(n, h, 0.0, latitudeGraus);  // the solar hour [h, h+1)
    const double t1 = std::max<double>(h, nascer), t2 = std::min<double>(h + 1, por);
    if (t2 > t1 && sol.etrh > 0) sol.cosZenitalMeio = CosZenital(delta, phi, AnguloHorario(static_cast<float>((t1 + t2) / 2)));
    dia.global[h] = std::max(glo[h], 0.0);
    dia.difusa[h] = std::clamp(dif[h], 0.0, dia.global[h]);
    ajuste.total += dia.global[h];
    if (sol.etrh > 0) {
      ajuste.acima += std::max(0.0, dia.global[h] - (sol.etrh * kFolgaExtraterrestre + kFolgaExtraterrestreWh));
      if (dia.primeiraComSol < 0) dia.primeiraComSol = h;
      dia.ultimaComSol = h;
    } else {
      ajuste.semSol += dia.global[h];
    }
  }
  return dia;
}

// Energy the overlap spread into an hour without sun goes to the day's first or last
// hour with sun, so that every hour with irradiation has the sun above the horizon.
void LevaParaHorasComSol(DiaMedido& dia) {
  for (int h = 0; h < 24; ++h) {
    if (dia.sol[h].etrh > 0 || dia.global[h] == 0) continue;
    const int destino = h < 12 ? dia.primeiraComSol : dia.ultimaComSol;
    if (destino >= 0) {
      dia.global[destino] += dia.global[h];
      dia.difusa[destino] += dia.difusa[h];
    }
    dia.global[h] = dia.difusa[h] = 0;
  }
}

// The overlap also leaves sunrise and sunset hours with more than reaches the top of the
// atmosphere in their short sunlit part. Such an excess walks toward noon, hour by hour,
// each hour keeping at most its extraterrestrial irradiation, so the day keeps its energy
// and no hour holds an impossible value; what the noon hours cannot take stays there
// (the fit of the clock refuses a file where that is much).
void LevaExcessoAoMeioDia(DiaMedido& dia) {
  auto passa = [&](int de, int para) {
    const double excesso = dia.global[de] - dia.sol[de].etrh;
    if (excesso <= 0 || dia.global[de] <= 0) return;
    const double parte = excesso / dia.global[de];
    dia.global[para] += excesso;
    dia.difusa[para] += dia.difusa[de] * parte;
    dia.global[de] -= excesso;
    dia.difusa[de] -= dia.difusa[de] * parte;
  };
  if (dia.primeiraComSol < 0) return;
  for (int h = dia.primeiraComSol; h < 11; ++h) passa(h, h + 1);
  for (int h = dia.ultimaComSol; h > 12; --h) passa(h, h - 1);
}

// The beam of hour h: GLO − DIF, never below zero (moving an hour's excess can leave its
// diffuse a rounding above its global), and no more than a direct normal of the
// extraterrestrial irradiance gives.
double DiretaDaHora(const DiaMedido& dia, int h) {
  const SolNaHora& sol = dia.sol[h];
  const double direta = std::max(0.0, dia.global[h] - dia.difusa[h]);
  return sol.cosZenitalMeio <= 0 ? 0.0 : std::min(direta, sol.etrn * sol.cosZenitalMeio);
}

std::string MensagemRelogioErrado(const AjusteRelogio& ajuste, double longitudeGraus, double fusoHoras) {
  return "A posição ou o fuso horário do arquivo não correspondem ao relógio das suas horas: " +
         TextoFixo(ajuste.ParteSemSol() * 100, 0) + "% da irradiação cai em horas sem sol e " +
         TextoFixo(ajuste.ParteAcima() * 100, 0) +
         "% passa da irradiação extraterrestre. Confira o sinal da longitude (com o sinal trocado ela seria " +
         TextoDuasCasas(-longitudeGraus) + ") e o fuso horário (" + TextoFixo(fusoHoras, 1) +
         " h); o ano não foi aberto, para não gravar radiação em horas sem sol.";
}

}  // namespace

Resultado<DadosAnoClimatico> AnoDoMedido(const AnoMedido& medido, const OpcoesAbertura& opcoes) {
  using R = Resultado<DadosAnoClimatico>;
  const auto latitude = medido.latitude ? medido.latitude : opcoes.latitude;
  const auto longitude = medido.longitude ? medido.longitude : opcoes.longitude;
  if (!latitude || !longitude || std::fabs(*latitude) > 90 || std::fabs(*longitude) > 180)
    return R::falha(std::string("O arquivo ") + NomeFormatoArquivo(medido.formato) +
                    " não traz a latitude e a longitude do local, que são necessárias para passar as horas legais "
                    "a horas solares e calcular a radiação sobre a superfície.");
  if (!medido.fuso) return R::falha("O arquivo não traz o fuso horário das suas horas.");
  if (opcoes.ano < 1 || opcoes.ano > medido.anos)
    return R::falha("O arquivo tem " + std::to_string(medido.anos) + (medido.anos == 1 ? " ano" : " anos") +
                    "; o ano pedido deve estar entre 1 e " + std::to_string(medido.anos) + ".");
  if (medido.Horas() != static_cast<size_t>(medido.anos) * kHorasPorAno)
    return R::falha("O ano medido não tem 8760 horas por ano.");

  // The position with the header's two decimals, so that a later re-orientation of the
  // year, which reads it back from the file, sees the same latitude.
  const double lat = LeNumeroInicial(TextoDuasCasas(*latitude));
  const double lon = LeNumeroInicial(TextoDuasCasas(*longitude));

  // The year's clock hours as solar hours.
  const size_t inicio = static_cast<size_t>(opcoes.ano - 1) * kHorasPorAno;
  auto ano = [&](const std::vector<double>& v) {
    return std::vector<double>(v.begin() + static_cast<std::ptrdiff_t>(inicio),
                               v.begin() + static_cast<std::ptrdiff_t>(inicio + kHorasPorAno));
  };
  const auto deslocamento = DeslocamentosPorDia(kDiasPorAno, lon, *medido.fuso);
  const auto glo = HoraLocalParaSolar(ano(medido.glo), deslocamento);
  const auto dif = HoraLocalParaSolar(ano(medido.dif), deslocamento);
  const auto temperatura = HoraLocalParaSolar(ano(medido.temperatura), deslocamento);

  DadosAnoClimatico d;
  AjusteRelogio ajuste;
  size_t i = 0;
  for (int mes = 1; mes <= 12; ++mes) {
    for (int dia = 1; dia <= DiasNoMes(mes); ++dia) {
      DiaMedido horas = LeDia(DiaDoAno(dia, mes), lat, &glo[i], &dif[i], ajuste);
      LevaParaHorasComSol(horas);
      LevaExcessoAoMeioDia(horas);
      for (int h = 0; h < 24; ++h, ++i) {
        const double direta = DiretaDaHora(horas, h);
        d.serie_ano[i] = static_cast<float>(opcoes.ano);
        d.serie_mes[i] = static_cast<float>(mes);
        d.serie_dia[i] = static_cast<float>(dia);
        d.serie_hora[i] = static_cast<float>(i);
        d.serie_etrh[i] = horas.sol[h].etrh;
        d.serie_costz[i] = horas.sol[h].cosZenitalMeio;
        d.serie_glo[i] = horas.global[h];
        d.serie_dir[i] = direta;
        d.serie_dif[i] = horas.global[h] - direta;
        d.serie_temp10[i] = static_cast<float>(temperatura[i] * 10.0);
      }
    }
  }
  if (!ajuste.Aceito()) return R::falha(MensagemRelogioErrado(ajuste, lon, *medido.fuso));

  CabecalhoAno& cabecalho = d.cabecalho;
  cabecalho.nome = medido.nome + " (medido)";
  cabecalho.latitudeGraus = lat;
  cabecalho.longitudeGraus = lon;
  cabecalho.fusoHoras = medido.fuso;
  cabecalho.origem.tipo = OrigemAno::Tipo::Medido;
  double beta = opcoes.superficie.inclinacao;
  RecalculaSuperficieAno(d, beta, opcoes.superficie.azimute, opcoes.superficie.albedo,
                         static_cast<float>(lat * kGrausParaRad));
  d.serie_modif = d.serie_modif_calc;
  cabecalho.superficie.azimuteGraus = static_cast<double>(ArredondaPar(opcoes.superficie.azimute / kGrausParaRad));
  cabecalho.superficie.inclinacaoGraus = std::fabs(static_cast<double>(ArredondaPar(beta / kGrausParaRad)));
  cabecalho.superficie.albedo = opcoes.superficie.albedo;
  cabecalho.anos = 1;
  return R::ok(std::move(d));
}

}  // namespace quorvant
