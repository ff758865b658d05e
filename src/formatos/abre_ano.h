#pragma once
// Opening any climate-year file: the program's own DadosClima.met or a measured year in
// EPW, SAM CSV, TMY3 or the program's plain CSV, recognised by content. The result is
// always a new data set; nothing the caller holds is touched, so a failed open changes
// nothing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/resultado.h"
#include "formatos/ano_medido.h"
#include "generation/ano_climatico.h"

namespace quorvant {

// The kind of a file from its first lines (the text given may be only the start of the
// file): "LOCATION," opens an EPW; a line of metadata names with Latitude and Longitude
// followed by a line of values and a line of columns with Year, Month, Day and Hour is
// a SAM CSV; a second line beginning "Date (MM/DD/YYYY),Time (HH:MM)" a TMY3; a first
// line beginning "inicio," the plain CSV. Anything else is taken as the program's own
// climate-year file, whose loader then decides.
FormatoArquivoClima ReconheceFormato(std::string_view inicio);

// The kind of a file from its first lines; a file that cannot be read is taken as the
// program's own, whose loader then reports it.
FormatoArquivoClima ReconheceFormatoDoArquivo(const std::filesystem::path& arquivo);

// The measured year of a file of one of the outside formats (by content), read with its
// strict reader; the message of a failure names the file, its format, the line and the
// rule. A file of the program's own format is refused here.
Resultado<AnoMedido> LeAnoMedido(const std::filesystem::path& arquivo);

// The collector surface of the year's surface columns.
struct SuperficieAno {
  double inclinacao = 0;  // radians, >= 0
  double azimute = 0;     // radians, 0 facing the equator, positive toward the east
  double albedo = 0.2;    // fraction
};

struct OpcoesAbertura {
  SuperficieAno superficie;
  // Latitude (south negative) and longitude (west positive), degrees, for a file that
  // does not give its position (the plain CSV); a file's own position wins.
  std::optional<double> latitude, longitude;
  int ano = 1;  // year of a file that holds several (the plain CSV), 1-based
};

// An opened climate year: the data set with its header, and the file it came from.
// A measured file's clock is the header's legal zone.
struct AnoAberto {
  DadosAnoClimatico dados;
  FormatoArquivoClima formato = FormatoArquivoClima::AnoClimatico;
  std::string arquivo;  // the file's name without its folder (UTF-8)
  std::string pais;     // country code a measured file gives; empty when none
  bool Medido() const { return formato != FormatoArquivoClima::AnoClimatico; }
};

// The program's data set of year `opcoes.ano` of a measured year:
// - its clock hours become solar hours by the inverse overlap rule (HoraLocalParaSolar,
//   with the day's offset from the longitude and the file's time zone);
// - GLO and DIF are the file's global and diffuse (the diffuse held within the global),
//   DIR = GLO − DIF; in an hour whose sun at mid-hour is below 5° the beam goes to the
//   diffuse, and no hour's beam asks for a direct normal above the extraterrestrial one;
// - ETRH is the extraterrestrial irradiation of the solar hour and CosTz the cosine of
//   the zenith angle at its middle;
// - the temperature is the file's, interpolated to the middles of the solar hours;
// - the surface columns are those of the re-orientation (RecalculaSuperficieAno) for
//   `opcoes.superficie`.
// The header: the site's name followed by " (medido)", the file's zone, the surface in
// whole degrees (rounded half to even) with its albedo, the position with two
// decimals, one year, and the file as its origin.
Resultado<AnoAberto> AnoDoMedido(const AnoMedido& medido, const OpcoesAbertura& opcoes);

// Opens `arquivo`: the program's own file with its loader (ler_dados_veltar, whose
// message reports a failure), any other with LeAnoMedido and AnoDoMedido.
Resultado<AnoAberto> AbreAnoClimatico(const std::filesystem::path& arquivo, const OpcoesAbertura& opcoes);

}  // namespace quorvant
