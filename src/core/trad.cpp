#include "core/trad.h"

namespace quorvant {

bool tRad::Completo() const {
  if (estadoCompleto == 0) AvaliaCompleto();
  return estadoCompleto == 1;
}

void tRad::AvaliaCompleto() const {
  estadoCompleto = 1;
  for (int mes = 1; mes <= 12; ++mes) {
    if (Rad(mes) == 0 || TMax(mes) == 0 || TMed(mes) == 0 || TMin(mes) == 0 || URel(mes) == 0)
      estadoCompleto = 2;
  }
}

void tRad::Copia(const tRad& NovoValor) {
  if (this == &NovoValor) {
    estadoCompleto = 0;
    return;
  }
  nome = NovoValor.nome;
  latitude = NovoValor.latitude;
  longitude = NovoValor.longitude;
  estadoCompleto = 0;
  rad_ = NovoValor.rad_;
  tmax_ = NovoValor.tmax_;
  tmed_ = NovoValor.tmed_;
  tmin_ = NovoValor.tmin_;
  urel_ = NovoValor.urel_;
  normais = NovoValor.normais;
}

}  // namespace quorvant
