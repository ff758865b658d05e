#pragma once
// Registers the pictures bundled with the windows (needed because the windows are a static library).
void InicializaRecursosUi();
