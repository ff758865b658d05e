#pragma once
// Texts of the results window: the status-bar readout of value reading and the name
// proposed for a copy of the climate-year file.
#include <string>
#include <string_view>

namespace quorvant {

// Panel 1: "Radiação  = 512,3 Wh/m²" (an hourly irradiation), or with `temperatura`
// "Temperatura  = 21,4 °C".
std::string TextoValorLido(double valor, bool temperatura);

// Panel 2: the date and hour of the record `hora` of the year, "dd/mm Hh" (0 is
// "01/01 0h", 349 is "15/01 13h"). Hours beyond the year run into the following year's
// dates, negative ones into the previous.
std::string TextoDiaHora(int hora);

// "<localidade> <dia>-<mes>-<ano>.met" with plain numbers, as in "Porto Alegre 5-3-2024.met":
// the extension of the climate-year files, so the open dialog lists the copy. The site's
// name is made fit for a file name on any system: each of / \ : * ? " < > | and every
// control character becomes "_", blanks and dots at its ends are dropped, and a name
// left empty is "DadosClima".
std::string NomeCopiaProposto(std::string_view localidade, int dia, int mes, int ano);

}  // namespace quorvant
