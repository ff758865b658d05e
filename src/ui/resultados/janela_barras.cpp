/*
 * Builds the radiation bar-chart dialog over an SVG background and fills one Qt Charts bar series
 * from the loaded year's means. Index 0 of the month list selects monthly means of the daily
 * total, and 1 to 12 the mean hourly profile of that month. MudouMes sets the view, row labels,
 * tooltips and axis picture. Every fill goes through Preenche, which rebuilds the bar sets from
 * kComponentes and then rescales. Preenche records in plano_ whether direct and diffuse were taken
 * on the horizontal or the tilted plane, and MostraTabelas hands that plane on to the tables
 * window.
 */
#include "ui/resultados/janela_barras.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QGuiApplication>
#include <QLegend>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QValueAxis>
#include <algorithm>

#include "results/medias_ano.h"
#include "ui/comum/ancoras.h"
#include "ui/comum/figura_svg.h"

namespace quorvant::ui {

namespace {

// One radiation component, found by its 1-based series number at index serie - 1. Preenche picks
// the legend by plane. ValoresComponente uses `mensal` only for the monthly view filled off the
// surface, and `horaria` for every other fill.
struct Componente {
  // Legends: on the surface (hourly view, export and the monthly view when the window
  // opens) and on the horizontal (the monthly view of the list and of the buttons).
  const char* nomeSuperficie;
  const char* nomeHorizontal;
  SerieRadiacao mensal;   // monthly view
  SerieRadiacao horaria;  // hourly view, export and the monthly view when the window opens
  int r, g, b;
};

// The order fixes the series numbers used by the buttons and MostraComponente: 1 Global, 2 Direta,
// 3 Difusa, 4 Inclinada. Global and Inclinada read the same series and legend in both views, so
// only direct and diffuse change with the plane.
constexpr Componente kComponentes[4] = {
    {"Global Horizontal", "Global Horizontal", SerieRadiacao::Global, SerieRadiacao::Global, 34, 139, 34},
    {"Direta Inclinada", "Direta Horizontal", SerieRadiacao::DiretaHorizontal, SerieRadiacao::DiretaInclinada, 255,
     140, 0},
    {"Difusa Inclinada", "Difusa Horizontal", SerieRadiacao::DifusaHorizontal, SerieRadiacao::DifusaInclinada, 16, 78,
     136},
    {"Inclinada", "Inclinada", SerieRadiacao::Inclinada, SerieRadiacao::Inclinada, 139, 69, 19},
};

// Tooltips of the direct and diffuse buttons for the view where they show the horizontal
// components; elsewhere they keep their own.
constexpr const char* kDicaDiretaHorizontal = "Radiação Direta incidente sobre um plano horizontal";
constexpr const char* kDicaDifusaHorizontal = "Radiação Difusa incidente sobre um plano horizontal";

// Index 0 is the whole-year view. Indexes 1..12 go straight to MediasHorariasMes as the month
// number, so the order must follow the calendar.
const char* kMeses[13] = {"Todos os Meses ", "Janeiro", "Fevereiro", "Março",    "Abril",    "Maio",    "Junho",
                          "Julho",           "Agosto",  "Setembro",  "Outubro", "Novembro", "Dezembro"};
// Row labels for the monthly view, matched to the bars of each set by position.
const char* kMesesCurtos[12] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"};

}  // namespace

// A null services object is replaced by a default one, so servicos_ is never null when the export,
// tables and message calls use it.
JanelaBarras::JanelaBarras(const DadosAnoClimatico& dados, const PastaPrograma& pasta, std::shared_ptr<ServicosDialogo> servicos,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      dados_(dados),
      pasta_(pasta),
      servicos_(servicos ? std::move(servicos) : std::make_shared<ServicosDialogo>()) {
  setObjectName("frm_graficobarras");
  setWindowTitle("Radiação Solar Mensal");
  CriaControles();
  // The laid-out size is the least; the chart grows with the window.
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setMinimumSize(Px(12000), Px(10800));
  resize(Px(12000), Px(10800));
  // Centres the window on the primary screen's available area. With no primary screen, Qt's own
  // placement stands.
  if (auto* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
  // The load: the list change fills the chart; then the monthly series are filled again
  // with direct and diffuse on the collector surface.
  combo_mes_->setCurrentIndex(0);
  // The first fill is made by calling MudouMes directly, because setCurrentIndex does not emit the
  // activated signal it is connected to.
  MudouMes(0);
  // This fill replaces the one MudouMes just made, so at opening plano_ is Inclinado and the
  // legends are the surface ones. Any later list change or show button refills the monthly view on
  // the horizontal.
  Preenche({1, 2, 3, 4}, true);
}

JanelaBarras::~JanelaBarras() = default;

// Children are parented to the background picture and registered with Ancoras against the designed
// size `projeto`. combo_mes_ and the checkbox must exist before the constructor calls MudouMes,
// which reads both.
void JanelaBarras::CriaControles() {
  const QSize projeto(Px(12000), Px(10800));
  auto* fundo = new FiguraSvg(QStringLiteral(":/resultados/fundo_barras.svg"), this);
  fundo->setGeometry(QRect(QPoint(0, 0), projeto));
  auto* ancoras = new Ancoras(this, projeto);
  ancoras->Ancora(fundo, kAncoraCresce);
  auto* sol = new FiguraSvg(QStringLiteral(":/resultados/sol_canto.svg"), fundo);
  // Plain pixel coordinates here and for the two labels, unlike the twip positions given to
  // PoeEmTwips and Px below.
  sol->move(728, 4);
  ancoras->Ancora(sol, kAncoraDireita);
  auto* titulo = new QLabel("Radiação Solar Mensal", fundo);
  titulo->setStyleSheet("QLabel { color: rgb(11, 90, 58); font-size: 18px; font-weight: bold; }");
  titulo->setGeometry(56, 20, 400, 26);
  auto* subtitulo = new QLabel("Médias do ano climático carregado", fundo);
  subtitulo->setStyleSheet("QLabel { color: rgb(60, 107, 85); font-size: 11px; font-weight: normal; }");
  subtitulo->setGeometry(56, 50, 400, 16);

  // The chart is handed to the QChartView below, which takes ownership of it.
  grafico_ = new QChart();
  grafico_->setBackgroundRoundness(0);
  // Axis numbers in the user's notation (decimal comma).
  QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
  brasil.setNumberOptions(QLocale::OmitGroupSeparator);
  grafico_->setLocale(brasil);
  grafico_->setLocalizeNumbers(true);
  grafico_->legend()->setVisible(true);
  grafico_->legend()->setAlignment(Qt::AlignBottom);
  // A single bar series holds every bar set. Preenche clears and refills it, so the axes attached
  // here stay for the window's whole life.
  barras_ = new QBarSeries();
  grafico_->addSeries(barras_);
  eixoLinhas_ = new QBarCategoryAxis();
  eixoValores_ = new QValueAxis();
  // Whole numbers suit the hourly view. MudouMes switches to one decimal for the monthly view.
  eixoValores_->setLabelFormat("%.0f");
  grafico_->addAxis(eixoLinhas_, Qt::AlignBottom);
  grafico_->addAxis(eixoValores_, Qt::AlignLeft);
  barras_->attachAxis(eixoLinhas_);
  barras_->attachAxis(eixoValores_);
  mschart_rad_ = new QChartView(grafico_, fundo);
  mschart_rad_->setObjectName("mschart_rad");
  mschart_rad_->setRenderHint(QPainter::Antialiasing);
  PoeEmTwips(mschart_rad_, 1215, 2070, 10410, 6000);
  ancoras->Ancora(mschart_rad_, kAncoraCresce);

  combo_mes_ = new QComboBox(fundo);
  combo_mes_->setObjectName("combo_mes");
  for (const char* mes : kMeses) combo_mes_->addItem(QString::fromUtf8(mes));
  combo_mes_->move(Px(8475), Px(1680));
  combo_mes_->setFixedWidth(Px(2295));
  // Only a user's choice emits activated, so code that sets the index does not refill the chart a
  // second time.
  connect(combo_mes_, qOverload<int>(&QComboBox::activated), this, &JanelaBarras::MudouMes);
  combo_mes_->adjustSize();
  ancoras->Ancora(combo_mes_, kAncoraDireita);

  checkbox_fixarescala_ = new QCheckBox("Fixar Escala", fundo);
  checkbox_fixarescala_->setObjectName("checkbox_fixarescala");
  checkbox_fixarescala_->setStyleSheet("QCheckBox { background: white; padding: 2px 4px; }");
  checkbox_fixarescala_->move(Px(1680), Px(1680));
  // Connected to clicked, so only a user click rescales. AjustaEscala reads the box's state
  // itself.
  connect(checkbox_fixarescala_, &QCheckBox::clicked, this, &JanelaBarras::AjustaEscala);

  // Two caption pictures share one place. MudouMes shows the first for the monthly view and the
  // second for a month's hourly profile.
  eixo_radiacao_ = new FiguraSvg(":/resultados/eixo_kwh.svg", fundo);
  eixo_radiacao_->setObjectName("eixo_radiacao");
  PoeEmTwips(eixo_radiacao_, 600, 1680, 495, 5775);
  eixo_radiacao2_ = new FiguraSvg(":/resultados/eixo_wh.svg", fundo);
  eixo_radiacao2_->setObjectName("eixo_radiacao2");
  PoeEmTwips(eixo_radiacao2_, 600, 1680, 495, 5775);
  eixo_radiacao2_->hide();
  auto* picture1 = new FiguraSvg(":/resultados/faixa_barras.svg", fundo);
  picture1->setObjectName("Picture1");
  PoeEmTwips(picture1, 720, 8160, 10815, 375);
  for (FiguraSvg* eixo : {eixo_radiacao_, eixo_radiacao2_}) ancoras->Ancora(eixo, {0, 0.5, 0, 0});
  ancoras->Ancora(picture1, {0.5, 1, 0, 0});

  struct Botao {
    const char* nome;
    const char* legenda;
    const char* dica;
    const char* icone;
  };
  // The eight buttons, left to right. The switch in the loop below ties each index to its action,
  // so reordering this table changes what each button does.
  static constexpr Botao kBotoes[8] = {
      {"cmd_global", "Global", "Radiação Global incidente sobre um plano horizontal", "global"},
      {"cmd_inclinada", "Inclinada", "Radiação Total incidente no plano inclinado", "inclinada"},
      {"cmd_difusa", "Difusa", "Radiação Difusa incidente no plano inclinado", "difusa"},
      {"cmd_direta", "Direta", "Radiação Direta incidente sobre o plano inclinado", "direta"},
      {"cmd_todas", "Todas", "Exibe todas as componetes de radiação", "todas"},
      {"cmd_exportar", "Exportar", "Salva os dados em arquivo texto", "exportar"},
      {"cmd_grid", "Tabelas", "Retorna à janela anterior", "tabela"},
      {"cmd_sair", "Voltar", "Retorna à janela anterior", "voltar"},
  };
  for (int i = 0; i < 8; ++i) {
    auto* b = new QToolButton(fundo);
    b->setObjectName(kBotoes[i].nome);
    b->setText(QString::fromUtf8(kBotoes[i].legenda));
    b->setToolTip(QString::fromUtf8(kBotoes[i].dica));
    b->setIcon(QIcon(QString(":/resultados/%1.svg").arg(kBotoes[i].icone)));
    b->setIconSize(QSize(40, 40));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet("QToolButton { background: rgba(255, 255, 255, 0.85); color: rgb(0, 60, 30);"
                     " border: 1px solid rgb(0, 80, 40); border-radius: 6px; font-weight: bold; }"
                     "QToolButton:hover { background: white; }");
    // The buttons start at 417 twips and step by 1400, each 1350 wide. For example, the fifth
    // button (i = 4) starts at 6017 twips, which becomes 401 pixels after PoeEmTwips divides by
    // 15.
    PoeEmTwips(b, 417 + 1400 * i, 9050, 1350, 1095);
    ancoras->Distribui(b, 1);
    // The direct and diffuse buttons and their own tooltips are kept so that MudouMes can swap the
    // tooltips between views.
    if (i == 2) cmd_difusa_ = b, dicaDifusa_ = kBotoes[i].dica;
    if (i == 3) cmd_direta_ = b, dicaDireta_ = kBotoes[i].dica;
    switch (i) {
      // Series numbers follow kComponentes, not the button order: Difusa (i = 2) shows series 3
      // and Direta (i = 3) shows series 2.
      case 0: connect(b, &QToolButton::clicked, this, [this] { MostraComponente(1); }); break;
      case 1: connect(b, &QToolButton::clicked, this, [this] { MostraComponente(4); }); break;
      case 2: connect(b, &QToolButton::clicked, this, [this] { MostraComponente(3); }); break;
      case 3: connect(b, &QToolButton::clicked, this, [this] { MostraComponente(2); }); break;
      case 4: connect(b, &QToolButton::clicked, this, &JanelaBarras::MostraTodas); break;
      case 5: connect(b, &QToolButton::clicked, this, &JanelaBarras::Exportar); break;
      case 6: connect(b, &QToolButton::clicked, this, &JanelaBarras::MostraTabelas); break;
      // Voltar (i = 7) rejects the dialog.
      default: connect(b, &QToolButton::clicked, this, &QDialog::reject); break;
    }
  }
}

// Month 0 gives monthly means of the daily total, from the surface series when `superficie` is set
// and from the monthly-view series otherwise. Months 1..12 always give the surface series' mean
// hourly profile. `serie` must be 1..4, because it indexes kComponentes directly.
std::vector<double> JanelaBarras::ValoresComponente(int serie, int mes, bool superficie) const {
  const Componente& c = kComponentes[serie - 1];
  if (mes == 0) {
    const auto v = MediasDiariasMensais(dados_, superficie ? c.horaria : c.mensal);
    return {v.begin(), v.end()};
  }
  const auto v = MediasHorariasMes(dados_, c.horaria, mes);
  return {v.begin(), v.end()};
}

void JanelaBarras::Preenche(const std::vector<int>& componentes, bool superficie) {
  // A list with no selection (-1) is read as the monthly view.
  const int mes = std::max(0, combo_mes_->currentIndex());
  // Only the monthly view filled without `superficie` takes direct and diffuse on the horizontal.
  // For example, Preenche({2}, false) records Horizontal at month 0 but Inclinado at month 5,
  // since hourly profiles always use the surface series.
  plano_ = mes == 0 && !superficie ? PlanoComponentes::Horizontal : PlanoComponentes::Inclinado;
  // QBarSeries::clear deletes the old bar sets, so no pointer to a set from an earlier fill may be
  // kept.
  barras_->clear();
  for (int serie : componentes) {
    const Componente& c = kComponentes[serie - 1];
    const bool horizontal = mes == 0 && !superficie;
    auto* conjunto = new QBarSet(QString::fromUtf8(horizontal ? c.nomeHorizontal : c.nomeSuperficie));
    for (double v : ValoresComponente(serie, mes, superficie)) conjunto->append(v);
    conjunto->setColor(QColor(c.r, c.g, c.b));
    conjunto->setBorderColor(QColor(c.r, c.g, c.b).darker(130));
    barras_->append(conjunto);
  }
  // With the fixed scale ticked, the axis keeps its range even if the new bars go past it.
  if (!checkbox_fixarescala_->isChecked()) EscalaAutomatica();
}

// A negative index (no selection) is ignored. The fill comes first and AjustaEscala comes last, so
// a ticked fixed scale overrides the automatic range that Preenche has just set.
void JanelaBarras::MudouMes(int indice) {
  if (indice < 0) return;
  // Brings the list into line when called from code with another index. setCurrentIndex does not
  // emit activated, so this does not call MudouMes again.
  if (combo_mes_->currentIndex() != indice) combo_mes_->setCurrentIndex(indice);
  Preenche({1, 2, 3, 4}, false);
  QStringList rotulos;
  if (indice == 0) {
    for (const char* m : kMesesCurtos) rotulos << QString::fromLatin1(m);
  } else {
    // One label per hour in the inclusive range, matched to the profile's bars by position.
    for (int h = kPrimeiraHoraTabela; h <= kUltimaHoraTabela; ++h) rotulos << QString::number(h);
  }
  eixoLinhas_->setCategories(rotulos);
  // The component buttons show direct and diffuse on the horizontal in the monthly view.
  cmd_direta_->setToolTip(QString::fromUtf8(indice == 0 ? kDicaDiretaHorizontal : dicaDireta_));
  cmd_difusa_->setToolTip(QString::fromUtf8(indice == 0 ? kDicaDifusaHorizontal : dicaDifusa_));
  eixo_radiacao_->setVisible(indice == 0);
  eixo_radiacao2_->setVisible(indice != 0);
  // One decimal for the monthly view, whose fixed scale tops out at 8; whole numbers for the
  // hourly view, which goes up to 1000.
  eixoValores_->setLabelFormat(indice == 0 ? "%.1f" : "%.0f");
  AjustaEscala();
}

// Both show buttons refill on the horizontal in the monthly view, unlike the opening fill.
void JanelaBarras::MostraComponente(int serie) { Preenche({serie}, false); }

void JanelaBarras::MostraTodas() { Preenche({1, 2, 3, 4}, false); }

// Takes the largest bar over all sets, from 0, and lets QValueAxis round the range outward to nice
// numbers. With no bars, or only zeros, the maximum becomes 1, so the range is never empty.
void JanelaBarras::EscalaAutomatica() {
  double maximo = 0;
  for (const QBarSet* s : barras_->barSets())
    for (int i = 0; i < s->count(); ++i) maximo = std::max(maximo, s->at(i));
  eixoValores_->setTickCount(5);
  eixoValores_->setMinorTickCount(0);
  eixoValores_->setRange(0, maximo > 0 ? maximo : 1);
  eixoValores_->applyNiceNumbers();
}

// Unticking returns to the automatic range. Ticking keeps the minimum, which EscalaAutomatica
// always set to 0.
void JanelaBarras::AjustaEscala() {
  if (!checkbox_fixarescala_->isChecked()) {
    EscalaAutomatica();
    return;
  }
  // The minimum stays where it is.
  const bool mensal = combo_mes_->currentIndex() <= 0;
  // With the minimum at 0, the monthly view gets 0..8 over 9 ticks, one major line per unit. The
  // hourly view gets 0..1000 over 11 ticks, one major line per 100. One minor tick sits between
  // each pair of majors.
  eixoValores_->setMax(mensal ? 8 : 1000);
  eixoValores_->setTickCount(mensal ? 9 : 11);
  eixoValores_->setMinorTickCount(1);
}

}  // namespace quorvant::ui
