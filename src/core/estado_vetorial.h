#pragma once
// Clears the upper halves of the AVX registers on x86-64 processors that have them.
//
// Some libraries the windows load (the platform plugins, font and image code) leave
// those halves in use; the core, built for plain SSE, then runs its sine and cosine
// heavy radiation code about fifteen times slower until they are cleared. The engine's
// entries that the windows call on their interactive path and at Confirm (the map
// selection, the monthly tilted chart, the generation) call this first, so no window
// has to know. Elsewhere it does nothing.
namespace quorvant {

void LimpaEstadoVetorial();

}  // namespace quorvant
