#pragma once
// The header of a climate year as values: where the site is, the collector surface the
// surface columns were computed for, how many years the file holds and where the year
// came from. Readers fill it and writers format it; only the windows turn it into
// captions.
#include <cstdint>
#include <optional>
#include <string>

#include "core/normais_mensais.h"
#include "generation/modelos_geracao.h"

namespace quorvant {

// The surface of the year's surface columns, in degrees. The tilt is never signed: a
// re-oriented file's header carries it signed by the latitude, and its writer adds the
// sign again.
struct SuperficieCabecalho {
  double inclinacaoGraus = 0;    // 0..90 from the horizontal
  double azimuteGraus = 0;       // 0 facing the equator, positive toward the east
  std::optional<double> albedo;  // fraction; a file read back does not carry it
};

// Where the year came from.
struct OrigemAno {
  enum class Tipo {
    Arquivo,  // read from a climate-year file, whose header does not say how it was made
    Gerado,   // made by the generation chain
    Medido,   // a measured year of an outside format
  };
  Tipo tipo = Tipo::Arquivo;
  OpcoesModelo modelos;   // Gerado: the hourly models
  uint64_t semente = 0;   // Gerado: the seed of the uniform generator
  std::string arquivo;    // Medido: the file's name, without its folder (UTF-8)
};

struct CabecalhoAno {
  std::string nome;                   // the site's name as shown (UTF-8)
  double latitudeGraus = 0;           // south negative
  double longitudeGraus = 0;          // west positive
  std::optional<double> fusoHoras;    // the legal zone, hours from UTC, when known
  std::optional<double> altitudeM;    // metres above sea level, when known
  SuperficieCabecalho superficie;
  int anos = 1;                       // years the file holds
  OrigemAno origem;
  NormaisMensais normais;             // the site's other monthly normals, when known
};

// A header number as the file writes it: the shortest decimal text that reads back as
// the same double, with a period and without an exponent; -0 is written 0.
std::string TextoNumeroCabecalho(double valor);

}  // namespace quorvant
