#pragma once
// Windows laid out in twips that may grow: each child keeps its place at the window's
// laid-out size and, as the window grows, moves and stretches by given shares of the
// growth (a chart or a table takes all of it, a row of buttons spreads, a caption stays).
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace quorvant::ui {

// Shares of the growth (0 to 1) taken by a child's position and size.
struct Ancora {
  double moveX = 0, moveY = 0;      // of the width and height gained
  double cresceL = 0, cresceA = 0;  // of the width and height gained
};

// Stays with the right or bottom edge, or grows with the window.
inline constexpr Ancora kAncoraDireita{1, 0, 0, 0};
inline constexpr Ancora kAncoraBase{0, 1, 0, 0};
inline constexpr Ancora kAncoraCresce{0, 0, 1, 1};
inline constexpr Ancora kAncoraLargura{0, 0, 1, 0};

class Ancoras : public QObject {
  Q_OBJECT
 public:
  // `area` is the widget whose children are placed; `projeto` its laid-out size.
  Ancoras(QWidget* area, QSize projeto);

  // Records the child's geometry as it is now (its place at the laid-out size).
  void Ancora(QWidget* filho, quorvant::ui::Ancora regra);
  // A child of a row that spreads with the width: it keeps its share of the row, moving
  // by the share of its centre in the laid-out width; `moveY` as in Ancora.
  void Distribui(QWidget* filho, double moveY = 0);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Aplica();

  struct Filho {
    QPointer<QWidget> w;
    QRect projeto;
    quorvant::ui::Ancora regra;
  };
  QWidget* area_;
  QSize projeto_;
  std::vector<Filho> filhos_;
};

}  // namespace quorvant::ui
