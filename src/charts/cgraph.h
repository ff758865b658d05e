#pragma once
// The interactive line chart: named curves in a framed plot area with grid lines, a
// labelled horizontal axis below and a labelled vertical axis on the left. Positions are
// twips of the widget (15 twips per pixel). The painted chart is kept in a pixmap; the
// cursor figures of the mouse modes (band, box, cursor lines) are painted over it.
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "charts/caxis.h"
#include "charts/clincurve.h"
#include "charts/crect.h"

namespace quorvant {

class GraphOptions;

class CGraph : public QWidget, public MapeamentoGrafico {
  Q_OBJECT

 public:
  // Mouse modes: ready values; a press turns 1, 3, 5, 7 into the dragging value + 1.
  enum : int32_t { kNenhum = 0, kZoomFaixa = 1, kArrastar = 3, kZoomCaixa = 5, kLeituraValor = 7 };

  explicit CGraph(QWidget* parent = nullptr);
  ~CGraph() override;

  // Persisted properties (see CarregaPropriedades for their saved names).
  bool Enabled() const { return m_Enabled; }
  void SetEnabled(bool valor);
  QVariant ScaleLeft() const { return m_ScaleLeft; }
  QVariant ScaleRight() const { return m_ScaleRight; }
  QVariant ScaleTop() const { return m_ScaleTop; }
  QVariant ScaleBottom() const { return m_ScaleBottom; }
  void SetScaleLeft(const QVariant& valor);
  void SetScaleRight(const QVariant& valor);
  void SetScaleTop(const QVariant& valor);
  void SetScaleBottom(const QVariant& valor);
  Cor BackColor() const { return m_BackColor; }
  void SetBackColor(Cor cor);
  Cor GridBackColor() const { return m_GridBackColor; }
  void SetGridBackColor(Cor cor);
  Cor GridColor() const { return m_GridColor; }
  void SetGridColor(Cor cor);
  Cor AxisColor() const { return m_AxisColor; }
  void SetAxisColor(Cor cor);
  Cor AxisLineColor() const { return m_AxisLineColor; }
  void SetAxisLineColor(Cor cor);
  Cor BackgroundColor() const { return m_BackgroundColor; }
  void SetBackgroundColor(Cor cor);
  QFont Font() const { return font(); }
  // Only a font of another family is taken.
  void SetFont(const QFont& fonte);

  // Settings kept by the container: loading reads each property (absent ones take their
  // defaults); saving gives only the values that differ from the defaults.
  void CarregaPropriedades(const QVariantMap& grupo);
  QVariantMap SalvaPropriedades() const;

  // Curves, kept by name (names compare without regard to case), in insertion order.
  void AddGraphData(std::shared_ptr<CLinCurve> Curve, const QString& strName);
  int16_t GraphDataCount() const { return static_cast<int16_t>(m_Curves.size()); }
  std::shared_ptr<CLinCurve> GetGraphData(int16_t Index) const;  // 1 is the first added
  void RemoveGraphData(const QString& strName);

  void GetEquationParams(double& ax, double& ay, double& cx, double& cy) const override;
  // Asks for (or cancels) a new layout; with bRedraw the chart is painted at once.
  void Invalidate(bool bNeedPreDraw, bool bRedraw);
  void Refresh();

  // Mouse modes and programmatic zoom and pan.
  int32_t GetMouseState() const { return m_MouseState; }
  void SetMouseState(int32_t state);
  void Zoom(double dFactor);
  void ZoomScale(double dHorizontalFactor, double dVerticalFactor);
  void MoveScale(double X, double Y);
  void TrackPointD(int16_t Index, double X);
  // Back to the ranges of the scale properties (the host's own view), whatever zoom and
  // pan did since; raises OnMoved like a gesture.
  void DesfazZoom();
  // Number of the curve whose value the value reading reports (the last one).
  int16_t TrackedCurve() const { return m_TrackedCurve; }
  // The options form whose menu opens on a right click (created on first use).
  GraphOptions* Opcoes();

  // The whole paint pipeline on a surface: background, layout, frame, grid, axes, curves.
  void Pinta(SuperficieDesenho& superficie);

  // State for the host and for checks.
  const CRect& OuterRect() const { return m_OuterRect; }
  const CRect& PlotRect() const { return m_PlotRect; }
  bool NeedPreDraw() const { return m_NeedPreDraw; }
  const CAxis& XAxis() const { return m_XAxis; }
  const CAxis& YAxis() const { return m_YAxis; }
  const QPixmap& Imagem() const { return m_Imagem; }  // the last painted chart
  float DownX() const { return m_DownX; }
  float DownY() const { return m_DownY; }
  float CurX() const { return m_CurX; }
  float CurY() const { return m_CurY; }

  // Cursor figures standing on the chart, in twips.
  struct Figuras {
    bool linhaVertical = false;
    double x = 0;
    bool linhaHorizontal = false;
    double y = 0;
    bool faixa = false;  // band between x1 and x2 over the plot height
    bool caixa = false;  // outline box from (x1, y1) to (x2, y2)
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };
  const Figuras& FigurasCursor() const { return m_Figuras; }

  QSize sizeHint() const override { return {716, 368}; }  // 10740 x 5520 twips

 signals:
  // Buttons: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 control, 4 alt; X, Y in twips.
  void MouseUp(int Button, int Shift, float X, float Y);
  void OnTrackPoint(int Index, double X, double Y);
  void OnMoved(double left, double top, double right, double bottom);
  // SetMouseState chose a mode (the program, the context menu or the options form).
  void MudouModoMouse(int modo);
  // A persisted property changed (its saved name).
  void PropriedadeAlterada(const QString& nome);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;

 private:
  void DrawChart(SuperficieDesenho& s, CRect R);
  void DrawCurves(SuperficieDesenho& s);
  void PintaImagem(bool agendaTela);
  // Sets an axis from the scale properties; a change notifies `nome` when given.
  void AplicaEscalaX(const char* nome);
  void AplicaEscalaY(const char* nome);
  void AlteraCor(Cor& campo, Cor valor, const char* nome);
  void Notifica(const char* nome) { emit PropriedadeAlterada(QString::fromLatin1(nome)); }
  int IndiceCurva(const QString& nome) const;
  void PintaFiguras(QPainter& pintor) const;

  void TrataMouseDown(int Button, int Shift, float X, float Y);
  void TrataMouseMove(int Button, int Shift, float X, float Y);
  void TrataMouseUp(int Button, int Shift, float X, float Y);

  CAxis m_XAxis;
  CAxis m_YAxis;
  std::vector<std::pair<QString, std::shared_ptr<CLinCurve>>> m_Curves;
  CRect m_OuterRect;
  CRect m_PlotRect;
  bool m_NeedPreDraw = true;

  Cor m_BackColor = 0x8000000F;
  Cor m_BackgroundColor = 5131854;
  Cor m_AxisLineColor = 8421504;
  Cor m_AxisColor = 0xFFFFFF;
  Cor m_GridColor = 5188612;
  Cor m_GridBackColor = 0;
  bool m_Enabled = false;
  QVariant m_ScaleRight = 10;
  QVariant m_ScaleLeft = -10;
  QVariant m_ScaleTop = 10;
  QVariant m_ScaleBottom = -10;

  int32_t m_MouseState = kLeituraValor;
  float m_DownX = 0, m_DownY = 0;
  float m_CurX = 0, m_CurY = 0;
  int16_t m_TrackedCurve = 0;

  QPixmap m_Imagem;
  bool m_ImagemValida = false;
  Figuras m_Figuras;
  GraphOptions* m_Opcoes = nullptr;
};

}  // namespace quorvant
