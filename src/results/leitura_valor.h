#pragma once
// Texts of the results window: the status-bar readout of value reading and the name
// proposed for a copy of the climate-year file.
#include <string>
#include <string_view>

namespace quorvant {

// Panel 1: "Radiação  = 512,3 kWh", or with `temperatura` "Temperatura  = 21,4 °C".
std::string TextoValorLido(double valor, bool temperatura);

// Panel 2: "Dia dd/mm Hora hh:mm" for the hour of the year `horas` (0 is 1 January
// 00:00, 37.5 is 2 January 13:30). The time is taken to the nearest second; hours
// beyond the year run into the following year's dates, negative ones into the previous.
std::string TextoDiaHora(double horas);

// "<localidade> <dia>-<mes>-<ano>" with plain numbers, as in "Porto Alegre 5-3-2024".
std::string NomeCopiaProposto(std::string_view localidade, int dia, int mes, int ano);

}  // namespace quorvant
