/*
 * Bounds generated clearness indices, stored in thousandths, by clear-sky values built from the
 * site's altitude and each month's Linke turbidity. That turbidity comes from the month's
 * temperature and humidity through precipitable water. Hourly bounds come from a 365-day table of
 * clear-sky index, extraterrestrial irradiation and full-sun flags, which is recomputed on every
 * call. Every hour clipped off a day is given back to that day's other hours in proportion to
 * their room. The climate variant widens each day's ceiling as the day grows cloudier. It then
 * lifts dark full-sun hours to a floor, paying for the lift out of the brighter hours.
 */
#include "generation/teto_ceu_claro.h"

#include <algorithm>
#include <cmath>

#include <memory>

#include "core/calendario.h"
#include "solar/ceu_claro.h"
#include "solar/geometria.h"
#include "solar/radiacao.h"

namespace quorvant {

CeuClaroLocal CeuClaroDoLocal(double altitudeM, const MensaisSimples& tmed, const std::array<double, 12>& urel) {
  CeuClaroLocal c;
  // A non-finite or non-positive altitude is taken as sea level. A humidity at or below 0 is
  // replaced by the default, and any value above 100 is capped.
  c.altitudeM = std::isfinite(altitudeM) && altitudeM > 0 ? altitudeM : 0.0;
  for (size_t m = 0; m < 12; ++m) {
    const double u = urel[m] > 0 ? std::min(urel[m], 100.0) : kUmidadePadraoCeuClaro;
    c.linke[m] = TurbidezLinke(c.altitudeM, AguaPrecipitavel(tmed[m], u));
  }
  return c;
}

std::array<float, 13> TetoKtDiario(const CeuClaroLocal& ceu, float latitude) {
  // Index 0 stays 0. Months 1..12 hold the clear-sky daily index of the month's typical day, times
  // 1000.
  std::array<float, 13> teto{};
  for (int m = 1; m <= 12; ++m)
    teto[m] = static_cast<float>(1000.0 * KtDiarioCeuClaro(DiaTipicoMes(m), latitude, ceu.altitudeM, ceu.linke[m - 1]));
  return teto;
}

namespace {

// The clear-sky index and extraterrestrial irradiation of every hour of the year, and
// whether the sun is up all through the hour.
struct HorasCeuClaro {
  std::array<std::array<double, 24>, 365> kc{}, extra{};
  std::array<std::array<bool, 24>, 365> solPleno{};
};

std::unique_ptr<HorasCeuClaro> CalculaHorasCeuClaro(float latitude, const CeuClaroLocal& ceu) {
  // The three tables take about 150 kB, so they are kept on the heap. Day n counts from 0 here,
  // while the solar functions count from 1.
  auto c = std::make_unique<HorasCeuClaro>();
  for (int n = 0; n < 365; ++n) {
    const int mes = MesEDiaDoAno(n).mes;
    const double gama = AnguloDiario(static_cast<int16_t>(n + 1));
    const double delta = Declinacao(gama);
    for (int h = 0; h < 24; ++h) {
      c->kc[n][h] = KtHorarioCeuClaro(static_cast<int16_t>(n + 1), h, latitude, ceu.altitudeM,
                                      ceu.linke[static_cast<size_t>(mes - 1)], &c->extra[n][h]);
      // Requires the sun above the horizon at both ends of the hour, h and h + 1.
      c->solPleno[n][h] = CosZenital(delta, latitude, AnguloHorario(static_cast<float>(h))) > 0 &&
                          CosZenital(delta, latitude, AnguloHorario(static_cast<float>(h + 1))) > 0;
    }
  }
  return c;
}

// Brings the hours of one day within `lim` (thousandths), handing what the bounds take to
// the other hours in proportion to their room; the day keeps its total.
void LimitaDia(int16_t* kt, const std::array<double, 24>& lim, const std::array<double, 24>& i0) {
  double excesso = 0, folga = 0;
  for (int h = 0; h < 24; ++h) {
    if (kt[h] > lim[h]) excesso += (kt[h] - lim[h]) * i0[h];
    else if (kt[h] > 0) folga += (lim[h] - kt[h]) * i0[h];
  }
  if (excesso <= 0) return;
  // Excess and room are weighted by i0, so they compare energy. For example, an excess of 50·i0
  // against a room of 200·i0 gives 0.25, and each lower hour rises by a quarter of its room. When
  // the room is smaller than the excess, every lower hour ends at its bound. Hours at or below 0
  // are left unchanged.
  const double parte = folga > 0 ? std::min(1.0, excesso / folga) : 0.0;
  for (int h = 0; h < 24; ++h) {
    if (kt[h] > lim[h]) kt[h] = static_cast<int16_t>(std::floor(lim[h]));
    else if (kt[h] > 0) kt[h] = static_cast<int16_t>(std::floor(kt[h] + (lim[h] - kt[h]) * parte + 0.5));
  }
}

}  // namespace

void LimitaKtHorario(std::vector<int16_t>& ktHorario, float latitude, const CeuClaroLocal& ceu) {
  // A trailing part of a day with fewer than 24 hours is left untouched. The expression d % 365
  // gives every year the same bounds.
  const size_t dias = ktHorario.size() / 24;
  // The bounds repeat every year: computed once per day of the year.
  const auto c = CalculaHorasCeuClaro(latitude, ceu);
  std::array<std::array<double, 24>, 365> limite{};
  for (int n = 0; n < 365; ++n)
    for (int h = 0; h < 24; ++h) limite[n][h] = std::min(1000.0, 1000.0 * c->kc[n][h] * (1.0 + kMargemRealceNuvens));
  for (size_t d = 0; d < dias; ++d) LimitaDia(&ktHorario[d * 24], limite[d % 365], c->extra[d % 365]);
}

LimitesKtClima LimitesKtDiarioClima(const CeuClaroLocal& ceu, float latitude, const MensaisSimples& radiacao,
                                    const MensaisSimples& tmed, const std::array<double, 12>& urel) {
  LimitesKtClima l;
  const auto tetoCeu = TetoKtDiario(ceu, latitude);
  for (int m = 1; m <= 12; ++m) {
    const size_t i = static_cast<size_t>(m - 1);
    const int16_t n = DiaTipicoMes(m);
    const double gama = AnguloDiario(n);
    const double h0 = IrradiacaoExtraterrestreDiaria(n, Declinacao(gama), FatorExcentricidade(gama), latitude);
    const double kt = h0 > 0 ? radiacao[i] * 1000.0 / h0 : 0.0;
    const double u = (urel[i] > 0 ? std::min(urel[i], 100.0) : kUmidadePadraoCeuClaro) / 100.0;
    const double w = AguaPrecipitavel(tmed[i], 100.0 * u);
    const double maior = 0.267 + 0.600 * kt - 0.115 * std::log(w) + 0.350 * u + kMargemTetoClima;
    const double menor = -0.111 + 0.927 * kt + 0.152 * std::log(w) - 0.450 * u - kMargemPisoClima;
    // The ceiling is the smaller of the fitted bound and the clear-sky ceiling, but never below
    // the month's own kt times kFolgaTetoMedia. For a polar night h0 is 0, so kt is 0 and the
    // floor is 0.
    const double teto = std::max(std::min(1000.0 * maior, static_cast<double>(tetoCeu[m])), 1000.0 * kt * kFolgaTetoMedia);
    l.teto[m] = static_cast<float>(teto);
    l.piso[m] = static_cast<float>(std::clamp(1000.0 * menor, 0.0, 1000.0 * kt * kFolgaPisoMedia));
  }
  return l;
}

void LimitaKtHorarioClima(std::vector<int16_t>& ktHorario, float latitude, const CeuClaroLocal& ceu) {
  const size_t dias = ktHorario.size() / 24;
  const auto c = CalculaHorasCeuClaro(latitude, ceu);
  for (size_t d = 0; d < dias; ++d) {
    int16_t* kt = &ktHorario[d * 24];
    const auto& kc = c->kc[d % 365];
    const auto& i0 = c->extra[d % 365];
    double soma = 0, somaI0 = 0;
    for (int h = 0; h < 24; ++h) soma += kt[h] * i0[h], somaI0 += i0[h];
    const double ktDia = somaI0 > 0 ? soma / somaI0 / 1000.0 : 0.0;
    // The cloudiness share is 0 at kKtDiaClaro and 1 at kKtDiaNublado, linear between them. A day
    // halfway between gets half of kRealceMaximoClima.
    const double nublado = std::clamp((kKtDiaClaro - ktDia) / (kKtDiaClaro - kKtDiaNublado), 0.0, 1.0);
    const double margem = kMargemRealceNuvens + kRealceMaximoClima * nublado;
    std::array<double, 24> lim{};
    for (int h = 0; h < 24; ++h) lim[h] = std::min(1000.0, 1000.0 * kc[h] * (1.0 + margem));
    LimitaDia(kt, lim, i0);
    // The floor of the hours with the sun up all through them.
    double falta = 0, acima = 0;
    std::array<double, 24> piso{};
    for (int h = 0; h < 24; ++h) {
      if (!c->solPleno[d % 365][h] || i0[h] <= 0) continue;
      // The floor keeps the hour's irradiation, kt·i0/1000, at 2 or more. For example, i0 = 100
      // gives a floor of 20 thousandths.
      piso[h] = std::ceil(std::max(1000.0 * kKtHorarioMinimo, 1000.0 * 2.0 / i0[h]));
      if (kt[h] < piso[h]) falta += (piso[h] - kt[h]) * i0[h];
    }
    if (falta <= 0) continue;
    for (int h = 0; h < 24; ++h)
      if (kt[h] > piso[h]) acima += (kt[h] - piso[h]) * i0[h];
    if (acima <= falta) continue;  // a day too dark to lift: left as it is
    // The deficit is taken from the hours above the floor in proportion to their height over it.
    // This step runs only when acima exceeds falta, so parte stays below 1 and no hour is pushed
    // under its floor.
    const double parte = falta / acima;
    for (int h = 0; h < 24; ++h) {
      if (kt[h] < piso[h]) kt[h] = static_cast<int16_t>(piso[h]);
      else if (kt[h] > piso[h]) kt[h] = static_cast<int16_t>(std::floor(kt[h] - (kt[h] - piso[h]) * parte + 0.5));
    }
  }
}

}  // namespace quorvant
