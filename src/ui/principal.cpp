/*
 * Builds and runs the main window. MontaJanela lays out the map picker, the site and surface
 * panels, six monthly charts and the footer, and connects each picker signal to a window slot.
 * Carrega then loads the data files in a fixed order. It calls contexto_.Encerra() and returns
 * false when VELTAR.ini or the regions fail. While a generation thread is held in trabalho_, Enter
 * and Escape go to the base class, activation does not redraw, and a close only raises the cancel
 * flag. An accepted close closes the manual entry, saves the geometry and emits Descarregada.
 */
#include "ui/principal.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QStringListModel>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/cores.h"
#include "core/conversao.h"
#include "core/veltar_ini.h"
#include "sites/avisos_local.h"
#include "sites/contornos_estados.h"
#include "ui/ano_tipico/menu_medidos.h"
#include "ui/comum/ajuda.h"
#include "ui/comum/cursor_ocupado.h"
#include "ui/comum/figura_svg.h"
#include "ui/escolha_modelos.h"
#include "ui/manual/rad_manual.h"
#include "ui/mapa/escolha_local.h"
#include "ui/superficie/controle_superficie.h"

namespace quorvant::ui {

namespace {

// Background of the buttons Retorna, sugiereinclinacao and bManual: RGB(10, 58, 58).
const char* const kEstiloBotaoEscuro =
    "QPushButton, QToolButton { background: rgb(10, 58, 58); color: white; border: 1px solid rgb(4, 30, 30);"
    " border-radius: 4px; padding: 5px 10px; }"
    "QPushButton:hover, QToolButton:hover { background: rgb(22, 84, 84); }"
    "QPushButton:pressed, QToolButton:pressed { background: rgb(4, 36, 36); }"
    "QPushButton:disabled, QToolButton:disabled { background: rgb(120, 140, 140); color: rgb(215, 222, 222); }";

// One row per mini chart: the object name tests look it up by, its caption, the value its scale
// top stands for and its bar colour. Carrega copies the last two onto the chart.
struct DadosGrafico {
  const char* nome;
  const char* legenda;
  float maximo;
  Cor cor;
};
// bRad, bIncl, bTMax, bTMed, bTMin, bUrel: scale tops and bar colours.
const DadosGrafico kGraficos[6] = {
    {"bRad", "Radiação horizontal (kWh/m²·dia)", 7.0f, CorRGB(0, 255, 0)},
    {"bIncl", "Radiação no plano inclinado (kWh/m²·dia)", 7.0f, CorRGB(255, 255, 0)},
    {"bTMax", "Temperatura máxima (°C)", 40.0f, CorRGB(0, 0, 255)},
    {"bTMed", "Temperatura média (°C)", 40.0f, CorRGB(0, 0, 255)},
    {"bTMin", "Temperatura mínima (°C)", 40.0f, CorRGB(0, 0, 255)},
    {"bUrel", "Umidade relativa (%)", 100.0f, CorRGB(0, 255, 255)},
};

// Mini charts: 2175 × 1455 twips.
constexpr int kLarguraGrafico = Px(2175);
constexpr int kAlturaGrafico = Px(1455);

}  // namespace

// estado_ refers to the context's shared state, so site changes made here are seen outside the
// window. DefineOrdemTab reads widgets that MontaJanela creates, so it runs last.
Principal::Principal(ContextoApp& contexto, QWidget* parent)
    : QMainWindow(parent), contexto_(contexto), estado_(contexto.estado) {
  setObjectName("Principal");
  setWindowTitle("Quorvant 2 - Local e superfície coletora");
  MontaJanela();
  MontaManual();
  DefineOrdemTab();
}

// The thread is a child of this window, and destroying a QThread that still runs aborts the
// program. So the flag given to the run as its cancel signal is raised first, then the destructor
// waits for the run to end.
Principal::~Principal() {
  if (trabalho_) {
    // The window only goes while no generation runs; this is a last guard.
    if (cancelar_) cancelar_->store(true);
    trabalho_->wait();
  }
}

void Principal::MontaJanela() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* principal = new QVBoxLayout(central);
  principal->setContentsMargins(10, 6, 10, 10);

  auto* topo = new QHBoxLayout();
  principal->addLayout(topo);

  // The map area and its picks.
  escolha_ = new EscolhaLocal(estado_, central);
  connect(escolha_, &EscolhaLocal::MapaPressionado, this, [this] { bIncl()->Descoisa(); });
  connect(escolha_, &EscolhaLocal::PontoEscolhido, this, [this] {
    botaoSugereInclinacao_->setEnabled(true);  // a station distance was computed
  });
  connect(escolha_, &EscolhaLocal::GradeEscolhida, this, &Principal::MostraRegistroMapas);
  connect(escolha_, &EscolhaLocal::LocalEscolhido, this, &Principal::MostraLocalEscolhido);
  connect(escolha_, &EscolhaLocal::AbriuEstado, this, &Principal::AbriuEstado);
  connect(escolha_, &EscolhaLocal::Solto, this, &Principal::AcertaInformacoes);
  // Database errors arrive as QString and go through InformaFalha, which shows them with the
  // critical icon.
  connect(escolha_, &EscolhaLocal::Erro, this,
          [this](const QString& mensagem) { InformaFalha(mensagem.toStdString()); });
  connect(escolha_, &EscolhaLocal::Aviso, this, &Principal::Avisa);
  connect(escolha_, &EscolhaLocal::ForaDoTerritorio, this, [this] {
    // An empty title makes the message service use the application's name.
    contexto_.mensagens.Informa(this, "", kMensagemForaDoBrasil, IconeMensagem::Informacao);
  });
  // Stretch 0 and top alignment keep the map at its own size; the right-hand column, with stretch
  // 1, takes the extra width.
  topo->addWidget(escolha_, 0, Qt::AlignTop);

  auto* direita = new QVBoxLayout();
  painelLocal_ = MontaPainelLocal();
  painelSuperficie_ = MontaPainelSuperficie();
  direita->addWidget(painelLocal_);
  direita->addWidget(painelSuperficie_);
  direita->addStretch(1);
  topo->addLayout(direita, 1);

  // A larger (maximised) window gives its room to the charts; the maps keep their scale.
  principal->addWidget(MontaGraficos(), 1);

  auto* rodape = new QHBoxLayout();
  cmdAjuda_ = new QPushButton(QIcon(":/ui/ajuda_icone.svg"), "Ajuda", central);
  cmdAjuda_->setObjectName("cmd_ajuda");
  connect(cmdAjuda_, &QPushButton::clicked, this, [this] {
    // The help window runs modally on the stack and is destroyed when exec() returns.
    JanelaAjuda ajuda(this);
    ajuda.exec();
  });
  progresso_ = new QProgressBar(central);
  progresso_->setObjectName("progresso");
  // The range is 0 to 1000 so that the worker's fraction times 1000 sets the bar directly. For
  // example, a fraction of 0.4375 gives 437 of 1000.
  progresso_->setRange(0, 1000);
  progresso_->setFormat("Gerando o ano climático... %p%");
  progresso_->setMinimumWidth(260);
  // The bar and Interromper stay hidden until HabilitaDuranteGeracao(false) shows them for a run.
  progresso_->hide();
  bInterromper_ = new QPushButton("Interromper", central);
  bInterromper_->setObjectName("bInterromper");
  bInterromper_->hide();
  connect(bInterromper_, &QPushButton::clicked, this, &Principal::InterrompeGeracao);
  bCancela_ = new QPushButton("Cancelar", central);
  bCancela_->setObjectName("bCancela");
  // Cancel only calls close(), so it goes through closeEvent, the same as the title bar's close
  // button.
  connect(bCancela_, &QPushButton::clicked, this, &QWidget::close);
  bConfirma_ = new QPushButton(QIcon(":/ui/confirma.svg"), "Confirmar", central);
  bConfirma_->setObjectName("bConfirma");
  QFont fonteConfirma = bConfirma_->font();
  fonteConfirma.setBold(true);
  bConfirma_->setFont(fonteConfirma);
  connect(bConfirma_, &QPushButton::clicked, this, &Principal::Confirma);
  rodape->addWidget(cmdAjuda_);
  rodape->addStretch(1);
  rodape->addWidget(progresso_);
  rodape->addWidget(bInterromper_);
  rodape->addSpacing(16);
  // The models chooser sits between the progress area and Cancel. DefineOrdemTab adds its
  // focusable direct children to the Tab chain.
  modelos_ = new EscolhaModelos(central);
  rodape->addWidget(modelos_);
  rodape->addSpacing(16);
  rodape->addWidget(bCancela_);
  rodape->addWidget(bConfirma_);
  principal->addLayout(rodape);

  cAviso_ = new QLabel(this);
  cAviso_->setObjectName("cAviso");
  cAviso_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Ignored as the horizontal policy lets the status bar cut a long warning instead of growing to
  // fit it.
  cAviso_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // a long text never widens the window
  statusBar()->addWidget(cAviso_, 1);
  statusBar()->setSizeGripEnabled(false);
  // Confirm starts off, with the reason MotivoNomeSemConfirma gives for an empty name.
  DefineConfirma(false, MotivoNomeSemConfirma(""));
}

QWidget* Principal::MontaPainelLocal() {
  auto* caixa = new QGroupBox("Local", this);
  caixa->setObjectName("painelLocal");
  auto* layout = new QVBoxLayout(caixa);
  cNome_ = new QLabel(caixa);
  cNome_->setObjectName("cNome");
  QFont fonteNome = cNome_->font();
  fonteNome.setBold(true);
  // The name font is a quarter larger: a 9 pt font becomes 11.25 pt. The minimum height below,
  // that font's height plus 4 px, keeps the row from collapsing while the name is empty.
  fonteNome.setPointSizeF(fonteNome.pointSizeF() * 1.25);
  cNome_->setFont(fonteNome);
  cNome_->setMinimumHeight(QFontMetrics(fonteNome).height() + 4);
  cNome_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  cPosicao_ = new QLabel(caixa);
  cPosicao_->setObjectName("cPosicao");
  layout->addWidget(cNome_);
  layout->addWidget(cPosicao_);

  auto* fonte = new QLabel("Valores entre as estações:", caixa);
  layout->addWidget(fonte);
  optMapas_ = new QRadioButton("Mapas (SWERA)", caixa);
  optMapas_->setObjectName("optMapas");
  optInterpolacao_ = new QRadioButton("Interpolação do Banco de Dados", caixa);
  optInterpolacao_->setObjectName("optInterpolacao");
  layout->addWidget(optMapas_);
  layout->addWidget(optInterpolacao_);
  // Only the newly checked button of the pair acts, so one switch sets the source once rather than
  // twice.
  connect(optMapas_, &QRadioButton::toggled, this, [this](bool marcado) {
    if (marcado) escolha_->DefineFonte(FonteSelecao::Mapas);
  });
  connect(optInterpolacao_, &QRadioButton::toggled, this, [this](bool marcado) {
    if (marcado) escolha_->DefineFonte(FonteSelecao::Interpolacao);
  });

  auto* botoes = new QHBoxLayout();
  retorna_ = new QPushButton(QIcon(":/ui/volta_mapa.svg"), "Mapa do Brasil", caixa);
  retorna_->setObjectName("Retorna");
  retorna_->setToolTip("Volta ao mapa do Brasil");
  retorna_->setEnabled(false);
  bManual_ = new QPushButton(QIcon(":/ui/entrada_manual.svg"), "Entrada manual", caixa);
  bManual_->setObjectName("bManual");
  for (auto* b : {retorna_, bManual_}) {
    b->setStyleSheet(kEstiloBotaoEscuro);
    b->setIconSize(QSize(20, 20));
  }
  connect(retorna_, &QPushButton::clicked, this, &Principal::Retorna);
  // The manual entry opens with the record of the current site.
  connect(bManual_, &QPushButton::clicked, this, [this] { fmanual_->Mostrar(estado_.LocalidadeAtual); });
  botoes->addWidget(retorna_);
  botoes->addWidget(bManual_);
  botoes->addStretch(1);
  layout->addLayout(botoes);

  // The station search: suggestions while typing, Enter takes the first.
  cBusca_ = new QLineEdit(caixa);
  cBusca_->setObjectName("cBusca");
  cBusca_->setPlaceholderText("Buscar estação pelo nome (ex.: sao joaquim)");
  cBusca_->setToolTip("Digite parte do nome de uma estação, com ou sem acentos; Enter abre o mapa do estado com a "
                      "estação escolhida");
  cBusca_->setClearButtonEnabled(true);
  sugestoes_ = new QStringListModel(this);
  auto* completar = new QCompleter(sugestoes_, cBusca_);
  completar->setCompletionMode(QCompleter::UnfilteredPopupCompletion);  // the search itself filters
  cBusca_->setCompleter(completar);
  // textEdited fires only when the user types, not when the completer writes a chosen suggestion
  // into the box. A pick therefore starts no new suggestion search.
  connect(cBusca_, &QLineEdit::textEdited, this, &Principal::SugereEstacoes);
  // Enter in the box searches and goes no further (it is not the window's Confirm). With
  // the suggestions open, the completer hands Enter to the box past its event filters,
  // so the box's own returnPressed searches then.
  cBusca_->installEventFilter(this);
  connect(cBusca_, &QLineEdit::returnPressed, this, &Principal::BuscaEstacao);
  // qOverload selects the QString form of activated, so VaiParaEstacao receives the chosen
  // station's name.
  connect(completar, qOverload<const QString&>(&QCompleter::activated), this, &Principal::VaiParaEstacao);
  layout->addWidget(cBusca_);
  return caixa;
}

QWidget* Principal::MontaGraficos() {
  auto* caixa = new QGroupBox("Médias mensais do local (janeiro a dezembro)", this);
  caixa->setObjectName("painelGraficos");
  auto* grade = new QGridLayout(caixa);
  grade->setHorizontalSpacing(20);
  // Column i holds chart i above its caption. Equal column stretches split extra width evenly, and
  // the stretch on row 0 gives extra height to the charts, not the captions.
  for (int i = 0; i < 6; ++i) {
    auto* g = new GrafAno(caixa);
    g->setObjectName(kGraficos[i].nome);
    g->setMinimumSize(kLarguraGrafico, kAlturaGrafico);
    g->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Keeps the order of kGraficos, which bRad() to bUrel() index by position.
    graficos_[static_cast<std::size_t>(i)] = g;
    auto* legenda = new QLabel(kGraficos[i].legenda, caixa);
    legenda->setObjectName(QString("legenda_") + kGraficos[i].nome);
    legenda->setWordWrap(true);
    legenda->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    legenda->setFixedWidth(kLarguraGrafico);  // the column keeps the chart's width until the window grows
    grade->addWidget(g, 0, i);
    grade->addWidget(legenda, 1, i, Qt::AlignHCenter | Qt::AlignTop);
    grade->setColumnStretch(i, 1);
  }
  grade->setRowStretch(0, 1);
  cTotais_ = new QLabel(caixa);
  cTotais_->setObjectName("cTotais");
  cTotais_->setWordWrap(true);
  // Reserves at least four text lines plus 2 px, so the totals' row keeps its height whether the
  // totals are empty or filled.
  cTotais_->setMinimumHeight(cTotais_->fontMetrics().lineSpacing() * 4 + 2);
  cTotais_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  cTotais_->setFixedWidth(kLarguraGrafico);
  cTotais_->setToolTip("Radiação total do ano no plano horizontal e na superfície coletora, e o ganho da superfície");
  // Row 2 of column 1 places the totals under the tilted chart (bIncl).
  grade->addWidget(cTotais_, 2, 1, Qt::AlignHCenter | Qt::AlignTop);
  return caixa;
}

void Principal::DefineOrdemTab() {
  // StrongFocus lets the tool button take focus by Tab as well as by click, so it can take its
  // place in the chain below.
  botaoSugereInclinacao_->setFocusPolicy(Qt::StrongFocus);
  QList<QWidget*> ordem = {cBusca_, optMapas_, optInterpolacao_, retorna_, bManual_};
  ordem += {superficie_->tSlope(), botaoSugereInclinacao_, superficie_->tAz(), slider1_};
  // Only focusable direct children of the models chooser join, in the order findChildren returns
  // them.
  for (QWidget* w : modelos_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w->focusPolicy() != Qt::NoFocus) ordem += w;
  ordem += {cmdAjuda_, bInterromper_, bCancela_, bConfirma_};
  // Links each neighbouring pair: for the list a, b, c the calls are (a, b) and (b, c), so Tab
  // walks the list from start to end.
  for (qsizetype i = 1; i < ordem.size(); ++i) setTabOrder(ordem[i - 1], ordem[i]);
}

bool Principal::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == cBusca_ && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    // Consuming the key stops QLineEdit from seeing it, so returnPressed does not run a second
    // search and the window's Confirm never gets this Enter.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      BuscaEstacao();
      return true;
    }
  }
  return QMainWindow::eventFilter(objeto, evento);
}

void Principal::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (enter && !GeracaoEmCurso()) {
    // A focused button that is disabled still takes the Enter, without falling back to Confirm.
    // Focus on anything other than a button falls back to Confirm when it is enabled.
    if (auto* botao = qobject_cast<QAbstractButton*>(focusWidget())) {
      if (botao->isEnabled()) botao->click();
    } else if (bConfirma_->isEnabled()) {
      bConfirma_->click();
    }
    e->accept();
    return;
  }
  // During a generation Escape goes to the base class, and closing is left to closeEvent, which
  // only asks the run to stop.
  if (e->key() == Qt::Key_Escape && !GeracaoEmCurso()) {
    e->accept();
    close();
    return;
  }
  QMainWindow::keyPressEvent(e);
}

void Principal::MontaManual() {
  // The manual entry window is created hidden, lives as long as this window and shares the
  // program's message service. Its QuerendoFechar is routed to its own Fechar.
  fmanual_ = new RadManual(contexto_.mensagens, this);
  fmanual_->hide();
  connect(fmanual_, &RadManual::Change, this, &Principal::GuardaEstacao);
  connect(fmanual_, &RadManual::QuerendoFechar, fmanual_, &RadManual::Fechar);
  connect(fmanual_, &RadManual::ApagarEstacao, this, &Principal::ApagaEstacao);
  connect(fmanual_, &RadManual::ImportarMapas, this, &Principal::ImportaMapas);
  connect(fmanual_, &RadManual::ImportarInterpolacao, this, &Principal::ImportaInterpolacao);
  connect(fmanual_, &RadManual::ImportarArquivo, this, &Principal::ImportaArquivo);
  // A typical year opened from here is what the results window shows next.
  connect(fmanual_, &RadManual::AnoTipico, this, [this] {
    // The program's one dialog service, which outlives every window (not owned here).
    const std::shared_ptr<ServicosDialogo> servicos(std::shared_ptr<void>(), &contexto_.mensagens);
    MostraAnoTipico(fmanual_, estado_, servicos, [this](const QString& arquivo) {
      // The file is stored in the shared state before AnoGerado, so anything reacting to the
      // signal finds it there.
      estado_.ArquivoClima = arquivo.toStdString();
      emit AnoGerado(arquivo);
    });
  });
}

// The steps differ in how bad a failure is. A station-data failure is shown, and the load goes on.
// Failed grids and state outlines are joined, separated by a space, into one status-line warning.
// A failure of VELTAR.ini or the regions ends the program.
bool Principal::Carrega() {
  if (auto st = escolha_->CarregaDados(); !st) InformaFalha(st.erro());
  // What works without its file says so on the status line: the grids (their missing
  // values are 0, so a map point there has no radiation to generate from) and the state
  // outlines (without them the picks are taken unchecked).
  QStringList avisos;
  if (auto grades = escolha_->CarregaMatrizes(); !grades)
    avisos << QString::fromStdString(grades.erro());
  if (auto contornos = CarregaContornos(estado_.pasta, contexto_.pastaExecutaveis))
    escolha_->DefineContornos(*contornos);
  else
    avisos << QString::fromStdString("Os pontos escolhidos não são conferidos contra o território brasileiro: " +
                                     contornos.erro());
  if (!avisos.isEmpty()) Avisa(avisos.join(' '));

  optMapas_->setChecked(true);
  // The map source starts on the grids with interpolation off. The manual entry stays off until a
  // site is shown.
  optInterpolacao_->setEnabled(false);
  HabilitaManual(false);

  auto veltar = LeVeltar(estado_.pasta);
  if (!veltar) {
    contexto_.mensagens.Informa(this, "", QString::fromStdString(veltar.erro()), IconeMensagem::Nenhum);
    contexto_.Encerra();
    return false;
  }
  estado_.SuperficiesInclinacao = veltar->inclinacao;
  estado_.SuperficiesAzimute = veltar->azimute;

  if (auto st = escolha_->CarregaRegioes(); !st) {
    // Without its regions the map cannot work: the start ends here.
    contexto_.mensagens.Informa(this, "", QString::fromStdString(st.erro()), IconeMensagem::Critico);
    contexto_.Encerra();
    return false;
  }

  for (int i = 0; i < 6; ++i) {
    graficos_[static_cast<std::size_t>(i)]->Maximo = kGraficos[i].maximo;
    graficos_[static_cast<std::size_t>(i)]->Cor = kGraficos[i].cor;
  }
  estado_.UltimoTextoAzimute = TextoFixo5("0");
  estado_.UltimoTextoInclinacao = TextoFixo5("45");
  // The albedo box holds a percentage, so a text of "20" gives 0.20.
  estado_.AlbedoSolo = ConverteNumero(tAlbedo_->text().toStdString()) / 100.0;
  // principalJaCarregada lives in the context, which outlives this window. Only the first window
  // of a run restores its saved geometry; later windows are centred.
  const bool primeiraCarga = !contexto_.principalJaCarregada;
  contexto_.principalJaCarregada = true;
  // Every load takes the last surface: the one of this run, else of the last run.
  RestauraSuperficie();
  // Set only after restoring, so the surface that RestauraSuperficie applies is not stored back as
  // an accepted change.
  guardaSuperficie_ = true;

  estado_.LocalidadeAtual = tRad();
  estado_.LocalidadeAtual.longitude = -1;
  // No site yet: the tilted chart of an earlier window's site is not shown again.
  contexto_.ValoresRadIncl = {};
  MostraPosicao();
  RedesenhaGraficoIncl();

  // Centred on the primary screen's free area. For an area of 1920 × 1040 at (0, 0) and a size of
  // 1400 × 900, the window moves to (260, 70). The max clamps only the top edge: a window taller
  // than the area starts at its top, while nothing clamps the left edge.
  adjustSize();
  if (primeiraCarga && restoreGeometry(preferencias_.GeometriaPrincipal())) return true;
  if (auto* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    const QSize s = sizeHint().expandedTo(minimumSizeHint());
    move(r.x() + static_cast<int>(ArredondaPar((r.width() - s.width()) / 2.0)),
         r.y() + std::max(0, static_cast<int>(ArredondaPar((r.height() - s.height()) / 2.0))));
  }
  return true;
}

void Principal::HabilitaManual(bool habilita) {
  bManual_->setEnabled(habilita);
  // The tooltip tells why the button is off, because a disabled button gives no other reason.
  bManual_->setToolTip(habilita ? "Digitar, corrigir ou excluir os dados mensais do local no banco de dados"
                                : "Escolha antes um local no mapa ou pela busca: a entrada manual abre com os "
                                  "dados do local escolhido");
}

void Principal::InformaFalha(const std::string& mensagem) {
  // The empty title makes the box use the application's name.
  contexto_.mensagens.Informa(this, "", QString::fromStdString(mensagem), IconeMensagem::Critico);
}

void Principal::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Both surface lines are redrawn each time the window is shown, the azimuth line first.
  superficie_->DesenhaAzimute();
  superficie_->DesenhaInclinacao();
}

void Principal::changeEvent(QEvent* e) {
  // Each activation redraws the azimuth line, then the tilt line.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && !GeracaoEmCurso()) {
    superficie_->DesenhaAzimute();
    superficie_->DesenhaInclinacao();
  }
  QMainWindow::changeEvent(e);
}

void Principal::closeEvent(QCloseEvent* e) {
  if (GeracaoEmCurso()) {
    // The window stays while its generation runs; closing asks the run to stop.
    InterrompeGeracao();
    e->ignore();
    return;
  }
  // The manual entry window closes with this one. The geometry is saved and Descarregada emitted
  // only for an accepted close.
  fmanual_->Fechar();
  preferencias_.DefineGeometriaPrincipal(saveGeometry());
  emit Descarregada();
  e->accept();
}

}  // namespace quorvant::ui
