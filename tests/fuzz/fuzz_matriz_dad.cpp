// dados/matriz.dad: the map grids, and the values a pick reads from them.
#include <cmath>

#include "apoio_fuzz.h"
#include "core/trad.h"
#include "sites/matrizes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using namespace quorvant;
  static Matrizes matrizes;  // 1.5 MB: built once
  (void)matrizes.InterpretaMatrizes(fuzz::Texto(dados, tamanho), "matriz.dad");
  FUZZ_EXIGE(matrizes.ValoresLidos() <= Matrizes::kValores);
  for (float lat : {4.9f, -3.0f, -15.8f, -33.0f, -40.0f})
    for (float lon : {73.9f, 60.0f, 47.9f, 35.0f, 30.0f}) {
      tRad r;
      ValoresMatrizPonto(matrizes, lat, lon, r);
      for (int m = 1; m <= 12; ++m) FUZZ_EXIGE(std::isfinite(r.Rad(m)) && std::isfinite(r.TMax(m)));
    }
  return 0;
}
