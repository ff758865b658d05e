#pragma once
// What the outside formats say about the site and the year besides the hourly values.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resultado.h"
#include "generation/ano_climatico.h"
#include "generation/clima_complementar.h"

namespace quorvant {

class ContornosEstados;

// The site of a climate year, in the program's convention.
struct LocalFormato {
  std::string nome;         // site name (UTF-8)
  std::string sigla;        // federative unit ("RS"); empty when the site is outside every unit
  double latitude = 0;      // degrees, south negative
  double longitude = 0;     // degrees, west positive
  int fuso = 0;             // standard time zone, hours from UTC (−3)
  double elevacao = 0;      // metres; 0 when unknown
  std::string inclinacao;   // the surface of the year, as in the file's header
  std::string azimute;
  std::string paisArquivo;  // country code a measured year's file gives ("USA"); empty when none
  std::string codigo;       // WMO / station code; empty when unknown
};

// Country code of the files' location: "BRA" for a site in a Brazilian unit, else the
// country the measured year's file gave, else empty.
std::string PaisDoLocal(const LocalFormato& local);

// The site name for the files' city field: the header's name without the " (medido)"
// mark of a measured year (which the comments carry instead).
std::string CidadeDoLocal(const LocalFormato& local);

// How a generated year was made, when known: written into the files' comments.
struct InfoGeracao {
  std::string modeloHorario;      // e.g. "padrao"
  std::string modeloTemperatura;  // e.g. "padrao"
  std::optional<uint64_t> semente;
};

// Monthly relative humidity, whole percent, January..December.
using UmidadeMensal = std::array<int, 12>;

// What a writer needs besides the hours.
struct OpcoesEscrita {
  std::optional<UmidadeMensal> umidade;  // the site's monthly humidity, when known
  std::optional<InfoGeracao> geracao;
  std::string arquivoMedido;  // not empty: a measured year, read from this file (name only)
  // Per hour written: humidity, wind, pressure, sky, infrared and rain (ExportaAnoClimatico
  // fills it). Empty: those fields stay missing, and `umidade` alone gives the humidity.
  std::vector<HoraClimaComplementar> clima;
  double albedo = kAlbedoPadrao;  // ground albedo of the year's surface, fraction
};

// Part of the message of LocalDoAno for a site outside every unit, so that a caller can
// add how to give the zone.
inline constexpr const char* kForaDosEstados = "está fora de todos os estados do Brasil";

// The site of a loaded year from its header labels. The unit is looked up in
// `contornos` (nullptr: none available). The zone is `fuso` when given, else the unit's
// official zone; a site outside every unit without `fuso` fails, and so does a
// latitude or longitude that is not a number in range.
// `paisArquivo`: the country a measured year's file gives (LocalFormato::paisArquivo).
Resultado<LocalFormato> LocalDoAno(const RotulosCabecalho& rotulos, const ContornosEstados* contornos,
                                   std::optional<int> fuso, std::string_view paisArquivo = {});

// Accepted range of a time zone given by the user, hours.
inline constexpr int kFusoMinimo = -12;
inline constexpr int kFusoMaximo = 14;

}  // namespace quorvant
