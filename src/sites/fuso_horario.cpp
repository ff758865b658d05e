#include "sites/fuso_horario.h"

namespace quorvant {

int FusoHorarioBrasil(std::string_view sigla, double latitude, double longitude) {
  if (longitude < kLongitudeIlhasOceanicas) return -2;
  if (sigla == "AC") return -5;
  if (sigla == "AM") return longitude > kLongitudeAmazonasOeste && latitude < kLatitudeAmazonasOeste ? -5 : -4;
  if (sigla == "MT" || sigla == "MS" || sigla == "RO" || sigla == "RR") return -4;
  return -3;
}

}  // namespace quorvant
