#pragma once
// Finding stations by name as a user types it: without regard to accents, letter case
// or punctuation ("sao joaquim" finds "SÃO JOAQUIM").
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/trad.h"

namespace quorvant {

// The form a name is compared in: the letters of Latin-1 without their accents and in
// lower case, digits kept, anything else a single space, no spaces at the ends.
std::string ChaveBusca(std::string_view utf8);

// The 1-based positions of the stations whose name holds the typed text (compared by
// ChaveBusca): names that begin with it first, then the others, each group in the
// order of their names. Nothing for a text without letters or digits.
std::vector<int> BuscaEstacoes(std::span<const tRad> estacoes, std::string_view texto);

}  // namespace quorvant
