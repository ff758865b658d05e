/*
 * Shows the quality statistics of a loaded year in a dialog with three tabs. `EntradasDoLocal`
 * decides whether the site's monthly inputs may be compared with the year. The constructor
 * evaluates the year once and builds `tabela_` from that result. The tables tab is then built from
 * `tabela_`, and the two chart tabs from the same evaluation. `tabelas_`, `grafico_mensal_` and
 * `grafico_kt_` are filled while the tabs are built, and the accessors hand them out.
 */
#include "ui/resultados/janela_qualidade.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "results/registros_clima.h"

namespace quorvant::ui {

namespace {

// Category labels of the monthly chart's x axis. Label i stands under the bar and line points with
// x = i, so index 0 is the first month.
const char* const kMesesCurtos[12] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                      "Jul", "Ago", "Set", "Out", "Nov", "Dez"};

// Comma as the decimal separator and no thousands grouping, so 1234.5 is shown as "1234,5".
QLocale Brasil() {
  QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
  brasil.setNumberOptions(QLocale::OmitGroupSeparator);
  return brasil;
}

// Returns a new chart with no owner. The QChartView it is later given to takes it over.
QChart* NovoGrafico(const QString& titulo) {
  auto* grafico = new QChart();
  grafico->setTitle(titulo);
  grafico->setBackgroundRoundness(0);
  grafico->setLocale(Brasil());
  grafico->setLocalizeNumbers(true);
  grafico->legend()->setAlignment(Qt::AlignBottom);
  return grafico;
}

}  // namespace

// The returned arrays are either all four empty or all four filled. Index 0 holds month 1, because
// `Rad`, `TMax`, `TMed` and `TMin` are called with 1..12.
EntradasMensais EntradasDoLocal(const tRad& local, const CabecalhoAno& cabecalho) {
  EntradasMensais e;
  // An empty site name never matches, even when the header's name is empty too.
  if (local.nome.empty() || local.nome != cabecalho.nome) return e;
  for (int m = 1; m <= 12; ++m)
    if (!(local.Rad(m) > 0)) return e;
  e.radiacao.emplace();
  e.tmax.emplace();
  e.tmed.emplace();
  e.tmin.emplace();
  for (int m = 1; m <= 12; ++m) {
    (*e.radiacao)[m - 1] = local.Rad(m);
    (*e.tmax)[m - 1] = local.TMax(m);
    (*e.tmed)[m - 1] = local.TMed(m);
    (*e.tmin)[m - 1] = local.TMin(m);
  }
  return e;
}

JanelaQualidade::JanelaQualidade(const DadosAnoClimatico& dados, const EntradasMensais& entradas, std::shared_ptr<ServicosDialogo> servicos,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      servicos_(servicos ? std::move(servicos) : std::make_shared<ServicosDialogo>()) {
  setObjectName("frm_qualidade");
  setWindowTitle(QString::fromUtf8("Qualidade do ano climático - %1").arg(QString::fromStdString(dados.cabecalho.nome)));
  // A loaded year always holds its 8760 hours, so the evaluation cannot refuse it.
  const QualidadeAno q = *AvaliaAno(RegistrosDoAno(dados), entradas);
  // `tabela_` must be filled before `CriaTabelas` runs, because that method builds one grid per
  // section of `tabela_`.
  tabela_ = MontaTabelaQualidade(q, entradas, dados.cabecalho.nome);

  auto* abas = new QTabWidget(this);
  abas->setObjectName("abas_qualidade");
  // `CriaTabelas` also fills `tabelas_` in section order; `TabelaDaSecao` relies on that order.
  abas->addTab(CriaTabelas(), QString::fromUtf8("Tabela"));
  abas->addTab(CriaGraficoMensal(q, entradas), QString::fromUtf8("Médias mensais"));
  abas->addTab(CriaGraficoKt(q), QString::fromUtf8("Kt diário"));

  auto* aviso = new QLabel(this);
  aviso->setObjectName("lbl_entradas");
  aviso->setWordWrap(true);
  // The note depends only on whether the radiation inputs are present, which `EntradasDoLocal`
  // sets together with the temperatures.
  aviso->setText(entradas.radiacao
                     ? QString::fromUtf8("Comparado com as médias mensais do local escolhido no mapa.")
                     : QString::fromUtf8("Sem as médias mensais do local: este ano não foi gerado para o local "
                                         "escolhido no mapa, e só os valores do ano são mostrados."));
  auto* fechar = new QPushButton(QString::fromUtf8("Fechar"), this);
  fechar->setObjectName("cmd_fechar");
  // Closing the dialog accepts it, since the dialog has nothing to cancel.
  connect(fechar, &QPushButton::clicked, this, &QDialog::accept);

  auto* rodape = new QHBoxLayout;
  rodape->addWidget(aviso, 1);
  rodape->addWidget(fechar);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(abas, 1);
  layout->addLayout(rodape);
  resize(980, 640);
}

JanelaQualidade::~JanelaQualidade() = default;

// The index follows the order of `tabela_.secoes`. Any index outside 0..size-1 gives null instead
// of failing.
QTableWidget* JanelaQualidade::TabelaDaSecao(int secao) const {
  return secao >= 0 && secao < static_cast<int>(tabelas_.size()) ? tabelas_[secao] : nullptr;
}

QWidget* JanelaQualidade::CriaTabelas() {
  auto* conteudo = new QWidget;
  auto* coluna = new QVBoxLayout(conteudo);
  for (const SecaoQualidade& s : tabela_.secoes) {
    auto* titulo = new QLabel(QString::fromStdString(s.titulo), conteudo);
    titulo->setStyleSheet("font-weight: bold;");
    coluna->addWidget(titulo);
    // The reference band or verdict of each row goes in a last column.
    bool comReferencia = false;
    // One row with a non-empty reference is enough to add the extra column to the whole section.
    for (const LinhaQualidade& l : s.linhas) comReferencia = comReferencia || !l.referencia.empty();
    // For example, 3 value columns plus one referenced row make 4 columns, and the references go
    // in column 3.
    const int colunas = static_cast<int>(s.colunas.size()) + (comReferencia ? 1 : 0);
    auto* t = new QTableWidget(static_cast<int>(s.linhas.size()), colunas, conteudo);
    t->setObjectName(QString::fromStdString("tabela_" + s.chave));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList cabecalhos;
    for (const ColunaQualidade& c : s.colunas) cabecalhos << QString::fromStdString(c.titulo);
    if (comReferencia) cabecalhos << QString::fromUtf8(kTituloReferencia);
    t->setHorizontalHeaderLabels(cabecalhos);
    QStringList rotulos;
    for (const LinhaQualidade& l : s.linhas) rotulos << QString::fromStdString(l.rotulo);
    t->setVerticalHeaderLabels(rotulos);
    for (size_t l = 0; l < s.linhas.size(); ++l)
      for (size_t c = 0; c < s.colunas.size(); ++c) {
        // A row with fewer values than the section has columns shows its missing cells as an empty
        // value (nullopt).
        const auto& valor = c < s.linhas[l].valores.size() ? s.linhas[l].valores[c] : std::nullopt;
        // `TextoCelula` formats with ',' as the decimal separator, matching the Brazilian locale
        // of the charts.
        auto* item = new QTableWidgetItem(QString::fromStdString(TextoCelula(valor, CasasCelula(s, s.linhas[l], c), ',')));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(static_cast<int>(l), static_cast<int>(c), item);
      }
    if (comReferencia)
      for (size_t l = 0; l < s.linhas.size(); ++l) {
        const std::string& r = s.linhas[l].referencia;
        auto* item = new QTableWidgetItem(QString::fromStdString(r));
        // A figure outside its band stands out.
        if (r.rfind("fora", 0) == 0 || r.rfind("abaixo", 0) == 0 || r.rfind("acima", 0) == 0)
          item->setForeground(QColor(180, 30, 30));
        // The reference always goes in the last column, index `colunas - 1`.
        t->setItem(static_cast<int>(l), colunas - 1, item);
      }
    t->resizeColumnsToContents();
    t->horizontalHeader()->setStretchLastSection(true);
    // Every row visible: the page scrolls, not each table.
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is header plus the sum of all row heights plus the frame on both sides. It is
    // computed after the column resize, so every row fits and the table itself never scrolls.
    t->setFixedHeight(t->horizontalHeader()->height() + t->verticalHeader()->length() + 2 * t->frameWidth());
    coluna->addWidget(t);
    // Pushed in the same order as the sections are walked, which keeps `TabelaDaSecao`'s index
    // aligned with `tabela_.secoes`.
    tabelas_.push_back(t);
  }
  // The stretch keeps the tables packed at the top when the page is taller than they are.
  coluna->addStretch();
  auto* rolagem = new QScrollArea;
  rolagem->setObjectName("rolagem_tabelas");
  // With a resizable widget, the content follows the viewport's width, and only the height
  // scrolls.
  rolagem->setWidgetResizable(true);
  rolagem->setWidget(conteudo);
  return rolagem;
}

QChartView* JanelaQualidade::CriaGraficoMensal(const QualidadeAno& q, const EntradasMensais& entradas) {
  grafico_mensal_ = NovoGrafico(QString::fromUtf8("Médias mensais geradas e de entrada"));
  auto* barras = new QBarSeries;
  auto* gerada = new QBarSet(QString::fromUtf8("GLO gerada (kWh/m² dia)"));
  gerada->setColor(QColor(34, 139, 34));
  // One bar per entry of `q.meses`, in that order, matching the month categories.
  for (const MesQualidade& m : q.meses) *gerada << m.glo;
  barras->append(gerada);
  if (entradas.radiacao) {
    auto* entrada = new QBarSet(QString::fromUtf8("GLO de entrada (kWh/m² dia)"));
    entrada->setColor(QColor(144, 238, 144));
    for (double v : *entradas.radiacao) *entrada << v;
    barras->append(entrada);
  }
  grafico_mensal_->addSeries(barras);

  auto* tGerada = new QLineSeries;
  tGerada->setName(QString::fromUtf8("T média gerada (°C)"));
  tGerada->setColor(kCorTemperaturaGerada);
  // The x values 0..11 are the category indices of the month axis, so each point sits over its
  // month's bars.
  for (int m = 0; m < 12; ++m) tGerada->append(m, q.meses[m].tmed);
  grafico_mensal_->addSeries(tGerada);
  // Stays null when there is no input temperature; the axis loop below skips null series.
  QLineSeries* tEntrada = nullptr;
  if (entradas.tmed) {
    tEntrada = new QLineSeries;
    tEntrada->setName(QString::fromUtf8("T média de entrada (°C)"));
    // Another colour than the generated temperature, and dashed.
    QPen caneta(kCorTemperaturaEntrada);
    caneta.setWidth(2);
    caneta.setStyle(Qt::DashLine);
    tEntrada->setPen(caneta);
    for (int m = 0; m < 12; ++m) tEntrada->append(m, (*entradas.tmed)[m]);
    grafico_mensal_->addSeries(tEntrada);
  }

  auto* meses = new QBarCategoryAxis;
  for (const char* m : kMesesCurtos) meses->append(QString::fromLatin1(m));
  auto* eixoGlo = new QValueAxis;
  eixoGlo->setTitleText(QString::fromUtf8("kWh/m² dia"));
  eixoGlo->setLabelFormat("%.1f");
  auto* eixoT = new QValueAxis;
  eixoT->setTitleText(QString::fromUtf8("°C"));
  eixoT->setLabelFormat("%.0f");
  grafico_mensal_->addAxis(meses, Qt::AlignBottom);
  grafico_mensal_->addAxis(eixoGlo, Qt::AlignLeft);
  grafico_mensal_->addAxis(eixoT, Qt::AlignRight);
  barras->attachAxis(meses);
  barras->attachAxis(eixoGlo);
  // The range spans only the series that exist. For example, points from 18.3 to 26.7 give
  // floor(16.3)=16 and ceil(28.7)=29, so the axis runs from 16 to 29.
  double tMin = 1e300, tMax = -1e300;
  for (QLineSeries* s : {tGerada, tEntrada}) {
    if (!s) continue;
    s->attachAxis(meses);
    s->attachAxis(eixoT);
    for (const QPointF& p : s->points()) {
      tMin = std::min(tMin, p.y());
      tMax = std::max(tMax, p.y());
    }
  }
  eixoT->setRange(std::floor(tMin - 2), std::ceil(tMax + 2));
  // Room above the tallest bar: the top of the axis is the next half unit above 1.1 × it.
  double gloMax = 0;
  for (QBarSet* conjunto : barras->barSets())
    for (int i = 0; i < conjunto->count(); ++i) gloMax = std::max(gloMax, conjunto->at(i));
  // For example, a tallest bar of 6.2 gives 6.82 × 2 = 13.64, which rounds up to 14, so the axis
  // tops at 14 / 2 = 7. If every bar is zero, the top is 1.
  eixoGlo->setRange(0, std::max(1.0, std::ceil(gloMax * 1.1 * 2) / 2));

  // The view takes over the chart; `grafico_mensal_` keeps a pointer to it for the accessor.
  auto* vista = new QChartView(grafico_mensal_);
  vista->setObjectName("grafico_mensal");
  vista->setRenderHint(QPainter::Antialiasing);
  return vista;
}

QChartView* JanelaQualidade::CriaGraficoKt(const QualidadeAno& q) {
  grafico_kt_ = NovoGrafico(QString::fromUtf8("Distribuição do índice de claridade diário"));
  long total = 0;
  // If no day was counted, every bar is 0 rather than a division by zero.
  for (long n : q.histogramaKt) total += n;
  auto* conjunto = new QBarSet(QString::fromUtf8("% dos dias"));
  conjunto->setColor(QColor(16, 78, 136));
  auto* classes = new QBarCategoryAxis;
  const QLocale brasil = Brasil();
  for (int c = 0; c < kClassesKtDiario; ++c) {
    *conjunto << (total > 0 ? 100.0 * q.histogramaKt[c] / total : 0.0);
    // Each class is labelled by its start, c × `kLarguraClasseKt`, with two decimals and a decimal
    // comma.
    classes->append(brasil.toString(c * kLarguraClasseKt, 'f', 2));
  }
  auto* barras = new QBarSeries;
  // A full bar width makes neighbouring classes touch, as in a histogram.
  barras->setBarWidth(1.0);
  barras->append(conjunto);
  grafico_kt_->addSeries(barras);
  auto* eixo = new QValueAxis;
  eixo->setTitleText(QString::fromUtf8("% dos dias"));
  eixo->setLabelFormat("%.0f");
  classes->setTitleText(QString::fromUtf8("Kt diário (início da classe de 0,05)"));
  grafico_kt_->addAxis(classes, Qt::AlignBottom);
  grafico_kt_->addAxis(eixo, Qt::AlignLeft);
  barras->attachAxis(classes);
  barras->attachAxis(eixo);
  // Room above the tallest bar, at a whole 5 %.
  double maximo = 0;
  for (int i = 0; i < conjunto->count(); ++i) maximo = std::max(maximo, conjunto->at(i));
  // For example, a tallest bar of 23.4 % gives 25.74 / 5 = 5.148, which rounds up to 6, so the
  // axis tops at 30. It never tops below 5.
  eixo->setRange(0, std::max(5.0, std::ceil(maximo * 1.1 / 5) * 5));
  // A single bar set needs no legend, since the axis title already names it.
  grafico_kt_->legend()->hide();
  auto* vista = new QChartView(grafico_kt_);
  vista->setObjectName("grafico_kt");
  vista->setRenderHint(QPainter::Antialiasing);
  return vista;
}

}  // namespace quorvant::ui
