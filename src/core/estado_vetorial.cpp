#include "core/estado_vetorial.h"

namespace quorvant {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
namespace {
__attribute__((target("avx"))) void ZeraMetadesSuperiores() { __builtin_ia32_vzeroupper(); }
}  // namespace

void LimpaEstadoVetorial() {
  static const bool temAvx = __builtin_cpu_supports("avx");
  if (temAvx) ZeraMetadesSuperiores();
}
#else
void LimpaEstadoVetorial() {}
#endif

}  // namespace quorvant
