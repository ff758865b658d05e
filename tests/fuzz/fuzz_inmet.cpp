// INMET station files: the reader, then the data set and the station record of what it accepts.
#include "formatos/leitores_anos.h"
#include "fuzz_ano_medido.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  return quorvant::fuzz::AlimentaLeitor(quorvant::LeInmet, dados, tamanho);
}
