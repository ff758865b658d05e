#pragma once
// Rules of the surface boxes (tilt, azimuth, albedo) shared by the main window and the
// change-parameters dialog: which keys a box accepts, the surface their texts give, the
// lowest suggested tilt and the indicator lines. What counts as a number is EhNumero
// (core/conversao.h).
#include <string>
#include <string_view>

#include "core/conversao.h"  // EhNumero, SemBrancos
#include "core/resultado.h"
#include "core/unidades.h"   // kPiSimples, the single-precision pi the indicator lines use

namespace quorvant {

enum class CaixaSuperficie { Inclinacao, Azimute, Albedo };

// A collector surface in degrees, as the user gives it: the tilt from the horizontal
// (0..90, never signed by the hemisphere) and the azimuth (0 facing the equator,
// positive toward the east, -180..180).
struct Superficie {
  double inclinacaoGraus = 45;
  double azimuteGraus = 0;
};

// The one reading of the tilt and azimuth texts: each is read as ConverteNumero reads
// it (a text without a leading number is 0), and a tilt outside 0..90 or an azimuth
// outside -180..180 is refused with a message naming the box. The boxes of the windows
// never hold such a value; this is read once, where their texts leave the window.
Resultado<Superficie> LeSuperficie(std::string_view textoInclinacao, std::string_view textoAzimute);

// Keystroke filter. `tecla` is the typed character ('\b' for Backspace). Tilt: digits
// and Backspace while the current text is a number, nothing otherwise (never a minus).
// Azimuth, albedo: digits and Backspace always; a minus only when the current text is a
// non-empty number inside the box's range and has no minus yet.
bool AceitaTecla(CaixaSuperficie caixa, std::string_view textoAtual, char tecla);

// The tilt suggestion (InclinacaoOtima, solar/inclinacao_otima.h) is raised to this
// when it comes out lower.
inline constexpr int kInclinacaoMinimaSugerida = 10;

// A line in the indicator pictures' own twip coordinates.
struct Segmento {
  double x1, y1, x2, y2;
};

// Tilt line of a W × H picture: from (W/2, H − 50), length 0.4·W, tilt 0 horizontal to
// the right, 90 vertical.
Segmento LinhaInclinacao(int larguraTwips, int alturaTwips, double inclinacaoGraus);

// Azimuth line of a W × H compass (north up, east right): from the centre, length
// W/2 − 150. Azimuth 0 faces the equator and 90 the east at every latitude: south of the
// equator (latitude ≤ 0, degrees) 0 points up (north), 90 right, −90 left, 180 down;
// north of it 0 points down (south), 90 right, −90 left, 180 up.
Segmento LinhaAzimute(int larguraTwips, int alturaTwips, double azimuteGraus, float latitude);

}  // namespace quorvant
