#include "generation/correcao_altitude.h"

#include <algorithm>

#include "core/normais_mensais.h"

namespace quorvant {

double CorrecaoAltitudeC(const tRad& local) {
  const NormaisMensais& n = local.normais;
  if (!NormaisMensais::Tem(n.altitudeM) || !NormaisMensais::Tem(n.altitudeFontesM)) return 0.0;
  return kGradienteTemperaturaKm * (n.altitudeM - n.altitudeFontesM) / 1000.0;
}

tRad ComAltitudeCorrigida(const tRad& local) {
  const double dt = CorrecaoAltitudeC(local);
  if (dt == 0.0) return local;
  tRad r = local;
  const double dOrvalho = dt * kGradienteOrvalhoKm / kGradienteTemperaturaKm;
  for (int m = 1; m <= 12; ++m) {
    r.TMax(m, static_cast<float>(r.TMax(m) + dt));
    r.TMed(m, static_cast<float>(r.TMed(m) + dt));
    r.TMin(m, static_cast<float>(r.TMin(m) + dt));
    double& orvalho = r.normais.tOrvalhoC[static_cast<size_t>(m - 1)];
    if (NormaisMensais::Tem(orvalho)) orvalho = std::min(orvalho + dOrvalho, static_cast<double>(r.TMed(m)));
  }
  return r;
}

}  // namespace quorvant
