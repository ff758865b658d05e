#pragma once
// Fixed figures of the climate-year generation, and the choices made where the model
// leaves a precision or a limit open. Every such choice lives here and nowhere else.
#include <cstdint>

namespace quorvant {

// General rules:
// - A value the model calls single precision is computed in double precision and
//   rounded to single when stored.
// - Steps hand their results over in memory, with exactly the values a reader of the
//   step's file would get: each real is written with 7 (single) or 15 (double)
//   significant digits, parsed back as a double and stored in the reader's type.
// - matmark1.dat: each value is read as a double, rounded to single, then multiplied
//   by 1000 in single precision.

// --- Run size -------------------------------------------------------------------
inline constexpr int kMinAnos = 1;
inline constexpr int kMaxAnos = 20;            // the candidate store grows with the year count
// The one rule of a run's year count.
inline constexpr bool AnosValidos(long long anos) { return anos >= kMinAnos && anos <= kMaxAnos; }
inline constexpr int kCandidatosPorAno = 100;  // candidate months drawn per generated year
inline constexpr int kDiasPorAno = 365;
inline constexpr int kHorasPorAno = 8760;

// --- Daily clearness-index sequences ----------------------------------------------
inline constexpr int kNumClasses = 20;
inline constexpr int kNumEstados = 10;
inline constexpr int16_t kLimitesClasse[kNumClasses + 1] = {0,   300, 340, 360, 380, 400, 420,
                                                            440, 460, 480, 500, 520, 540, 560,
                                                            580, 600, 620, 640, 660, 700, 1000};
inline constexpr int kKtDiarioMaximoSorteado = 850;  // thousandths, before the rescale

// Width of one Markov state, thousandths: held in single precision, as are the
// matrix limits it comes from and the state bounds built by adding it.
inline float LarguraEstado(float ktMax, float ktMin) { return (ktMax - ktMin) / 10.0f; }

// Reference index that picks the starting state of each candidate: the previous
// month's mean index (December's for January) times 1000, in single precision.
inline float ReferenciaMesAnterior(float ktMedioMesAnterior) { return ktMedioMesAnterior * 1000.0f; }

// Block choice: the mean of a block and its deviation from the target are computed in
// double precision; the deviation is stored (and written to mindif.dat) as single.
// Rescale: Hg, Hm and e in double precision; every index becomes round(k / (1 + e)).
// A block whose indices are all zero (Hm = 0) is left as drawn, then clamped.

// --- Hourly radiation ----------------------------------------------------------------
inline constexpr int kMaxTentativasHorarias = 50;  // further attempts: c > 50 ends the loop
inline constexpr double kToleranciaDiaHoraria = 0.05;
inline constexpr float kI0MinimoKtHorario = 10.0f;  // slots at or below get index 0
// Autoregressive hourly model: innovations drawn per hour to keep its index in [0, 1]
// before it is held there; shifts that bring the middle hours to the day's total.
inline constexpr int kMaxSorteiosTruncados = 20;
inline constexpr int kMaxDeslocamentosDia = 8;
inline constexpr double kMaxCoeficienteAutorregressivo = 0.95;
// Added to the TAG lag-1 coefficient: with it the lag-1 autocorrelation of kt minus the
// day's Kt measures 0.46 in 10-year runs from the monthly means of the Miami (TMY2) and
// Greensboro (TMY3) files, against 0.52 and 0.51 in the files themselves (0.35 without it).
inline constexpr double kAumentoCoeficienteAutorregressivo = 0.15;

// --- Hourly temperature ---
// The trend term of the daily means is left flat (factor 1) where the month's typical
// day has no extraterrestrial irradiation (polar night).---------------------------------------------------------
inline constexpr int kMaxTentativasAmplitude = 501;
inline constexpr int kMaxTentativasDia = 10000;  // corrections of v within one day
// The daily-mean draw of a month is repeated until its mean is within 0.2 °C of the
// site's value; past this many repetitions the generation gives up (day-test message).
inline constexpr int kMaxRepeticoesMediasDiarias = 20000;
// Redos of one day forced by the bounds test once its amplitude is down to 2 °C; past
// this many the day is accepted as computed at amplitude 2.
inline constexpr int kMaxRefazimentosLimites = 200;
inline constexpr float kAmplitudeMinima = 2.0f;
// Heating of the hourly course: the previous hour's irradiation enters a first-order lag
// with this share per hour (a time constant of about two hours), and the lagged value is
// divided by its daily largest value, or by this share of the day's peak irradiation when
// that is larger.
inline constexpr double kInerciaTermica = 0.4;
inline constexpr double kFracaoPicoAquecimento = 0.8;
// The difference at midnight between two days' courses fades out over the night hours up
// to sunrise, and over at least this many hours.
inline constexpr int kHorasMinimasTransicao = 4;
// Persistent temperature model: lag-1 coefficient of the daily departures; each day's
// mean is kept to this much (°C); sweeps of the fit of lines through the months' middles.
inline constexpr double kPersistenciaDiaria = 0.75;
// The default model's scatter of the daily means, 4.2 - 0.15·TMin, read as a standard
// deviation and widened by this factor: the within-month spread of the daily means then
// measures 2.5 and 0.5 °C in January and July at Miami (3.9 and 1.0 in the TMY2 file),
// 6.0 and 1.6 °C at Greensboro (5.1 and 2.8 in the TMY3 file).
inline constexpr double kEscalaDesvioDiario = 1.5;
// The scatter of the daily means is at most this share of the month's Tmax - Tmin: a
// spread of 5.0 °C for Greensboro's January (5.1 in the TMY3 file), 3.2 °C for a cold
// maritime month of range 6 °C (about 2.8 measured), and no change in warm months.
inline constexpr double kDesvioPorAmplitude = 0.35;
inline constexpr double kToleranciaDiaPersistente = 0.005;
inline constexpr int kVarreduraMediasMensais = 40;
// P̄ (mean of the month's daily peaks) is single precision, summed in double.
// v (the day's heating correction) is single precision, like the coefficient c.
// Where a day's peak is 0, or all the month's peaks are equal, the terms divided by
// them are taken as 0.

// Day test tolerance, °C, for N years.
inline double ToleranciaDia(int anos) { return 0.5 * (1.0 + 0.3 * anos); }
// Month test tolerance, °C, for N years.
inline double ToleranciaMes(int anos) { return 1.0 + 0.2 * anos; }

}  // namespace quorvant
