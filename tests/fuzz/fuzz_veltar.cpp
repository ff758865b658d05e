// VELTAR.ini: the extra surfaces.
#include "apoio_fuzz.h"
#include "core/veltar_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using namespace quorvant;
  const auto r = InterpretaVeltar(fuzz::Texto(dados, tamanho));
  // Rejected text ends the run quietly; only what the parser accepts must keep the rules below.
  if (!r) return 0;
  // Each extra surface pairs one inclination with one azimuth.
  FUZZ_EXIGE(r->inclinacao.size() == r->azimute.size());
  FUZZ_EXIGE(r->inclinacao.size() <= kMaxSuperficiesExtras);
  return 0;
}
