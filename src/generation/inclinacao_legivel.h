#pragma once
// The tilt of a climate-year header as a person reads it.
#include <string>
#include <string_view>

namespace quorvant {

// The stored text without the minus sign that a southern site's re-oriented year carries
// ("-35" gives "35"): labels, comments and file names show the tilt as typed (0 to 90),
// while the header text (cab_inclinacao) keeps the stored sign. Other texts unchanged.
inline std::string InclinacaoLegivel(std::string_view inclinacaoCabecalho) {
  std::string_view t = inclinacaoCabecalho;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  if (t.size() > 1 && t.front() == '-' && t[1] >= '0' && t[1] <= '9') t.remove_prefix(1);
  return std::string(t);
}

}  // namespace quorvant
