// dados/estados.dat: the state regions of the country map, and the map coordinates
// computed from them.
#include <cmath>

#include "apoio_fuzz.h"
#include "sites/coordenadas_mapa.h"
#include "sites/estados.h"
#include "sites/selecao_mapa.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using namespace quorvant;
  const auto r = InterpretaEstados(fuzz::Texto(dados, tamanho));
  if (!r) {
    FUZZ_EXIGE(!r.erro().empty());
    return 0;
  }
  for (int k = 1; k <= Estados::kNumEstados; ++k) {
    const InfEstados& e = (*r)(k);
    // A state's picture spans a real extent and has a size on the screen.
    FUZZ_EXIGE(e.LimNorte > e.LimSul && e.LimOeste > e.LimLeste);
    FUZZ_EXIGE(e.width > 0 && e.height > 0);
    const VistaMapa v = VistaEstado(e);
    const PontoMapa p = PixelParaMapa(v, v.larguraPixels / 2.0, v.alturaPixels / 2.0);
    const Posicao pos = PosicaoDoPonto(v, p.x, p.y);
    FUZZ_EXIGE(DentroDoEstado(e, pos.latitude, pos.longitude));
    (void)RaioMarcadorEstacao(e);
    const PontoMapa c = CentroMarcadorEstado(e);
    (void)EstadoSobPonto(*r, c.x, c.y);
  }
  return 0;
}
