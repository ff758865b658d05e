#pragma once
// The climate-year writer: hourly temperatures month by month and the generated
// variant of DadosClima.met.
#include <array>
#include <vector>
#include <string>

#include "core/pasta_programa.h"
#include "generation/aleatorio.h"
#include "generation/cabecalho_ano.h"
#include "generation/componentes_horarias.h"
#include "generation/controle_geracao.h"
#include "generation/modelos_geracao.h"
#include "generation/resultado_geracao.h"
#include "generation/sequencia_kt_diaria.h"

namespace quorvant {

// Writes `destino` (normally Projeto/DadosClima/DadosClima.met) from the hourly values
// of ComponentesHorarias and the site's monthly temperatures (months 1..12 at index
// 0..11, °C); latitude in degrees. The header is `cabecalho`'s, the tilt as given, and
// the file holds cabecalho.anos years. The file replaces the old one only when every
// month was written: a give-up, a failed month test or a cancellation leave the old
// file as it was. `umidade`: the months' relative humidity (%; 0: not known), which the
// climate temperature model reads. `anomaliasTemperatura`, when not empty, holds for each year the °C
// added to the twelve months' temperatures (years that differ from each other).
ResultadoGeracao GeraAnoClimatico(const HorasGeradas& horas, const MensaisSimples& TMed, const MensaisSimples& TMin,
                                  const MensaisSimples& TMax, float latitude, const CabecalhoAno& cabecalho,
                                  const std::filesystem::path& destino, FonteAleatoria& aleatorio,
                                  const EtapaProgresso& etapa = {},
                                  ModeloTemperatura modelo = ModeloTemperatura::Padrao,
                                  const std::vector<std::array<double, 12>>& anomaliasTemperatura = {},
                                  const std::array<double, 12>& umidade = {});

}  // namespace quorvant
