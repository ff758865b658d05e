#pragma once
// The persistent temperature model: daily means that persist from day to day with a
// realistic spread, each month's mean and mean diurnal range kept to the site's values.
// The hourly course of each day is the default model's.
#include <vector>

#include "generation/aleatorio.h"
#include "generation/parametros_geracao.h"
#include "generation/sequencia_kt_diaria.h"
#include "generation/temperaturas_horarias.h"

namespace quorvant {

// Daily mean temperatures of a whole run, 365·anos days in order (°C): a seasonal course
// through the months' means (straight lines between the middles of the months, so that
// each month's mean is the site's), plus departures that follow a first-order
// autoregressive process with lag-1 coefficient kPersistenciaDiaria and the standard
// deviation DesvioDiario of each month's minimum and maximum. Each month of each year then has
// exactly the site's mean: the departures' monthly means are taken out along straight
// lines between the months, not by steps. TMed, TMin: months 1..12 at index 0..11.
// `persistencia` and `escalaDesvio` (the climate model's) replace kPersistenciaDiaria and
// scale every month's DesvioDiario.
std::vector<float> MediasDiariasPersistentes(const MensaisSimples& TMed, const MensaisSimples& TMin,
                                             const MensaisSimples& TMax, int anos, FonteAleatoria& aleatorio,
                                             double persistencia = kPersistenciaDiaria, double escalaDesvio = 1.0);

// Standard deviation of the daily mean temperatures around the seasonal course for a
// month of mean minimum tn and maximum tx (°C): the default model's scatter 4.2 - 0.15·tn,
// at most kDesvioPorAmplitude times the month's mean diurnal range (in cold months the
// scatter by the minimum alone grows past what measured months show), at least 0.1,
// times kEscalaDesvioDiario.
double DesvioDiario(float tn, float tx);

// After a month's hours are made: each day's departures from its mean are scaled so the
// month's mean diurnal range (largest minus smallest hour) is tx - tn, the hours are
// held to the day bounds, and the month is shifted to its mean tm (°C). The departures
// are taken from a line through the days' means, so two days meet at midnight as they
// did before the scaling; the first night then joins the hour before the month
// (TUltimaHoraAnterior), fading out in kHorasMinimasTransicao hours.
void AjustaAmplitudesMes(MesTemperatura& mes, int dias, float tn, float tx, float tm, const LimitesTemperatura& limites);

}  // namespace quorvant
