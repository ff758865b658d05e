#include "charts/graph_options.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/cgraph.h"
#include "charts/cursores.h"

namespace quorvant {

GraphOptions::GraphOptions(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("GraphOptions");
  setWindowTitle(QString::fromUtf8("Opções"));

  auto* quadro = new QGroupBox(QString::fromUtf8("Funções do mouse"), this);
  auto* grade = new QGridLayout(quadro);
  m_Opcoes = new QButtonGroup(this);
  m_Opcoes->setExclusive(true);
  struct Opcao {
    const char* nome;
    const char* legenda;
    int modo;
    FiguraGrafico figura;
  };
  const Opcao opcoes[] = {
      {"m_cNone", "Inativo", CGraph::kNenhum, FiguraGrafico::Curpoint2},
      {"m_cPan", "Mover escalas", CGraph::kArrastar, FiguraGrafico::ImgFechada},
      {"m_cZoom", "Caixa de zoom", CGraph::kZoomCaixa, FiguraGrafico::curZoom},
      {"m_cXZoom", "Zoom horizontal", CGraph::kZoomFaixa, FiguraGrafico::curXZoom},
      {"m_cScan", "Busca de valores", CGraph::kLeituraValor, FiguraGrafico::curPointer},
  };
  int linha = 0;
  for (const Opcao& o : opcoes) {
    auto* botao = new QToolButton(quadro);
    botao->setObjectName(QString::fromLatin1(o.nome));
    botao->setCheckable(true);
    botao->setIcon(IconeFigura(o.figura));
    botao->setIconSize(QSize(24, 24));
    botao->setToolTip(QStringLiteral("Zoom"));
    m_Opcoes->addButton(botao, o.modo);
    grade->addWidget(botao, linha, 0);
    grade->addWidget(new QLabel(QString::fromUtf8(o.legenda), quadro), linha, 1);
    ++linha;
  }
  connect(m_Opcoes, &QButtonGroup::idClicked, this, [this](int modo) {
    if (m_Grafico) m_Grafico->SetMouseState(modo);
  });

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName("Command1");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(quadro);
  layout->addWidget(ok, 0, Qt::AlignRight);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  CriaMenu();
}

void GraphOptions::CriaMenu() {
  m_Menu = new QMenu(QStringLiteral("menu"), this);
  auto item = [this](const char* nome, const char* legenda, auto acao) {
    QAction* a = m_Menu->addAction(QString::fromUtf8(legenda));
    a->setObjectName(QString::fromLatin1(nome));
    connect(a, &QAction::triggered, this, [this, acao] {
      if (m_Grafico) acao(*m_Grafico);
    });
  };
  auto separador = [this](const char* nome) { m_Menu->addSeparator()->setObjectName(QString::fromLatin1(nome)); };
  item("mnArrastar", "Arrastar Gráfico", [](CGraph& g) { g.SetMouseState(CGraph::kArrastar); });
  item("mnZoomBox", "Zoom Box", [](CGraph& g) { g.SetMouseState(CGraph::kZoomCaixa); });
  item("mnZoomSelecao", "Zoom Seleção", [](CGraph& g) { g.SetMouseState(CGraph::kZoomFaixa); });
  item("mnLeituraValor", "Leitura Valor", [](CGraph& g) { g.SetMouseState(CGraph::kLeituraValor); });
  item("mnPonteiroOriginal", "Ponteiro Original", [](CGraph& g) { g.SetMouseState(CGraph::kNenhum); });
  separador("mntraco");
  item("mnIn", "Zoom In", [](CGraph& g) { g.Zoom(2); });
  item("mnOut", "Zoom Out", [](CGraph& g) { g.Zoom(0.5); });
  item("mnMoveEscalaDireita", "Move -->", [](CGraph& g) { g.MoveScale(2, 0); });
  item("mnMoveEscalaEsquerda", " <-- Move", [](CGraph& g) { g.MoveScale(-2, 0); });
  separador("mntraco2");
  item("mnZoomHorizonta", "Zoom horizontal --", [](CGraph& g) { g.ZoomScale(0.5, 0); });
  item("mnZoomHorizontalMais", "Zoom horizontal +", [](CGraph& g) { g.ZoomScale(2, 0); });
  item("mnRetornaZoomInicial", "Zoom Inicial", [](CGraph& g) { g.DesfazZoom(); });
}

void GraphOptions::SetGraph(CGraph* rGraph) { m_Grafico = rGraph; }

QAbstractButton* GraphOptions::BotaoModo(int modo) const { return m_Opcoes->button(modo); }

void GraphOptions::showEvent(QShowEvent* evento) {
  SelecionaModoAtual();
  QDialog::showEvent(evento);
}

void GraphOptions::SelecionaModoAtual() {
  if (!m_Grafico) return;
  int modo = m_Grafico->GetMouseState();
  if (modo == 2 || modo == 4 || modo == 6 || modo == 8) --modo;  // a drag counts as its ready mode
  if (QAbstractButton* botao = m_Opcoes->button(modo)) botao->setChecked(true);
}

}  // namespace quorvant
