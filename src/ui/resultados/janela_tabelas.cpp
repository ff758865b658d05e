/*
 * Shows the data tables of a year in a dialog, with copying of cells to the clipboard. The
 * constructor lays two `GradeValores` grids over an SVG background and registers each widget with
 * `Ancoras`, which moves or grows it when the window is resized. It then fills both grids from
 * `CalculaTabelas`. The daily grid's place and fixed height must be set first, because the hourly
 * title and grid are placed below its bottom edge. `GradeValores` sends Ctrl+C and Ctrl+V to
 * `CopiaSelecao`, which turns one rectangular block into clipboard text.
 */
#include "ui/resultados/janela_tabelas.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "results/formato_resultados.h"
#include "results/tabelas_resultados.h"
#include "ui/comum/ancoras.h"
#include "ui/comum/figura_svg.h"

namespace quorvant::ui {

namespace {

// Every column gets the same width, converted from twips by `Px`. Rows are font height plus 6
// pixels high; the grid is read-only and allows one contiguous selection.
GradeValores* CriaGrade(QWidget* pai, const char* nome, const QStringList& cabecalho, int linhas, int larguraTwips) {
  auto* g = new GradeValores(linhas, static_cast<int>(cabecalho.size()), pai);
  g->setObjectName(nome);
  g->setHorizontalHeaderLabels(cabecalho);
  g->verticalHeader()->hide();
  g->horizontalHeader()->setFixedHeight(Px(500));
  g->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
  for (int c = 0; c < cabecalho.size(); ++c) g->setColumnWidth(c, Px(larguraTwips));
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::ContiguousSelection);
  g->setStyleSheet("QHeaderView::section { background: rgb(0, 80, 40); color: white; font-weight: bold; }");
  return g;
}

// The title is placed in pixels, 20 from the left and `y` from the top, 520 wide and 20 high.
QLabel* Titulo(QWidget* pai, const char* texto, int y) {
  auto* t = new QLabel(QString::fromUtf8(texto), pai);
  t->setStyleSheet("QLabel { color: rgb(11, 90, 58); font-size: 14px; font-weight: bold; }");
  t->setGeometry(20, y, 520, 20);
  return t;
}

void Celula(QTableWidget* g, int linha, int coluna, const QString& texto) {
  auto* item = new QTableWidgetItem(texto);
  item->setTextAlignment(Qt::AlignCenter);
  g->setItem(linha, coluna, item);
}

}  // namespace

// Ctrl+V copies just like Ctrl+C. Every other key gets the table's usual handling.
void GradeValores::keyPressEvent(QKeyEvent* evento) {
  const bool controle = evento->modifiers() & Qt::ControlModifier;
  if (controle && (evento->key() == Qt::Key_C || evento->key() == Qt::Key_V)) {
    CopiaSelecao(*this);
    evento->accept();
    return;
  }
  QTableWidget::keyPressEvent(evento);
}

JanelaTabelas::JanelaTabelas(const DadosAnoClimatico& dados, PlanoComponentes plano, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("frm_grid_valores");
  setWindowTitle("Tabela de Dados");
  // The laid-out size is the least; the hourly table grows with the window.
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  // The twips size is both the initial size and the minimum size, so the window can only grow.
  const QSize projeto(Px(9300), Px(8220));
  setMinimumSize(projeto);
  resize(projeto);
  auto* fundo = new FiguraSvg(QStringLiteral(":/resultados/fundo_tabelas.svg"), this);
  fundo->setGeometry(QRect(QPoint(0, 0), projeto));
  auto* ancoras = new Ancoras(this, projeto);
  ancoras->Ancora(fundo, kAncoraCresce);
  auto* sol = new FiguraSvg(QStringLiteral(":/resultados/sol_canto.svg"), fundo);
  // The position is in pixels inside the background. The right anchor keeps the sun at the right
  // edge as the window widens.
  sol->move(548, 4);
  ancoras->Ancora(sol, kAncoraDireita);

  // Captions on two lines ("Direta" over "inclinada"): the columns keep their widths.
  QStringList colunasValores;
  // Spaces become line breaks, so "Direta inclinada" shows on two lines under a narrow column.
  for (const char* nome : NomesColunasValores(plano)) colunasValores << QString::fromUtf8(nome).replace(' ', '\n');
  // The daily grid has twelve rows, one per month, and the columns "Mês" plus the value columns.
  grid_diario_ = CriaGrade(fundo, "grid_diario", QStringList{"Mês"} + colunasValores, 12, 1680);
  PoeEmTwips(grid_diario_, 293, 720, 8715, 3135);
  // The twelve months are all in view: the daily table takes the height of its rows, and
  // the hourly table, with its title, the rest.
  const int alturaDiaria = grid_diario_->horizontalHeader()->height() + 12 * grid_diario_->verticalHeader()->defaultSectionSize() +
                           2 * grid_diario_->frameWidth();
  grid_diario_->setFixedHeight(alturaDiaria);
  grid_diario_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The columns keep their widths: a wider window centres the tables, a taller one gives
  // its room to the hourly table.
  const Ancora centro{0.5, 0, 0, 0};
  ancoras->Ancora(grid_diario_, centro);
  auto* tituloDiario = Titulo(fundo, "Irradiação diária média de cada mês (kWh/m² dia)", 22);
  ancoras->Ancora(tituloDiario, centro);
  // The hourly grid starts 30 pixels below the daily grid's last pixel row; its title sits 24
  // pixels above that point.
  const int topoHorario = grid_diario_->geometry().bottom() + 1 + 30;
  auto* tituloHorario = Titulo(fundo, "Irradiação horária média de cada mês (Wh/m²)", topoHorario - 24);
  ancoras->Ancora(tituloHorario, centro);
  grid_horario_ =
      CriaGrade(fundo, "grid_horario", QStringList{"Mês", "Hora"} + colunasValores, 216, 1400);
  grid_horario_->move(Px(293), topoHorario);
  // The hourly grid fills the laid-out height down to 10 pixels above the bottom.
  grid_horario_->setFixedSize(Px(8715), projeto.height() - 10 - topoHorario);
  ancoras->Ancora(grid_horario_, {0.5, 0, 0, 1});

  const TabelasResultados t = CalculaTabelas(dados, plano);
  for (int r = 0; r < static_cast<int>(t.horaria.size()); ++r) {
    const auto& linha = t.horaria[r];
    Celula(grid_horario_, r, 0, QString::number(linha.mes));
    Celula(grid_horario_, r, 1, QString::number(linha.hora));
    // Hourly values are printed with `QString::number`, while daily values use `DuasCasasUsuario`
    // below.
    for (int c = 0; c < kColunasValores; ++c) Celula(grid_horario_, r, c + 2, QString::number(linha.valores[c]));
  }
  for (int r = 0; r < static_cast<int>(t.diaria.size()); ++r) {
    const auto& linha = t.diaria[r];
    Celula(grid_diario_, r, 0, QString::number(linha.mes));
    for (int c = 0; c < kColunasValores; ++c)
      Celula(grid_diario_, r, c + 1, QString::fromStdString(DuasCasasUsuario(linha.valores[c])));
  }

  // The window is centred on the primary screen's free area, and is left where it is when there is
  // no screen.
  if (auto* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
}

// Copying starts from the current cell as a 1×1 block. The first selected range that holds the
// current cell replaces it, or simply the first range when there is no valid current cell. With
// neither, the row stays at -1 and the text is built from no rows.
void CopiaSelecao(QTableWidget& grade) {
  const QModelIndex atual = grade.currentIndex();
  int topo = atual.row(), base = atual.row(), esquerda = atual.column(), direita = atual.column();
  const auto faixas = grade.selectedRanges();
  for (const auto& f : faixas) {
    if (!atual.isValid() || (atual.row() >= f.topRow() && atual.row() <= f.bottomRow() &&
                             atual.column() >= f.leftColumn() && atual.column() <= f.rightColumn())) {
      topo = f.topRow();
      base = f.bottomRow();
      esquerda = f.leftColumn();
      direita = f.rightColumn();
      break;
    }
  }
  std::vector<std::vector<std::string>> linhas;
  if (topo >= 0 && esquerda >= 0) {
    for (int r = topo; r <= base; ++r) {
      auto& linha = linhas.emplace_back();
      for (int c = esquerda; c <= direita; ++c) {
        const QTableWidgetItem* item = grade.item(r, c);
        // A cell without an item is copied as an empty text, so every row keeps the block's width.
        linha.push_back(item ? item->text().toStdString() : std::string());
      }
    }
    // `NoUpdate` moves the current cell to the block's bottom-right corner without changing the
    // selection.
    grade.selectionModel()->setCurrentIndex(grade.model()->index(base, direita), QItemSelectionModel::NoUpdate);
  }
  QClipboard* area = QGuiApplication::clipboard();
  area->clear();
  area->setText(QString::fromStdString(TextoBlocoCelulas(linhas)));
}

}  // namespace quorvant::ui
