#pragma once
// The monthly fields of a site's other normals (NormaisMensais) as the station database,
// the estimate between stations and the manual entry see them: the member, the database
// column prefix ("<prefixo>_<Mês>"), the name and unit the messages use, and the range
// the one rule of a site's monthly values accepts.
#include <array>
#include <string_view>

#include "core/normais_mensais.h"

namespace quorvant {

struct CampoNormal {
  NormaisMensais::Mensal NormaisMensais::*membro;
  std::string_view coluna;
  const char* nome;
  double minimo, maximo;
  const char* unidade;
  bool direcao;  // an angle: estimated as a mean direction, not a mean number
};

inline constexpr std::array<CampoNormal, 9> kCamposNormais = {{
    {&NormaisMensais::tOrvalhoC, "PontoOrvalho", "Ponto de orvalho", -50, 60, " °C", false},
    {&NormaisMensais::ventoMs, "Vento", "Velocidade do vento", 0, 40, " m/s", false},
    {&NormaisMensais::direcaoVentoGraus, "DirecaoVento", "Direção do vento", 0, 360, "°", true},
    {&NormaisMensais::pressaoNivelMarHpa, "PressaoNivelMar", "Pressão ao nível do mar", 850, 1100, " hPa", false},
    {&NormaisMensais::nebulosidadeDecimos, "Nebulosidade", "Nebulosidade", 0, 10, " décimos", false},
    {&NormaisMensais::precipitacaoMm, "Precipitacao", "Precipitação", 0, 3000, " mm", false},
    {&NormaisMensais::umidade12UtcPct, "Umidade12UTC", "Umidade relativa às 12 UTC", 0, 100, " %", false},
    {&NormaisMensais::umidade18UtcPct, "Umidade18UTC", "Umidade relativa às 18 UTC", 0, 100, " %", false},
    {&NormaisMensais::umidade24UtcPct, "Umidade24UTC", "Umidade relativa às 24 UTC", 0, 100, " %", false},
}};

// Index of the dew point in kCamposNormais (its rule also compares it with the mean
// temperature).
inline constexpr std::size_t kCampoPontoOrvalho = 0;

// The altitude's range, m (the Dead Sea shore to the highest summits).
inline constexpr double kAltitudeMinima = -500, kAltitudeMaxima = 9000;

// Sea-level pressure of the standard atmosphere, hPa: the value where no station has one.
inline constexpr double kPressaoPadraoNivelMarHpa = 1013.25;

}  // namespace quorvant
