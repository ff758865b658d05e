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

  DadosAnoClimatico d;
  CabecalhoAno& cabecalho = d.cabecalho;
  cabecalho.nome = medido.nome + " (medido)";
  // The position with the header's two decimals, so that a later re-orientation of the
  // year, which reads it back from the file, sees the same latitude.
  const double lat = LeNumeroInicial(TextoDuasCasas(*latitude));
  const double lon = LeNumeroInicial(TextoDuasCasas(*longitude));
  cabecalho.latitudeGraus = lat;
  cabecalho.longitudeGraus = lon;
  cabecalho.fusoHoras = medido.fuso;
  cabecalho.origem.tipo = OrigemAno::Tipo::Medido;

  const size_t inicio = static_cast<size_t>(opcoes.ano - 1) * kHorasPorAno;
  auto ano = [&](const std::vector<double>& v) {
    return std::vector<double>(v.begin() + static_cast<std::ptrdiff_t>(inicio),
                               v.begin() + static_cast<std::ptrdiff_t>(inicio + kHorasPorAno));
  };
  const auto deslocamento = DeslocamentosPorDia(kDiasPorAno, lon, *medido.fuso);
  const auto glo = HoraLocalParaSolar(ano(medido.glo), deslocamento);
  const auto dif = HoraLocalParaSolar(ano(medido.dif), deslocamento);
  const auto temperatura = HoraLocalParaSolar(ano(medido.temperatura), deslocamento);

  const float phi = static_cast<float>(lat * kGrausParaRad);
  // How well the irradiation fits the sun of the clock: a position or a zone that does
  // not match the clock puts the day's energy into hours without sun, or piles it above
  // what reaches the top of the atmosphere.
  double energiaTotal = 0, energiaSemSol = 0, energiaAcima = 0;
  int r = 0;
  for (int mes = 1; mes <= 12; ++mes) {
    for (int dia = 1; dia <= DiasNoMes(mes); ++dia) {
      const int16_t n = DiaDoAno(dia, mes);
      const double delta = Declinacao(AnguloDiario(n));
      const double meioDia = AnguloPorDoSol(delta, phi) / (15.0 * kGrausParaRad);  // half the day, hours
      const double nascer = 12.0 - meioDia, por = 12.0 + meioDia;
      const int primeira = r;
      double global[24], difusa[24];
      SolNaHora sol[24];
      for (int h = 0; h < 24; ++h) {
        const size_t i = static_cast<size_t>(primeira + h);
        sol[h] = SolNaHoraLocal(n, h, 0.0, lat);  // the solar hour [h, h+1)
        // The zenith at the middle of the hour's sunlit part (the middle of the hour when
        // the sun is up all of it).
        const double t1 = std::max<double>(h, nascer), t2 = std::min<double>(h + 1, por);
        if (t2 > t1 && sol[h].etrh > 0)
          sol[h].cosZenitalMeio = CosZenital(delta, phi, AnguloHorario(static_cast<float>((t1 + t2) / 2)));
        global[h] = std::max(glo[i], 0.0);
        difusa[h] = std::clamp(dif[i], 0.0, global[h]);
        energiaTotal += global[h];
        if (sol[h].etrh > 0) {
          energiaAcima += std::max(0.0, global[h] - (sol[h].etrh * kFolgaExtraterrestre + kFolgaExtraterrestreWh));
        } else {
          energiaSemSol += global[h];
        }
      }
      // Energy the overlap spread into an hour without sun goes to the day's first or last
      // hour with sun, so that every hour with irradiation has the sun above the horizon.
      int comSol[2] = {-1, -1};
      for (int h = 0; h < 24; ++h)
        if (sol[h].etrh > 0) {
          if (comSol[0] < 0) comSol[0] = h;
          comSol[1] = h;
        }
      for (int h = 0; h < 24; ++h) {
        if (sol[h].etrh > 0 || global[h] == 0) continue;
        const int destino = h < 12 ? comSol[0] : comSol[1];
        if (destino >= 0) {
          global[destino] += global[h];
          difusa[destino] += difusa[h];
        }
        global[h] = difusa[h] = 0;
      }
      // The overlap also leaves sunrise and sunset hours with more than reaches the top of
      // the atmosphere in their short sunlit part. Such an excess walks toward noon, hour by
      // hour, each hour keeping at most its extraterrestrial irradiation, so the day keeps
      // its energy and no hour holds an impossible value; what the noon hours cannot take
      // stays there (the check above refuses a file where that is much).
      auto passa = [&](int de, int para) {
        const double excesso = global[de] - sol[de].etrh;
        if (excesso <= 0 || global[de] <= 0) return;
        const double parte = excesso / global[de];
        global[para] += excesso;
        difusa[para] += difusa[de] * parte;
        global[de] -= excesso;
        difusa[de] -= difusa[de] * parte;
      };
      if (comSol[0] >= 0) {
        for (int h = comSol[0]; h < 11; ++h) passa(h, h + 1);
        for (int h = comSol[1]; h > 12; --h) passa(h, h - 1);
      }
      for (int h = 0; h < 24; ++h, ++r) {
        const size_t i = static_cast<size_t>(r);
        // (Never below zero: moving an hour's excess can leave its diffuse a rounding above its global.)
        double direta = std::max(0.0, global[h] - difusa[h]);
        // No more beam than a direct normal of the extraterrestrial irradiance gives.
        direta = sol[h].cosZenitalMeio <= 0 ? 0.0 : std::min(direta, sol[h].etrn * sol[h].cosZenitalMeio);
        d.serie_ano[i] = static_cast<float>(opcoes.ano);
        d.serie_mes[i] = static_cast<float>(mes);
        d.serie_dia[i] = static_cast<float>(dia);
        d.serie_hora[i] = static_cast<float>(r);
        d.serie_etrh[i] = sol[h].etrh;
        d.serie_costz[i] = sol[h].cosZenitalMeio;
        d.serie_glo[i] = global[h];
        d.serie_dir[i] = direta;
        d.serie_dif[i] = global[h] - direta;
        d.serie_temp10[i] = static_cast<float>(temperatura[i] * 10.0);
      }
    }
  }
  const double parteSemSol = energiaTotal > 0 ? energiaSemSol / energiaTotal : 0.0;
  const double parteAcima = energiaTotal > 0 ? energiaAcima / energiaTotal : 0.0;
  if (parteSemSol > kParteMaximaSemSol || parteAcima > kParteMaximaAcimaExtraterrestre) {
    const std::string longitudeTrocada = TextoDuasCasas(-lon);
    return R::falha(
        "A posição ou o fuso horário do arquivo não correspondem ao relógio das suas horas: " +
        TextoFixo(parteSemSol * 100, 0) + "% da irradiação cai em horas sem sol e " + TextoFixo(parteAcima * 100, 0) +
        "% passa da irradiação extraterrestre. Confira o sinal da longitude (com o sinal trocado ela seria " +
        longitudeTrocada + ") e o fuso horário (" + TextoFixo(*medido.fuso, 1) +
        " h); o ano não foi aberto, para não gravar radiação em horas sem sol.");
  }
  double beta = opcoes.superficie.inclinacao;
  RecalculaSuperficieAno(d, beta, opcoes.superficie.azimute, opcoes.superficie.albedo, phi);
  d.serie_modif = d.serie_modif_calc;
  cabecalho.superficie.azimuteGraus = static_cast<double>(ArredondaPar(opcoes.superficie.azimute / kGrausParaRad));
  cabecalho.superficie.inclinacaoGraus = std::fabs(static_cast<double>(ArredondaPar(beta / kGrausParaRad)));
  cabecalho.superficie.albedo = opcoes.superficie.albedo;
  cabecalho.anos = 1;
  return R::ok(std::move(d));
}

}  // namespace quorvant
