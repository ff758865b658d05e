#pragma once
// VELTAR.ini: the count of extra surfaces, then that many (tilt, azimuth) pairs in
// whole degrees, separated by commas or line ends.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/pasta_programa.h"
#include "core/resultado.h"

namespace quorvant {

inline constexpr const char* kMensagemVeltarAusente =
    "Não foi encontrado o arquivo VELTAR.INI, necessário para esta versão do programa";

// At most this many extra surfaces: each is a file written beside the climate year.
inline constexpr int kMaxSuperficiesExtras = 100;

struct SuperficiesExtras {
  std::vector<int16_t> inclinacao;  // pair 1 at index 0, whole degrees
  std::vector<int16_t> azimute;     // whole degrees
};

// Parses the file's text. A malformed text gives kMensagemVeltarAusente; a count above
// kMaxSuperficiesExtras, a tilt outside 0..90 or an azimuth outside -180..180 degrees a
// message naming the rule.
Resultado<SuperficiesExtras> InterpretaVeltar(std::string_view texto);

// Reads VELTAR.ini from the program folder (name matched without regard to case). A
// missing file gives kMensagemVeltarAusente; a folder or a file far larger than any
// valid one a message saying so.
Resultado<SuperficiesExtras> LeVeltar(const PastaPrograma& pasta);

}  // namespace quorvant
