#pragma once
// The chart's options form: the context menu of the chart and the mouse-mode choices.
#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QButtonGroup;
class QMenu;

namespace quorvant {

class CGraph;

class GraphOptions : public QDialog {
  Q_OBJECT

 public:
  explicit GraphOptions(QWidget* parent = nullptr);

  // The chart that the menu items and the option buttons act on.
  void SetGraph(CGraph* rGraph);
  CGraph* Graph() const { return m_Grafico; }

  // The pop-up menu (caption "menu"); its actions are named as the menu items (mnArrastar ...).
  QMenu* Menu() const { return m_Menu; }
  // The option button of a mouse mode (0, 1, 3, 5, 7), or null.
  QAbstractButton* BotaoModo(int modo) const;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void CriaMenu();
  void SelecionaModoAtual();

  QPointer<CGraph> m_Grafico;
  QMenu* m_Menu = nullptr;
  QButtonGroup* m_Opcoes = nullptr;
};

}  // namespace quorvant
