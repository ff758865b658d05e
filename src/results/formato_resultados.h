#pragma once
// Number texts of the result windows and of the export files. Independent of the
// process locale: the windows use the Brazilian decimal comma, the files a period.
#include <string>

#include "core/texto_decimal.h"

namespace quorvant {

// Export file form of a daily mean, "#0.00" then written plainly: 4.5, .26, 5, -.03.
std::string DuasCasasArquivo(double valor);

// Table form of a daily mean: 4,5 / 0,26 / 5.
std::string DuasCasasUsuario(double valor);

// "#0.0" with the decimal comma: at least one integer digit, exactly one decimal.
std::string UmaCasaUsuario(double valor);

}  // namespace quorvant
