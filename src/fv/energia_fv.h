#pragma once
// The energy of a photovoltaic system from a climate year: the PVWatts version 5 chain
// (fv/pvwatts.h) hour by hour on the year's own plane-of-array components, summed by month
// and by year; for a file of several years, each year's total and their P50 and P90; and,
// given a consumption, the system size that covers it (fv/compensacao.h).
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/resultado.h"
#include "fv/compensacao.h"
#include "fv/pvwatts.h"
#include "generation/ano_climatico.h"
#include "results/anos_p50_p90.h"

namespace quorvant {

// The module's technology, by its power temperature coefficient.
enum class TipoModulo { Padrao, Premium, FilmeFino };
// How the modules are mounted, by the Sandia temperature parameters.
enum class MontagemModulo { RackAberto, Telhado };

// γ of a technology, 1/°C: −0.0047 (standard), −0.0035 (premium), −0.0020 (thin film).
double CoeficienteTemperatura(TipoModulo modulo);
ParametrosSandia ParametrosDaMontagem(MontagemModulo montagem);

// The system. Defaults: 1 kWp, standard modules on an open rack, PVWatts' losses
// (14.08 %), an inverter of 96 % nominal efficiency and a DC/AC ratio of 1.2.
struct OpcoesFV {
  double potenciaKwp = 1;
  TipoModulo modulo = TipoModulo::Padrao;
  MontagemModulo montagem = MontagemModulo::RackAberto;
  PerdasSistema perdas;
  std::optional<double> perdaTotalPct;  // given: the total losses, in place of the list's
  double eficienciaInversorPct = 96;
  double razaoCcCa = 1.2;
};

// The ranges of the options, for the messages and the boxes.
inline constexpr double kPotenciaMinimaKwp = 0.01, kPotenciaMaximaKwp = 100000;
inline constexpr double kPerdaMaximaPct = 99;
inline constexpr double kEficienciaInversorMinimaPct = 80, kEficienciaInversorMaximaPct = 99.5;
inline constexpr double kRazaoCcCaMinima = 0.5, kRazaoCcCaMaxima = 3;

// The total losses of the system, percent: the given total, else the list's.
double PerdaDoSistemaPct(const OpcoesFV& opcoes);

// Options within their ranges; otherwise a message naming the field and its range.
Status VerificaOpcoesFV(const OpcoesFV& opcoes);

// One hour of the chain. Irradiances in W/m² (the hour's Wh/m²), powers in W (the hour's Wh).
struct HoraFV {
  double feixeWm2 = 0, ceuWm2 = 0, soloWm2 = 0;  // beam, sky diffuse and ground-reflected on the plane
  double cosIncidencia = 0;                      // of the beam on the plane
  double temperaturaArC = 0;
  double planoWm2 = 0;     // on the plane of array: beam + sky + ground
  double modificador = 0;  // the cover's transmittance of the beam (ModificadorIncidenciaFisico)
  double efetivaWm2 = 0;   // reaching the cells: beam · modificador + sky + ground
  double ventoMs = 0;
  double celulaC = 0;      // cell temperature (Sandia, on the plane-of-array irradiance)
  double ccW = 0;          // DC power after the system losses
  double caW = 0;          // AC power out of the inverter
};

// The chain for one hour: beam, sky diffuse and ground-reflected irradiance on the plane
// (W/m²), the cosine of the beam's incidence, air temperature (°C) and wind (m/s).
HoraFV CalculaHoraFV(double feixeWm2, double ceuWm2, double soloWm2, double cosIncidencia, double temperaturaArC,
                     double ventoMs, const OpcoesFV& opcoes);

// One year through the chain, on its own solar hours.
struct AnoFV {
  std::vector<HoraFV> horas;           // 8760
  std::array<double, 12> mensalKwh{};  // AC energy of each month
  double anualKwh = 0;
  double planoKwhM2 = 0;               // irradiation on the plane of array in the year
};

// The year's hours: beam, sky and ground from TiltDIR, TiltDIF and TiltAlb, the beam's
// incidence from CosAng (the cosine at the middle of the hour, as the year holds it), the
// temperature from Temp*10, and `ventoMs` (8760 values).
AnoFV CalculaAnoFV(const DadosAnoClimatico& ano, std::span<const double> ventoMs, const OpcoesFV& opcoes);

// Where the hourly wind of the cell temperature came from.
enum class OrigemVento {
  Medido,   // the measured year's own (a missing hour takes its month's mean)
  Normais,  // the hourly wind the exports model (generation/clima_complementar.h) from the
            // wind normals recorded with the year
  Padrao,   // the same model without normals: a monthly mean of kVentoMedioPadraoMs
};

// What a file of one or more years gives.
struct RelatorioFV {
  OpcoesFV opcoes;
  double perdaTotalPct = 0;
  CabecalhoAno cabecalho;               // the first year's: the site and the surface
  std::vector<AnoFV> anos;
  std::array<double, 12> mensalKwh{};   // mean of the years
  double anualKwh = 0;                  // mean of the years
  double planoKwhM2 = 0;                // mean of the years
  double razaoDesempenho = 0;           // performance ratio: anualKwh / (kWp · planoKwhM2)
  std::vector<double> totaisAnuaisKwh;  // one per year
  ProbabilidadesAnuais pAnual;          // of the totals, kWh
  std::array<ProbabilidadesAnuais, 12> pMensal;  // of each month's energy over the years, kWh
  std::optional<DimensionamentoFV> dimensionamento;
  OrigemVento origemVento = OrigemVento::Padrao;

  int NumeroAnos() const { return static_cast<int>(anos.size()); }
  bool PoucosAnos() const { return NumeroAnos() < kAnosMinimosP90; }
  // kWh/kWp of a figure in kWh.
  double PorKwp(double kwh) const { return kwh / opcoes.potenciaKwp; }
};

// The energy of `anos` (one or more consecutive years of one file) with their hourly wind
// (`vento[k]`, 8760 m/s, for year k), and the size for `consumo` when given. Refuses
// options out of range, a year without temperature (Temp*10 zero in every hour) and a
// year without the components on its surface (TiltDIR, TiltDIF and TiltAlb zero in every
// hour while it has sun).
Resultado<RelatorioFV> CalculaEnergiaFV(std::span<const DadosAnoClimatico> anos,
                                        std::span<const std::vector<double>> vento, const OpcoesFV& opcoes,
                                        const std::optional<ConsumoFV>& consumo = std::nullopt);

}  // namespace quorvant
