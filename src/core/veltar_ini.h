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

struct SuperficiesExtras {
  std::vector<int16_t> inclinacao;  // pair 1 at index 0, whole degrees
  std::vector<int16_t> azimute;     // whole degrees
};

// Parses the file's text; any failure gives kMensagemVeltarAusente.
Resultado<SuperficiesExtras> InterpretaVeltar(std::string_view texto);

// Reads VELTAR.ini from the program folder (name matched without regard to case).
Resultado<SuperficiesExtras> LeVeltar(const PastaPrograma& pasta);

}  // namespace quorvant
