/*
 * Builds the two map views and converts between mouse pixels, map units and positions in whole
 * hundredths of a degree. It also formats the tooltip of a pick. A view comes from VistaPais or
 * VistaEstado. PixelParaMapa and MapaParaPixel scale by the view's extent over its picture size,
 * and PosicaoDoPonto and PontoDaPosicao use the view's west and north edges as origin.
 */
#include "sites/coordenadas_mapa.h"

#include <cmath>
#include <charconv>

#include "core/conversao.h"
#include "sites/estados.h"

namespace quorvant {

VistaMapa VistaPais() { return VistaMapa{7398, 551, 3936, 3901, 316, 299, 32, 28}; }

VistaMapa VistaEstado(const InfEstados& e) {
  VistaMapa v;
  v.LimOesteVista = e.LimOeste;
  v.LimNorteVista = e.LimNorte;
  // Longitude is west positive, so the west edge carries the larger number and west minus east is
  // the positive width.
  v.LarguraVista = e.LimOeste - e.LimLeste;
  v.AlturaVista = e.LimNorte - e.LimSul;
  v.larguraPixels = static_cast<int>(ArredondaPar(e.width / 15.0));
  v.alturaPixels = static_cast<int>(ArredondaPar(e.height / 15.0));
  v.esquerdaPixels = 34;
  v.topoPixels = 28;
  return v;
}

PontoMapa PixelParaMapa(const VistaMapa& v, double px, double py) {
  // A view with no pixel size gives scale 0, so every pixel lands on point (0, 0) instead of
  // dividing by zero.
  double sx = v.larguraPixels > 0 ? static_cast<double>(v.LarguraVista) / v.larguraPixels : 0.0;
  double sy = v.alturaPixels > 0 ? static_cast<double>(v.AlturaVista) / v.alturaPixels : 0.0;
  return {px * sx, py * sy};
}

PontoMapa MapaParaPixel(const VistaMapa& v, double x, double y) {
  double sx = v.LarguraVista != 0 ? static_cast<double>(v.larguraPixels) / v.LarguraVista : 0.0;
  double sy = v.AlturaVista != 0 ? static_cast<double>(v.alturaPixels) / v.AlturaVista : 0.0;
  return {x * sx, y * sy};
}

Posicao PosicaoDoPonto(const VistaMapa& v, double x, double y) {
  // Example with LimNorteVista 551 and LimOesteVista 7398: point (3.2, 12.7) gives latitude 551 -
  // 12 = 539 and longitude floor(7394.8) = 7394.
  return {v.LimNorteVista - static_cast<int>(std::floor(y)), static_cast<int>(std::floor(v.LimOesteVista - x))};
}

PontoMapa PontoDaPosicao(const VistaMapa& v, double latitude, double longitude) {
  return {v.LimOesteVista - longitude, v.LimNorteVista - latitude};
}

namespace {

std::string TextoNumero6(double valor) {
  // to_chars ignores the C locale, which the windowing library may have changed.
  char buf[64];
  auto fim = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::general, 15).ptr;
  std::string t(buf, fim);
  // The leading blank gives a non-negative number the same width as a signed one, so both keep the
  // same digits after the six-character cut: " 53.98" beside "-24.49".
  if (!std::signbit(valor)) t = " " + t;
  return t.substr(0, 6);
}

}  // namespace

std::string TextoDicaPonto(double latitudeGraus, double longitudeGraus) {
  return TextoNumero6(latitudeGraus) + "°," + TextoNumero6(longitudeGraus) + "°";
}

}  // namespace quorvant
