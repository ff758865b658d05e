#pragma once
// Hourly air temperatures of one month, from the site's monthly temperatures and the
// month's generated hourly global irradiation.
#include <array>
#include <optional>

#include "generation/aleatorio.h"
#include "generation/controle_geracao.h"
#include "generation/modelos_geracao.h"
#include "generation/sequencia_kt_diaria.h"
#include "generation/temperaturas_diarias.h"

namespace quorvant {

// [hour 0..23][day 1..31]
using HorasMesSimples = std::array<std::array<float, 32>, 24>;
using HorasMesDuplo = std::array<std::array<double, 32>, 24>;

// Inputs and outputs of one month.
struct MesTemperatura {
  HorasMesSimples GloMes{};   // input: hourly global horizontal irradiation, Wh/m²
  ValoresDiaMes PicoDiario{};  // input: each day's largest GloMes (0 if none above 0)
  HorasMesDuplo TempMes{};     // output: °C
  // input: the temperature at 23 h of the day before the month's first day, when the
  // run has one (the previous month's last day); the first day's night joins it.
  std::optional<double> TUltimaHoraAnterior;
  // Work values, kept for inspection.
  ValoresDiaMes TMedDia{}, AmplitudeDia{}, TMaxDia{};
};

enum class DesfechoTemperatura {
  Concluido,
  Desistiu,   // the day test (or the daily-mean draw) ran past its limit
  MesFalhou,  // the month's mean temperature is off by more than the month tolerance
  Cancelado,
};

inline constexpr const char* kMensagemDificuldade =
    " Houve uma dificuldade em gerar os dados para esta localidade \n"
    "Por favor tente repetir ou escolher uma localidade próxima";
inline constexpr const char* kMensagemProblemaGeracao =
    "Por motivo não identificado, o valor de Temperatura Média gerada\n"
    "difere da Temperatura Média dos dados\n"
    " Por Favor tente iniciar o processo novamente a partir do Mapa";

// Bounds of every hour of a month (the bounds test), °C, from the month's mean daily
// minimum tn and maximum tx (°C) and the latitude in degrees; never closer to tx and tn
// than tx - tn.
struct LimitesTemperatura {
  double inferior;
  double superior;
};
LimitesTemperatura LimitesDia(float tn, float tx, float latitude);

// Fills mes.TempMes for the days 1..DiasNoMes(m). TMed, TMin, TMax: the site's months
// 1..12 at index 0..11, °C; latitude in degrees; anos: the number of years N.
// The persistent model takes the month's daily means from mes.TMedDia (filled by the
// caller from MediasDiariasPersistentes), keeps each day's mean, and brings the month's
// mean diurnal range to TMax - TMin.
// The climate model (`horaMaxima`, solar hours, given) works as the persistent one and
// moves each day's maximum to that hour (DeslocaMaxima) before the month's range is fitted.
DesfechoTemperatura TemperaturasHorarias(int m, const MensaisSimples& TMed, const MensaisSimples& TMin,
                                         const MensaisSimples& TMax, float latitude, int anos, MesTemperatura& mes,
                                         FonteAleatoria& aleatorio, const EtapaProgresso& etapa = {},
                                         ModeloTemperatura modelo = ModeloTemperatura::Padrao,
                                         std::optional<double> horaMaxima = std::nullopt);

}  // namespace quorvant
