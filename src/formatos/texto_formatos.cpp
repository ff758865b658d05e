/*
 * Prepares text and weather values for writing. Names are reduced to plain ASCII that can sit in a
 * comma-separated field, the dew point comes from temperature and humidity, and an hour's
 * complementary values are rounded as they will be written.
 */
#include "formatos/texto_formatos.h"

#include <algorithm>
#include <cmath>

#include "core/conversao.h"
#include "core/latin1.h"

namespace quorvant {

namespace {

// ASCII for the Latin-1 letters 0xC0..0xFF.
constexpr const char* kSemAcento[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",   // C0..CF
    "D", "N", "O", "O", "O", "O", "O",  "x", "O", "U", "U", "U", "U", "Y", "TH", "ss",  // D0..DF
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // E0..EF
    "d", "n", "o", "o", "o", "o", "o",  "/", "o", "u", "u", "u", "u", "y", "th", "y",  // F0..FF
};

}  // namespace

std::string TextoAscii(std::string_view utf8) {
  std::string saida;
  for (unsigned char c : ParaLatin1(utf8)) {
    // Commas, line breaks and tabs become spaces, and double quotes become apostrophes, so a name
    // cannot split a field or a record.
    if (c == ',' || c == '\r' || c == '\n' || c == '\t') saida += ' ';
    else if (c == '"') saida += '\'';
    else if (c < 0x20 || c == 0x7F) saida += ' ';
    else if (c < 0x80) saida += static_cast<char>(c);
    else if (c >= 0xC0) saida += kSemAcento[c - 0xC0];
    else if (c == 0xAA) saida += 'a';                     // ª
    else if (c == 0xBA || c == 0xB0) saida += 'o';        // º °
    else if (c == 0xA0) saida += ' ';                     // no-break space
    else saida += '?';
  }
  return saida;
}

double PontoDeOrvalho(double temperatura, double umidade) {
  constexpr double b = 17.62, c = 243.12;
  // At 20 °C and 100%, g is about 1.339 and the result is 20.0 °C. A humidity of 0 makes the
  // logarithm infinite, so the result is not finite.
  const double g = std::log(umidade / 100.0) + b * temperatura / (c + temperatura);
  return c * g / (b - g);
}

std::string TextoInteiro(double valor) { return std::to_string(ArredondaPar(valor)); }

ComplementoEscrito ComplementoArredondado(const HoraClimaComplementar& k, double temperatura) {
  ComplementoEscrito e;
  const double tempEscrita = static_cast<double>(ArredondaPar(temperatura * 10.0)) / 10.0;
  e.ventoMs = static_cast<double>(ArredondaPar(k.ventoMs * 10.0)) / 10.0;
  // A wind that rounds to 0.0 gets direction 0. Because % keeps the sign, 360 becomes 0 here and
  // -90 stays -90 until the next line makes it 270.
  e.direcaoGraus = e.ventoMs > 0 ? static_cast<long>(ArredondaPar(k.direcaoGraus) % 360) : 0;
  if (e.direcaoGraus < 0) e.direcaoGraus += 360;
  // Capped at the written temperature, so a file never shows a dew point above the air
  // temperature.
  e.orvalhoC = std::min(static_cast<double>(ArredondaPar(k.orvalhoC * 10.0)) / 10.0, tempEscrita);
  e.umidadePct = std::clamp(k.umidadePct, 0.0, 100.0);
  return e;
}

}  // namespace quorvant
