// dados/contornos.dat: the outlines of the federative units, and point lookups in them.
#include <cmath>

#include "apoio_fuzz.h"
#include "sites/contornos_estados.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using namespace quorvant;
  const auto c = ContornosEstados::DoTexto(fuzz::Texto(dados, tamanho));
  if (!c) return 0;
  for (const auto& u : c->unidades()) {
    FUZZ_EXIGE(!u.aneis.empty());
    for (const auto& a : u.aneis) FUZZ_EXIGE(a.latitude.size() >= 3 && a.latitude.size() == a.longitude.size());
  }
  for (double lat : {-30.03, -15.8, 0.0, -3.7})
    for (double lon : {51.17, 47.9, 60.0, 38.5}) {
      const auto l = c->Localiza(lat, lon);
      if (l) FUZZ_EXIGE(l->unidade != nullptr && l->distanciaKm >= 0 && l->distanciaKm <= kToleranciaContornoKm);
    }
  return 0;
}
