/*
 * Supports the surface inputs: a keystroke filter for the tilt, azimuth and albedo boxes, reading
 * and range-checking tilt and azimuth, and segments in twips for drawing the tilt and azimuth.
 */
#include "surface/entradas_superficie.h"

#include <cmath>

#include "core/conversao.h"

namespace quorvant {

bool AceitaTecla(CaixaSuperficie caixa, std::string_view textoAtual, char tecla) {
  const bool digitoOuApaga = (tecla >= '0' && tecla <= '9') || tecla == '\b';
  // The tilt box takes only digits and backspace, and only while its current text is a number.
  if (caixa == CaixaSuperficie::Inclinacao) return EhNumero(textoAtual) && digitoOuApaga;
  if (digitoOuApaga) return true;
  if (tecla != '-') return false;
  // In the azimuth and albedo boxes a minus is accepted once, only into a numeric text that has
  // none yet and whose value is in the box's range.
  if (textoAtual.empty() || !EhNumero(textoAtual) || textoAtual.find('-') != std::string_view::npos) return false;
  const double v = ConverteNumero(textoAtual);
  switch (caixa) {
    case CaixaSuperficie::Azimute:
      return v >= -180 && v <= 180;
    case CaixaSuperficie::Albedo:
      return v >= 0 && v <= 100;
    case CaixaSuperficie::Inclinacao:
      break;
  }
  return false;
}

Resultado<Superficie> LeSuperficie(std::string_view textoInclinacao, std::string_view textoAzimute) {
  using R = Resultado<Superficie>;
  Superficie s;
  s.inclinacaoGraus = ConverteNumero(textoInclinacao);
  s.azimuteGraus = ConverteNumero(textoAzimute);
  // The negated test makes a NaN fail as well as an out-of-range value.
  if (!(s.inclinacaoGraus >= 0 && s.inclinacaoGraus <= 90))
    return R::falha("A inclinação deve estar entre 0 e 90 graus: " + std::string(textoInclinacao));
  if (!(s.azimuteGraus >= -180 && s.azimuteGraus <= 180))
    return R::falha("O azimute deve estar entre -180 e 180 graus: " + std::string(textoAzimute));
  return R::ok(s);
}

Segmento LinhaInclinacao(int larguraTwips, int alturaTwips, double inclinacaoGraus) {
  // The line starts at bottom centre, 50 twips up, with radius 0.4 of the width. Screen y grows
  // downward, so dy is subtracted. Example: width 1000 at 45 degrees gives r = 400 and dx = dy =
  // 283.
  const double r = 0.4 * larguraTwips;
  const double ang = kPiSimples * inclinacaoGraus / 180.0;
  const int dx = static_cast<int>(ArredondaPar(std::cos(ang) * r));
  const int dy = static_cast<int>(ArredondaPar(std::sin(ang) * r));
  const double x0 = larguraTwips / 2.0, y0 = alturaTwips - 50.0;
  return {x0, y0, x0 + dx, y0 - dy};
}

Segmento LinhaAzimute(int larguraTwips, int alturaTwips, double azimuteGraus, float latitude) {
  const double r = larguraTwips / 2.0 - 150;
  const double ang = kPiSimples * azimuteGraus / 180.0;
  const int dx = static_cast<int>(ArredondaPar(std::sin(ang) * r));
  // Azimuth 0 points down the screen north of the equator and up it elsewhere; positive azimuths
  // swing toward +x.
  const int dy = static_cast<int>(ArredondaPar(std::cos(ang) * r)) * (latitude > 0 ? -1 : 1);
  const double x0 = larguraTwips / 2.0, y0 = alturaTwips / 2.0;
  return {x0, y0, x0 + dx, y0 - dy};
}

}  // namespace quorvant
