#pragma once
// Coordinates of the two map views (the country map and a state map).
//
// Units and conventions:
// - Map units are hundredths of a degree, measured from the picture's top-left corner:
//   x grows eastwards, y grows southwards. The picture spans LarguraVista x AlturaVista
//   map units.
// - Pixels are measured from the top-left corner of the picture area (inside any border),
//   x to the right, y down, and may be fractional (a mouse position in device-independent
//   pixels). Map units = pixels x (extent / picture size in pixels).
// - A position is whole hundredths of a degree, latitude south negative, longitude west
//   positive (as in tRad). A map point becomes a position by
//     longitude = floor(LimOesteVista - x),  latitude = LimNorteVista - floor(y),
//   and a position is drawn at x = LimOesteVista - longitude, y = LimNorteVista - latitude.
#include <string>

namespace quorvant {

struct InfEstados;

struct VistaMapa {
  int LimOesteVista = 0;  // longitude of the left edge, hundredths, west positive
  int LimNorteVista = 0;  // latitude of the top edge, hundredths, south negative
  int LarguraVista = 0;   // horizontal extent, map units
  int AlturaVista = 0;    // vertical extent, map units
  int larguraPixels = 0;  // picture size in pixels
  int alturaPixels = 0;
  int esquerdaPixels = 0;  // place of the picture in the main window, pixels
  int topoPixels = 0;
};

// The country map: 316 x 299 pixels at (32, 28), from 73.98° W and 5.51° N, extent
// 3936 x 3901 (to 34.62° W and 33.50° S).
VistaMapa VistaPais();

// The map of a state: its picture's extent (LimOeste, LimNorte, LimOeste - LimLeste,
// LimNorte - LimSul), sized height/15 x width/15 pixels (15 twips to the pixel, rounded
// half to even) and placed at (34, 28).
VistaMapa VistaEstado(const InfEstados& estado);

struct PontoMapa {
  double x = 0;
  double y = 0;
};

struct Posicao {
  int latitude = 0;   // hundredths, south negative
  int longitude = 0;  // hundredths, west positive
};

PontoMapa PixelParaMapa(const VistaMapa& vista, double px, double py);
PontoMapa MapaParaPixel(const VistaMapa& vista, double x, double y);

// The position of a map point (the whole parts are taken towards minus infinity).
Posicao PosicaoDoPonto(const VistaMapa& vista, double x, double y);

// The map point where a position is drawn.
PontoMapa PontoDaPosicao(const VistaMapa& vista, double latitude, double longitude);

// The tooltip text of a pick: the first six characters of each number's decimal text
// (a point as separator, a leading blank when not negative), "-24.49°, 53.98°".
std::string TextoDicaPonto(double latitudeGraus, double longitudeGraus);

}  // namespace quorvant
