#pragma once
// The steps of the PVWatts version 5 chain (Dobos, "PVWatts Version 5 Manual", NREL/TP-
// 6A20-62641, 2014), one function each, in the order an hour goes through them: the
// cover's transmittance of the beam, the cell temperature, the DC power of the array,
// the system losses and the inverter. Pure functions of one hour; the year's loop is in
// fv/energia_fv.h.
namespace quorvant {

// The glass cover of PVWatts' physical incidence-angle model (Dobos 2014, after De Soto,
// Klein and Beckman 2006): refractive index, extinction coefficient (1/m) and
// thickness (m).
struct CoberturaVidro {
  double indice = 1.526;
  double extincaoPorM = 4.0;
  double espessuraM = 0.002;
};

// Transmittance of the cover at the incidence whose cosine is `cosIncidencia`, relative
// to its transmittance at normal incidence (Fresnel reflection of the two polarisations
// and absorption along the refracted path). 1 at normal incidence, 0 at 90° and for a
// beam from behind (a cosine of 0 or less).
double ModificadorIncidenciaFisico(double cosIncidencia, const CoberturaVidro& vidro = {});

// The Sandia module-temperature model (King, Boyson and Kratochvil, "Photovoltaic Array
// Performance Model", SAND2004-3535, 2004, eqs. 11 and 12): the back of the module at
// E·exp(a + b·WS) + Ta, and the cell ΔT·E/1000 above it. E is the irradiance on the plane
// of the array (W/m²), Ta the air temperature (°C), WS the wind speed at 10 m (m/s).
struct ParametrosSandia {
  double a = 0;
  double b = 0;         // s/m
  double deltaTC = 0;   // °C at 1000 W/m²
};
// Glass/cell/polymer sheet on an open rack, and with an insulated back (on a roof, no air
// flowing behind).
inline constexpr ParametrosSandia kSandiaRackAberto{-3.56, -0.075, 3.0};
inline constexpr ParametrosSandia kSandiaTelhado{-2.81, -0.0455, 0.0};

double TemperaturaCelulaSandia(double irradianciaWm2, double temperaturaArC, double ventoMs,
                               const ParametrosSandia& parametros);

// The DC power of the array (Dobos 2014): Pdc0 · (E/1000) · (1 + γ (Tc − 25)), with
// E the irradiance transmitted to the cells (W/m²), Tc the cell temperature (°C), Pdc0
// the nameplate DC rating (W) and γ the temperature coefficient (1/°C, negative). Never
// below zero.
double PotenciaCcPvwatts(double irradianciaEfetivaWm2, double temperaturaCelulaC, double potenciaNominalW,
                         double coeficienteTemperatura);

// The system losses of PVWatts (Dobos 2014), each in percent, and their
// default values: together 14.08 %.
struct PerdasSistema {
  double sujeira = 2;            // soiling
  double sombreamento = 3;       // shading
  double neve = 0;               // snow
  double descasamento = 2;       // mismatch
  double fiacao = 2;             // wiring
  double conexoes = 0.5;         // connections
  double degradacaoLuz = 1.5;    // light-induced degradation
  double placa = 1;              // nameplate rating
  double idade = 0;              // age
  double disponibilidade = 3;    // availability
};

// The total of the losses, percent: 100 · (1 − Π (1 − perda/100)).
double PerdaTotalPct(const PerdasSistema& perdas);

// The PVWatts inverter (Dobos 2014): with ζ = Pdc / Pdc0,inv, where
// Pdc0,inv = Pac0 / ηnom is the DC input of the rated AC output,
//   η = (ηnom / ηref) · (−0.0162 ζ − 0.0059/ζ + 0.9858),   ηref = 0.9637,
// and the AC power η · Pdc, never above Pac0 (clipping) nor below zero. Powers in W.
inline constexpr double kEficienciaReferenciaInversor = 0.9637;
double PotenciaCaPvwatts(double potenciaCcW, double potenciaNominalCaW, double eficienciaNominal);

}  // namespace quorvant
