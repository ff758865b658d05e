#pragma once
// Clears the upper halves of the AVX registers on x86-64 processors that have them.
//
// Some libraries the windows load (the platform plugins, font and image code) leave
// those halves in use; the core, built for plain SSE, then runs its sine and cosine
// heavy radiation code about fifteen times slower until they are cleared. The main
// window calls this before each recomputation on the interactive path (picks and
// surface changes). Elsewhere it does nothing.
namespace quorvant::ui {

void LimpaEstadoVetorial();

}  // namespace quorvant::ui
