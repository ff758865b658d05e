/*
 * Builds the results window of a generated climate year: a background drawing, translucent panels,
 * position labels, five series check boxes, the CGraph chart with its axis pictures, a vertical
 * chart tool bar and a row of command buttons, each placed and then handed to an Ancoras object
 * that moves them as the window resizes. The constructor calls CriaControles, which in turn calls
 * CriaToolbar and then CriaBotoes, and only afterwards sizes, centres and links the chart's
 * options, since the chart exists only after CriaControles. Tool bar actions all go through
 * AcaoToolbar by their key, while command buttons go to their own member functions. The window's
 * estado_ and servicos_ are also handed to the menus of the Abrir and Mensal buttons.
 */
#include "ui/resultados/aguaquente.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "charts/cgraph.h"
#include "charts/graph_options.h"
#include "ui/ano_tipico/menu_medidos.h"
#include "ui/comum/ancoras.h"
#include "ui/comum/figura_svg.h"
#include "ui/fv/menu_fv.h"
#include "ui/resultados/series_resultados.h"

namespace quorvant::ui {

namespace {

// Centred green label with a see-through background, its height fixed at 300 in the same units as
// x, y and width.
QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(nome);
  l->setAlignment(Qt::AlignCenter);
  l->setStyleSheet("QLabel { color: rgb(0, 80, 40); background: transparent; }");
  l->setAttribute(Qt::WA_TranslucentBackground);
  PoeEmTwips(l, x, y, largura, 300);
  return l;
}

// A translucent white panel behind a group of controls.
QFrame* Painel(QWidget* pai, const char* nome, QRect r, double opacidade) {
  auto* f = new QFrame(pai);
  f->setObjectName(nome);
  // The ID selector limits the background to this frame, so child widgets do not inherit it; the
  // alpha is opacity × 255 truncated, so 0.45 gives 114 and 0.55 gives 140.
  f->setStyleSheet(QString("QFrame#%1 { background: rgba(255, 255, 255, %2); border-radius: 6px; }")
                       .arg(nome)
                       .arg(static_cast<int>(opacidade * 255)));
  f->setGeometry(r);
  return f;
}

}  // namespace

// A null servicos is replaced by a fresh ServicosDialogo, so servicos_ is never null for the menus
// built later.
Aguaquente::Aguaquente(EstadoPrograma& estado, QWidget* parent, std::shared_ptr<ServicosDialogo> servicos)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      estado_(estado),
      servicos_(servicos ? std::move(servicos) : std::make_shared<ServicosDialogo>()),
      dados_(std::make_unique<DadosAnoClimatico>()) {
  setObjectName("Aguaquente");
  setWindowTitle("Quorvant 2");
  QFont fonte = font();
  fonte.setBold(true);
  setFont(fonte);
  // Must run before anything touches graficogeral_, the tool bar or the labels, since all of them
  // are created here.
  CriaControles();
  // The laid-out size is the least; the chart grows with the window.
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setMinimumSize(Px(13350), Px(11100));
  resize(Px(13350), Px(11100));
  // Centres the window in the primary screen's available area; with no primary screen the window
  // keeps its default position.
  if (auto* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }

  // Only valid after CriaControles has created graficogeral_.
  graficogeral_->Opcoes()->SetGraph(graficogeral_);
  // The colours of series 0 to 4 are kept as decimal number strings.
  cor_grafico_glo = QString::number(CorSerie(0));
  cor_grafico_dir = QString::number(CorSerie(1));
  cor_grafico_dif = QString::number(CorSerie(2));
  cor_grafico_tilt = QString::number(CorSerie(3));
  cor_grafico_TempAmb = QString::number(CorSerie(4));
}

Aguaquente::~Aguaquente() = default;

void Aguaquente::CriaControles() {
  auto* fundo = new FiguraSvg(QStringLiteral(":/resultados/fundo_resultados.svg"), this);
  setCentralWidget(fundo);
  // The chart's place, and the room below the status bar, at the laid-out size.
  auto* ancoras = new Ancoras(fundo, QSize(Px(13350), Px(11100) - Px(600)));

  auto* sol = new FiguraSvg(QStringLiteral(":/resultados/sol_canto.svg"), fundo);
  // Placed in plain pixels, unlike the Px-converted positions used by most other controls.
  sol->move(818, 4);
  ancoras->Ancora(sol, kAncoraDireita);
  auto* marca = new QLabel("Quorvant 2", fundo);
  marca->setObjectName("marca");
  marca->setStyleSheet("QLabel { color: rgba(11, 90, 58, 153); font-size: 13px; font-weight: bold; }");
  marca->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  marca->setGeometry(650, 24, 160, 18);
  ancoras->Ancora(marca, kAncoraDireita);
  ancoras->Ancora(Painel(fundo, "faixaRotulos", QRect(36, 76, 818, 42), 0.45), kAncoraLargura);
  ancoras->Ancora(Painel(fundo, "painelGrafico", QRect(80, 184, 732, 384), 0.55), kAncoraCresce);
  const char* titulos[4] = {"Azimute (°)", "Latitude (°)", "Longitude (°)", "Inclinação (°)"};
  for (int i = 0; i < 4; ++i) {
    auto* t = new QLabel(QString::fromUtf8(titulos[i]), fundo);
    t->setStyleSheet("QLabel { color: rgb(60, 107, 85); font-size: 10px; font-weight: normal; }");
    t->setAlignment(Qt::AlignCenter);
    // Each title is 120 wide and centred on 136 + 208 × i, so i = 0 starts at x 76 and i = 3 at x
    // 700.
    t->setGeometry(136 + 208 * i - 60, 81, 120, 14);
    ancoras->Distribui(t);
  }

  lbl_localidade_ = Rotulo(fundo, "lbl_localidade", "Nome da Cidade", 840, 630, 11700);
  // The city name is left-aligned, overriding Rotulo's centring, and drawn 3 points larger than
  // the window's bold font.
  lbl_localidade_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QFont maior = lbl_localidade_->font();
  maior.setPointSizeF(maior.pointSizeF() + 3);
  lbl_localidade_->setFont(maior);
  lbl_azimute_ = Rotulo(fundo, "lbl_azimute", "", 600, 1395, 2900);
  lbl_latitude_ = Rotulo(fundo, "lbl_latitude", "", 3720, 1395, 2900);
  lbl_longitude_ = Rotulo(fundo, "lbl_longitude", "", 6840, 1395, 2900);
  lbl_inclinacao_ = Rotulo(fundo, "lbl_inclinacao", "", 9960, 1395, 2900);
  ancoras->Ancora(lbl_localidade_, kAncoraLargura);
  for (QLabel* l : {lbl_azimute_, lbl_latitude_, lbl_longitude_, lbl_inclinacao_}) ancoras->Distribui(l);

  // One box per entry of kSeriesResultados, each with its own text colour taken from the entry's
  // red, green and blue values and placed at its x on a shared row.
  for (int i = 0; i < 5; ++i) {
    const auto& s = kSeriesResultados[i];
    auto* c = new QCheckBox(QString::fromUtf8(s.legenda), fundo);
    c->setObjectName(QString("tipografico_%1").arg(i));
    QFont fonteCaixa = c->font();
    fonteCaixa.setBold(false);
    c->setFont(fonteCaixa);
    // A box that waits (the irradiations while the temperature is shown) looks it.
    c->setStyleSheet(QString("QCheckBox { background: white; color: rgb(%1, %2, %3); padding: 1px 3px; }"
                             "QCheckBox:disabled { background: rgb(225, 225, 225); color: rgb(140, 140, 140); }")
                         .arg(s.vermelho)
                         .arg(s.verde)
                         .arg(s.azul));
    c->move(Px(s.xTwips), Px(2205));
    // Sized to its text after the font and style are set, so the width fits the final look.
    c->adjustSize();
    tipografico_[i] = c;
  }
  for (auto* c : tipografico_) ancoras->Distribui(c);
  // Checked before the toggled connections are made, so setting this initial state does not call
  // MudouSerie.
  tipografico_[0]->setChecked(true);  // the state before any load
  for (auto* c : tipografico_) connect(c, &QCheckBox::toggled, this, &Aguaquente::MudouSerie);

  graficogeral_ = new CGraph(fundo);
  graficogeral_->setObjectName("graficogeral");
  PoeEmTwips(graficogeral_, 1320, 2880, 10740, 5520);
  ancoras->Ancora(graficogeral_, kAncoraCresce);
  // Point readings and mouse mode changes from the chart go to the window's own handlers.
  connect(graficogeral_, &CGraph::OnTrackPoint, this, &Aguaquente::LeituraValor);
  connect(graficogeral_, &CGraph::MudouModoMouse, this, &Aguaquente::MostraModoMouse);

  eixo_radiacao_ = new FiguraSvg(":/resultados/eixo_radiacao.svg", fundo);
  eixo_radiacao_->setObjectName("eixo_radiacao");
  PoeEmTwips(eixo_radiacao_, 720, 3720, 495, 3855);
  eixo_temperatura_ = new FiguraSvg(":/resultados/eixo_temperatura.svg", fundo);
  eixo_temperatura_->setObjectName("eixo_temperatura");
  // Both vertical axis pictures share one place; only the radiation one is visible at first.
  PoeEmTwips(eixo_temperatura_, 720, 3720, 495, 3855);
  eixo_temperatura_->hide();
  eixo_tempo_ = new FiguraSvg(":/resultados/eixo_tempo.svg", fundo);
  eixo_tempo_->setObjectName("eixo_tempo");
  PoeEmTwips(eixo_tempo_, 5880, 8250, 2175, 495);
  for (FiguraSvg* eixo : {eixo_radiacao_, eixo_temperatura_}) ancoras->Ancora(eixo, {0, 0.5, 0, 0});
  ancoras->Ancora(eixo_tempo_, {0.5, 1, 0, 0});

  CriaToolbar(fundo);
  ancoras->Ancora(barraGrafico_, kAncoraDireita);
  // The connection above reports only later changes, so the chart's mode at creation is shown once
  // here, after the tool bar exists.
  MostraModoMouse(graficogeral_->GetMouseState());
  CriaBotoes(fundo);
  // Only the direct children of fundo named with the cmd_ prefix are picked, which are the command
  // buttons that CriaBotoes has just made.
  for (auto* b : fundo->findChildren<QToolButton*>(QRegularExpression("^cmd_"), Qt::FindDirectChildrenOnly))
    ancoras->Distribui(b, 1);

  painel1_ = new QLabel(this);
  painel1_->setObjectName("painel1");
  painel2_ = new QLabel(this);
  painel2_->setObjectName("painel2");
  auto* status = new QStatusBar(this);
  status->setObjectName("StatusGraficos");
  status->setFixedHeight(Px(600));
  status->setSizeGripEnabled(false);
  // The two status panels share the bar's width equally through their equal stretch of 1.
  status->addWidget(painel1_, 1);
  status->addWidget(painel2_, 1);
  setStatusBar(status);
}

void Aguaquente::CriaToolbar(QWidget* pai) {
  struct Botao {
    const char* chave;
    const char* dica;
    const char* icone;
  };
  // Each key becomes the action's object name, which BotaoToolbar searches for, and it is also the
  // string passed to AcaoToolbar. Each icon name maps to a resource file, so "pan" loads
  // :/resultados/pan.svg.
  static constexpr Botao kBotoes[] = {
      {"ePan", "Arrastar", "pan"},
      {"eMouseNone", "Zoom Box", "zoom_caixa"},
      {"eZoomBox", "Zoom seleção", "zoom_faixa"},
      {"eScanPoints", "Leitura valor", "leitura"},
      {"Curpoint2", "Ponteiro original", "ponteiro"},
      {"zoom-", "Zoom -- ", "zoom_menos"},
      {"zoom+", "Zoom +", "zoom_mais"},
      {"scaladireita", "Move escala direita", "move_direita"},
      {"scalaesquerda", "Move escala esquerda", "move_esquerda"},
      {"baixo", "Zoom horizontal --", "zoom_h_menos"},
      {"alto", "Zoom horizontal +", "zoom_h_mais"},
  };
  barraGrafico_ = new QToolBar(pai);
  barraGrafico_->setObjectName("Toolbar3");
  barraGrafico_->setOrientation(Qt::Vertical);
  barraGrafico_->setIconSize(QSize(24, 24));
  barraGrafico_->setStyleSheet("QToolBar { background: rgba(255, 255, 255, 0.85); border: 1px solid rgb(0, 80, 40); }"
                           "QToolButton:checked { background: rgb(200, 225, 205); border: 1px solid rgb(0, 80, 40); }");
  // The first five buttons are the mouse modes: the active one stays pressed.
  auto* modos = new QActionGroup(barraGrafico_);
  modos->setExclusive(true);
  int indice = 0;
  for (const auto& b : kBotoes) {
    auto* acao = barraGrafico_->addAction(QIcon(QString(":/resultados/%1.svg").arg(b.icone)), QString());
    acao->setObjectName(b.chave);
    acao->setToolTip(QString::fromUtf8(b.dica));
    // The post-increment makes indices 0 to 4, the first five entries, checkable group members;
    // the zoom and scale buttons after them act once per click.
    if (indice++ < 5) {
      acao->setCheckable(true);
      modos->addAction(acao);
    }
    const QString chave = QString::fromLatin1(b.chave);
    // The key is copied into the lambda by value, so each action keeps its own key after the loop
    // ends.
    connect(acao, &QAction::triggered, this, [this, chave] { AcaoToolbar(chave); });
  }
  barraGrafico_->move(Px(12240), Px(3255));
  barraGrafico_->adjustSize();
}

void Aguaquente::CriaBotoes(QWidget* pai) {
  struct Botao {
    const char* nome;
    int x;
    const char* legenda;
    const char* dica;
    const char* icone;
    void (Aguaquente::*acao)();
  };
  // The x positions step by 1620, and with a width of 1455 this leaves a gap of 165 between
  // buttons. A null member pointer marks the exit button.
  static constexpr Botao kBotoes[] = {
      {"cmd_alterarcidade", 450, "Cidade", "Escolher outra localidade no mapa", "cidade", &Aguaquente::AlterarCidade},
      {"cmd_alterar_parametros", 2070, "Orientação", "Alterar a inclinação e o azimute da superfície",
       "parametros", &Aguaquente::AlterarParametros},
      {"cmd_abrir", 3690, "Abrir", "Abrir outro arquivo de ano climático", "abrir", &Aguaquente::AbrirArquivo},
      {"cmd_salvar", 5310, "Salvar", "Salvar uma cópia do ano climático gerado", "salvar", &Aguaquente::SalvarCopia},
      {"cmd_graficobarras", 6930, "Mensal", "Médias mensais e horárias em gráfico de barras", "barras",
       &Aguaquente::GraficoBarras},
      {"cmd_qualidade", 8550, "Qualidade", "Estatísticas do ano comparadas com as médias mensais do local",
       "qualidade", &Aguaquente::Qualidade},
      {"cmd_ajuda", 10170, "Ajuda", "Como usar o programa", "ajuda", &Aguaquente::MostraAjuda},
      {"cmd_sair", 11790, "Sair", "Encerrar o programa", "sair", nullptr},
  };
  for (const auto& b : kBotoes) {
    auto* botao = new QToolButton(pai);
    botao->setObjectName(b.nome);
    botao->setText(QString::fromUtf8(b.legenda));
    botao->setToolTip(QString::fromUtf8(b.dica));
    // Keeps a copy of the tool tip text in the dica property.
    botao->setProperty("dica", botao->toolTip());
    botao->setIcon(QIcon(QString(":/resultados/%1.svg").arg(b.icone)));
    botao->setIconSize(QSize(44, 44));
    botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    botao->setCursor(Qt::PointingHandCursor);
    const bool sair = b.acao == nullptr;
    // The exit button stands out in blue.
    botao->setStyleSheet(sair ? "QToolButton { background: rgb(0, 0, 255); color: white; border-radius: 6px; }"
                              : "QToolButton { background: rgba(255, 255, 255, 0.85); color: rgb(0, 60, 30);"
                                " border: 1px solid rgb(0, 80, 40); border-radius: 6px; }"
                                "QToolButton:hover { background: white; }");
    PoeEmTwips(botao, b.x, 9090, 1455, 1095);
    // The exit button has no acao, so it is wired to Sair instead of through the member pointer.
    if (sair) connect(botao, &QToolButton::clicked, this, &Aguaquente::Sair);
    else connect(botao, &QToolButton::clicked, this, b.acao);
    // Extra menus are attached by comparing member pointers: Salvar gets a save menu, Mensal a
    // menu that can rerun GraficoBarras, and Abrir a menu that can rerun the open dialog or open a
    // given file through AbreArquivo.
    if (b.acao == &Aguaquente::SalvarCopia) CriaMenuSalvar(botao);
    if (b.acao == &Aguaquente::GraficoBarras) CriaMenuMensal(botao, this, estado_, servicos_, [this] { GraficoBarras(); });
    if (b.acao == &Aguaquente::AbrirArquivo)
      CriaMenuAbrir(botao, this, estado_, servicos_, [this] { AbrirArquivo(); },
                    [this](const QString& arquivo) { AbreArquivo(arquivo); });
  }
}

QAction* Aguaquente::BotaoToolbar(const QString& chave) const {
  // Linear search by object name, which is the key set in CriaToolbar; returns nullptr when no
  // action has that key.
  for (QAction* a : barraGrafico_->actions())
    if (a->objectName() == chave) return a;
  return nullptr;
}

// Only 1 selects the first panel; any other number, 0 or 3 included, returns the second panel's
// text.
QString Aguaquente::TextoPainel(int painel) const { return painel == 1 ? painel1_->text() : painel2_->text(); }

}  // namespace quorvant::ui
