#pragma once
// The drawing surface the chart models draw on: a foreground colour, a current position,
// text measurement and output, lines and boxes. Coordinates are device units (twips for
// the chart widgets); the Qt implementation turns them into pixels, tests record them.
#include <cstdint>
#include <string>

namespace quorvant {

// Colours are 0x00BBGGRR (red in the low byte); values with the top bit set name system colours.
using Cor = uint32_t;

class SuperficieDesenho {
 public:
  virtual ~SuperficieDesenho() = default;

  virtual Cor CorFrente() const = 0;
  virtual void DefineCorFrente(Cor cor) = 0;

  // Current position: where text is written and where LinhaAte starts.
  virtual void MoveAte(double x, double y) = 0;
  virtual double PosicaoX() const = 0;
  virtual double PosicaoY() const = 0;

  // Extent of a text (UTF-8) in device units; fractions are allowed.
  virtual double LarguraTexto(const std::string& texto) = 0;
  virtual double AlturaTexto(const std::string& texto) = 0;
  // Writes a text with its top-left corner at the current position, in the foreground colour.
  virtual void EscreveTexto(const std::string& texto) = 0;

  // A line in the foreground colour; the current position becomes the end point.
  virtual void Linha(double x1, double y1, double x2, double y2) = 0;
  // A line from the current position, which then moves to (x, y).
  virtual void LinhaAte(double x, double y) = 0;
  // A box between two corners, filled or outlined, in the given colour.
  virtual void Caixa(double x1, double y1, double x2, double y2, Cor cor, bool cheia) = 0;
  // Fills the whole surface with a colour.
  virtual void Limpa(Cor cor) = 0;

  // Restricts drawing to a rectangle of whole pixels (right and bottom exclusive), or lifts it.
  virtual void RestringeRegiaoPixels(int esquerda, int topo, int direita, int base) = 0;
  virtual void LiberaRegiao() = 0;

  // Curves are drawn between these two calls; a surface may smooth or batch their lines.
  virtual void InicioCurvas() {}
  virtual void FimCurvas() {}
};

}  // namespace quorvant
