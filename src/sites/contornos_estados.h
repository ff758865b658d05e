#pragma once
// Outlines of the 27 federative units (dados/contornos.dat) and the lookup of the unit
// that holds a point: the time zone of a site, and points outside Brazil.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pasta_programa.h"
#include "core/resultado.h"

namespace quorvant {

// Relative path of the outline file in the program folder.
inline constexpr std::string_view kArquivoContornos = "dados/contornos.dat";

// A point off every outline but at most this far from one belongs to the nearest unit:
// the outlines are simplified to about 1 km and positions are kept to hundredths of a
// degree, so a coastal or border station may fall just outside its own unit.
inline constexpr double kToleranciaContornoKm = 5.0;

// One federative unit: its ring outlines in degrees (latitude south negative, longitude
// west positive). A point lies in the unit when it is inside an odd number of rings.
struct UnidadeFederativa {
  std::string sigla;  // "RS"
  std::string nome;   // "Rio Grande do Sul" (UTF-8)
  struct Anel {
    std::vector<double> latitude, longitude;  // vertices, the first not repeated at the end
    double latMin = 0, latMax = 0, lonMin = 0, lonMax = 0;
  };
  std::vector<Anel> aneis;
};

// Where a point lies.
struct LocalizacaoEstado {
  const UnidadeFederativa* unidade = nullptr;  // the unit, or the nearest within the tolerance
  bool dentro = false;                         // inside the unit's outline itself
  double distanciaKm = 0;                      // 0 inside; else the distance to the unit's outline
};

class ContornosEstados {
 public:
  // Reads the layout written by tools/gera_contornos.py (Latin-1, CR LF or LF):
  //   "CONTORNOS,<n>"; per unit "<UF>,<name>,<rings>"; per ring "<points>"; per point
  //   "<latitude>,<longitude>" in whole thousandths of a degree. Any deviation fails
  //   with a Portuguese message naming the line.
  static Resultado<ContornosEstados> Carrega(const std::filesystem::path& arquivo);
  static Resultado<ContornosEstados> DoTexto(std::string_view texto);

  // The unit holding the point (degrees; latitude south negative, longitude west
  // positive): the first unit of the file whose outline holds it; else the nearest
  // unit when it is within kToleranciaContornoKm; else nothing.
  std::optional<LocalizacaoEstado> Localiza(double latitude, double longitude) const;

  // The unit with this code ("RS"), or nullptr.
  const UnidadeFederativa* Unidade(std::string_view sigla) const;

  const std::vector<UnidadeFederativa>& unidades() const { return unidades_; }

 private:
  std::vector<UnidadeFederativa> unidades_;
};

// The outlines of a program folder; a folder installed before the file was shipped
// falls back on the shipped copy (PastaPrograma::PastaEntregue of `pastaExecutaveis`).
Resultado<ContornosEstados> CarregaContornos(const PastaPrograma& pasta, const std::filesystem::path& pastaExecutaveis);

// Distance in km from a point to the nearest edge of a unit's outline (equirectangular
// approximation around the point, enough at these distances).
double DistanciaAoContornoKm(const UnidadeFederativa& unidade, double latitude, double longitude);

// True when the point is inside the unit's outline (even-odd rule over its rings).
bool DentroDoContorno(const UnidadeFederativa& unidade, double latitude, double longitude);

}  // namespace quorvant
