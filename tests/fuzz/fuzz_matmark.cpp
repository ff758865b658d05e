// dados/matmark1.dat: the Markov matrices of the daily clearness index, and a year of
// daily values drawn with them.
#include <cmath>

#include "apoio_fuzz.h"
#include "generation/matrizes_markov.h"
#include "generation/sequencia_kt_diaria.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using namespace quorvant;
  const auto b = InterpretaMatrizesMarkov(fuzz::Texto(dados, tamanho));
  if (!b) return 0;
  for (int c = 1; c <= kNumClasses; ++c) {
    FUZZ_EXIGE(b->KtMinMatriz[c] >= 0 && b->KtMinMatriz[c] < b->KtMaxMatriz[c] && b->KtMaxMatriz[c] <= 1000);
    for (int i = 1; i <= kNumEstados; ++i)
      for (int j = 1; j <= kNumEstados; ++j)
        FUZZ_EXIGE(b->MatrizesMarkov[c][i][j] >= 0 && b->MatrizesMarkov[c][i][j] <= 1000);
  }
  // A dry and a sunny site, so that the months fall into low and high classes.
  for (float rad : {1.5f, 7.5f}) {
    MensaisSimples radiacao;
    radiacao.fill(rad);
    GeradorAleatorio aleatorio;
    aleatorio.IniciaAleatorio(7);
    const auto s = SequenciaKtDiaria(radiacao, -0.5f, 1, *b, aleatorio);
    FUZZ_EXIGE(static_cast<bool>(s));
    for (int16_t kt : s->KtDiario) FUZZ_EXIGE(kt >= 0 && kt <= 1000);
  }
  return 0;
}
