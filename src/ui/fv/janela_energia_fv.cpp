#include "ui/fv/janela_energia_fv.h"

#include <QApplication>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/arquivo_atomico.h"
#include "formatos/local_formato.h"
#include "ui/ano_tipico/trabalho_fundo.h"
#include "ui/comum/cursor_ocupado.h"
#include "ui/comum/preferencias.h"

namespace quorvant::ui {

namespace {

constexpr const char* kTitulo = "Energia FV";
const char* kMeses[12] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"};

QLocale Brasil() {
  QLocale l(QLocale::Portuguese, QLocale::Brazil);
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l;
}

QString Numero(double v, int casas) { return Brasil().toString(v, 'f', casas); }

QDoubleSpinBox* Caixa(QWidget* pai, const char* nome, double minimo, double maximo, int casas, double passo,
                      const QString& sufixo, const QString& dica) {
  auto* c = new QDoubleSpinBox(pai);
  c->setObjectName(nome);
  c->setLocale(Brasil());
  c->setRange(minimo, maximo);
  c->setDecimals(casas);
  c->setSingleStep(passo);
  c->setSuffix(sufixo);
  c->setToolTip(dica);
  return c;
}

QComboBox* Lista(QWidget* pai, const char* nome, std::initializer_list<std::pair<const char*, const char*>> itens,
                 const QString& dica) {
  auto* c = new QComboBox(pai);
  c->setObjectName(nome);
  for (const auto& [texto, valor] : itens) c->addItem(QString::fromUtf8(texto), QString::fromUtf8(valor));
  c->setToolTip(dica);
  return c;
}

void Seleciona(QComboBox* c, const QString& valor) {
  const int i = c->findData(valor);
  if (i >= 0) c->setCurrentIndex(i);
}

std::vector<double> Pontos(const QLineSeries* s) {
  std::vector<double> v;
  if (!s) return v;
  for (const QPointF& p : s->points()) v.push_back(p.y());
  return v;
}

}  // namespace

Resultado<std::optional<std::array<double, 12>>> LeConsumoDaCaixa(const QString& texto) {
  using R = Resultado<std::optional<std::array<double, 12>>>;
  const QStringList partes = texto.split(QRegularExpression("[;\\s]+"), Qt::SkipEmptyParts);
  if (partes.isEmpty()) return R::ok(std::nullopt);
  if (partes.size() != 1 && partes.size() != 12)
    return R::falha("Consumo: dê doze valores mensais em kWh (janeiro a dezembro), separados por ponto e vírgula, ou um "
                    "só, a média mensal (foram dados " + std::to_string(partes.size()) + ").");
  std::array<double, 12> c{};
  for (int m = 0; m < 12; ++m) {
    const QString parte = partes[partes.size() == 1 ? 0 : m];
    bool ok = false;
    double v = Brasil().toDouble(parte, &ok);
    if (!ok) v = QLocale::c().toDouble(parte, &ok);
    if (!ok) return R::falha("Consumo: \"" + parte.toStdString() + "\" não é um número.");
    if (!(v >= 0 && v <= 10000000)) return R::falha("Consumo: cada valor deve estar entre 0 e 10000000 kWh/mês.");
    c[static_cast<size_t>(m)] = v;
  }
  return R::ok(c);
}

JanelaEnergiaFV::JanelaEnergiaFV(std::filesystem::path arquivo, OpcoesAbertura abertura, PastaPrograma pasta,
                                 std::shared_ptr<ServicosDialogo> servicos, QWidget* parent)
    : QDialog(parent),
      arquivo_(std::move(arquivo)),
      abertura_(abertura),
      pasta_(std::move(pasta)),
      servicos_(servicos ? std::move(servicos) : std::make_shared<ServicosDialogo>()) {
  setObjectName("frm_energia_fv");
  setWindowTitle(QString("%1 - %2").arg(kTitulo, QString::fromStdString(arquivo_.filename().string())));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  CriaControles();
  RestauraEntradas();
  resize(1000, 680);
  Calcula();
}

JanelaEnergiaFV::~JanelaEnergiaFV() {
  if (trabalho_) {
    trabalho_->wait();
    QApplication::restoreOverrideCursor();
  }
}

void JanelaEnergiaFV::CriaControles() {
  auto* principal = new QHBoxLayout(this);
  auto* esquerda = new QVBoxLayout();
  auto* form = new QFormLayout();
  potencia_ = Caixa(this, "txt_potencia", kPotenciaMinimaKwp, kPotenciaMaximaKwp, 2, 0.5, " kWp",
                    "Potência nominal CC dos módulos");
  modulo_ = Lista(this, "combo_modulo",
                  {{"Padrão (-0,47 %/°C)", "padrao"}, {"Premium (-0,35 %/°C)", "premium"},
                   {"Filme fino (-0,20 %/°C)", "filme"}},
                  "Tipo de módulo, pelo coeficiente de temperatura da potência");
  montagem_ = Lista(this, "combo_montagem", {{"Estrutura aberta", "aberta"}, {"Sobre o telhado", "telhado"}},
                    "Montagem: a estrutura aberta ventila os módulos; sobre o telhado, sem ventilação atrás, "
                    "eles esquentam mais");
  perdas_ = Caixa(this, "txt_perdas", 0, kPerdaMaximaPct, 2, 1, " %",
                  "Perdas do sistema: sujeira, sombreamento, descasamento, fiação, conexões, degradação inicial, "
                  "placa e disponibilidade (14,08 % na lista do PVWatts)");
  eficiencia_ = Caixa(this, "txt_eficiencia", kEficienciaInversorMinimaPct, kEficienciaInversorMaximaPct, 1, 0.5,
                      " %", "Eficiência nominal do inversor");
  razao_ = Caixa(this, "txt_razao", kRazaoCcCaMinima, kRazaoCcCaMaxima, 2, 0.05, "",
                 "Potência CC dos módulos sobre a potência CA do inversor (acima de 1, o inversor corta os picos)");
  consumo_ = new QLineEdit(this);
  consumo_->setObjectName("txt_consumo");
  consumo_->setPlaceholderText("kWh/mês: um valor ou doze (; entre eles)");
  consumo_->setToolTip("Consumo da unidade, da conta de energia: a média mensal ou os doze meses, de janeiro a "
                       "dezembro, separados por ponto e vírgula. Vazio: sem dimensionamento.");
  ligacao_ = Lista(this, "combo_ligacao",
                   {{"Monofásica (30 kWh)", "mono"}, {"Bifásica (50 kWh)", "bi"}, {"Trifásica (100 kWh)", "tri"}},
                   "Ligação da unidade: o custo de disponibilidade, cobrado todo mês, não é compensado");
  form->addRow("Potência:", potencia_);
  form->addRow("Módulo:", modulo_);
  form->addRow("Montagem:", montagem_);
  form->addRow("Perdas:", perdas_);
  form->addRow("Inversor:", eficiencia_);
  form->addRow("Razão CC/CA:", razao_);
  form->addRow("Consumo:", consumo_);
  form->addRow("Ligação:", ligacao_);
  esquerda->addLayout(form);
  calcular_ = new QPushButton("Calcular", this);
  calcular_->setObjectName("cmd_calcular");
  calcular_->setDefault(true);
  usarSugerida_ = new QPushButton("Usar a potência sugerida", this);
  usarSugerida_->setObjectName("cmd_usar_sugerida");
  usarSugerida_->setToolTip("Calcula de novo com a potência que cobre o consumo (P50)");
  usarSugerida_->setEnabled(false);
  exportar_ = new QPushButton("Exportar energia horária…", this);
  exportar_->setObjectName("cmd_exportar_horaria");
  exportar_->setToolTip("A energia CA de cada hora, na hora legal, em CSV");
  figura_ = new QPushButton("Salvar figura…", this);
  figura_->setObjectName("cmd_salvar_figura");
  figura_->setToolTip("O gráfico como imagem PNG");
  for (QPushButton* b : {calcular_, usarSugerida_, exportar_, figura_}) esquerda->addWidget(b);
  resumo_ = new QLabel(this);
  resumo_->setObjectName("lbl_resumo");
  resumo_->setWordWrap(true);
  resumo_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  esquerda->addWidget(resumo_);
  esquerda->addStretch(1);
  principal->addLayout(esquerda, 0);

  auto* direita = new QVBoxLayout();
  grafico_ = new QChart();
  grafico_->setLocale(Brasil());
  grafico_->setLocalizeNumbers(true);
  grafico_->legend()->setAlignment(Qt::AlignBottom);
  grafico_->setTitle("Energia CA mensal (kWh)");
  barras_ = new QBarSeries();
  auto* conjunto = new QBarSet("Energia");
  conjunto->setColor(QColor(34, 139, 34));
  barras_->append(conjunto);
  grafico_->addSeries(barras_);
  p50_ = new QLineSeries();
  p90_ = new QLineSeries();
  faixa_ = new QAreaSeries(p50_, p90_);
  faixa_->setName("Faixa P90 a P50");
  faixa_->setColor(QColor(255, 140, 0, 90));
  faixa_->setBorderColor(QColor(200, 100, 0));
  grafico_->addSeries(faixa_);
  consumoLinha_ = new QLineSeries();
  consumoLinha_->setName("Consumo");
  consumoLinha_->setPen(QPen(QColor(16, 78, 136), 2.5));
  grafico_->addSeries(consumoLinha_);
  auto* eixoX = new QBarCategoryAxis();
  for (const char* m : kMeses) eixoX->append(m);
  eixoY_ = new QValueAxis();
  eixoY_->setLabelFormat("%.0f");
  eixoY_->setTitleText("kWh");
  grafico_->addAxis(eixoX, Qt::AlignBottom);
  grafico_->addAxis(eixoY_, Qt::AlignLeft);
  for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{barras_, faixa_, consumoLinha_}) {
    s->attachAxis(eixoX);
    s->attachAxis(eixoY_);
  }
  vista_ = new QChartView(grafico_, this);
  vista_->setObjectName("grafico_fv");
  vista_->setRenderHint(QPainter::Antialiasing);
  vista_->setMinimumSize(560, 360);
  direita->addWidget(vista_, 3);
  tituloBalanco_ = new QLabel(this);
  tituloBalanco_->setObjectName("lbl_balanco");
  tituloBalanco_->setVisible(false);
  direita->addWidget(tituloBalanco_);
  balanco_ = new QTableWidget(this);
  balanco_->setObjectName("tabela_balanco");
  balanco_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  balanco_->setVisible(false);
  direita->addWidget(balanco_, 2);
  principal->addLayout(direita, 1);

  connect(calcular_, &QPushButton::clicked, this, &JanelaEnergiaFV::Calcula);
  connect(usarSugerida_, &QPushButton::clicked, this, &JanelaEnergiaFV::UsaPotenciaSugerida);
  connect(exportar_, &QPushButton::clicked, this, &JanelaEnergiaFV::ExportaEnergiaHoraria);
  connect(figura_, &QPushButton::clicked, this, &JanelaEnergiaFV::SalvaFigura);
}

void JanelaEnergiaFV::RestauraEntradas() {
  const OpcoesFV padrao;
  potencia_->setValue(padrao.potenciaKwp);
  perdas_->setValue(std::round(PerdaDoSistemaPct(padrao) * 100) / 100);
  eficiencia_->setValue(padrao.eficienciaInversorPct);
  razao_->setValue(padrao.razaoCcCa);
  const Preferencias::EntradasFV e = Preferencias().UltimasEntradasFV();
  const QLocale c = QLocale::c();
  auto numero = [&](QDoubleSpinBox* caixa, const QString& texto) {
    bool ok = false;
    const double v = c.toDouble(texto, &ok);
    if (ok) caixa->setValue(v);
  };
  numero(potencia_, e.potencia);
  numero(perdas_, e.perdas);
  numero(eficiencia_, e.eficiencia);
  numero(razao_, e.razao);
  Seleciona(modulo_, e.modulo);
  Seleciona(montagem_, e.montagem);
  Seleciona(ligacao_, e.ligacao);
  consumo_->setText(e.consumo);
}

void JanelaEnergiaFV::LembraEntradas() const {
  const QLocale c = QLocale::c();
  Preferencias().DefineUltimasEntradasFV({c.toString(potencia_->value()), modulo_->currentData().toString(),
                                          montagem_->currentData().toString(), c.toString(perdas_->value()),
                                          c.toString(eficiencia_->value()), c.toString(razao_->value()),
                                          consumo_->text(), ligacao_->currentData().toString()});
}

Resultado<PedidoFV> JanelaEnergiaFV::Pedido() const {
  PedidoFV p;
  p.arquivo = arquivo_;
  p.abertura = abertura_;
  p.sistema.potenciaKwp = potencia_->value();
  const QString modulo = modulo_->currentData().toString();
  p.sistema.modulo = modulo == "premium" ? TipoModulo::Premium
                     : modulo == "filme" ? TipoModulo::FilmeFino
                                         : TipoModulo::Padrao;
  p.sistema.montagem =
      montagem_->currentData().toString() == "telhado" ? MontagemModulo::Telhado : MontagemModulo::RackAberto;
  // The box shows the list's total rounded; unchanged, the list itself holds.
  if (std::fabs(perdas_->value() - PerdaTotalPct(PerdasSistema{})) > 0.005) p.sistema.perdaTotalPct = perdas_->value();
  p.sistema.eficienciaInversorPct = eficiencia_->value();
  p.sistema.razaoCcCa = razao_->value();
  const auto consumo = LeConsumoDaCaixa(consumo_->text());
  if (!consumo) return Resultado<PedidoFV>::falha(consumo.erro());
  if (*consumo) {
    ConsumoFV c;
    c.mensalKwh = **consumo;
    const QString ligacao = ligacao_->currentData().toString();
    c.ligacao = ligacao == "tri" ? Ligacao::Trifasica : ligacao == "bi" ? Ligacao::Bifasica : Ligacao::Monofasica;
    p.consumo = c;
  }
  return Resultado<PedidoFV>::ok(std::move(p));
}

void JanelaEnergiaFV::HabilitaEntradas(bool sim) {
  for (QWidget* w : std::initializer_list<QWidget*>{potencia_, modulo_, montagem_, perdas_, eficiencia_, razao_,
                                                    consumo_, ligacao_, calcular_, exportar_, figura_})
    w->setEnabled(sim);
  usarSugerida_->setEnabled(sim && relatorio_ && relatorio_->dimensionamento && relatorio_->dimensionamento->kwpP50 > 0);
}

void JanelaEnergiaFV::Calcula() {
  if (trabalho_) return;
  const auto pedido = Pedido();
  if (!pedido) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, kTitulo, QString::fromStdString(pedido.erro()));
    return;
  }
  LembraEntradas();
  HabilitaEntradas(false);
  resumo_->setText("Calculando a energia do ano…");
  QApplication::setOverrideCursor(Qt::BusyCursor);
  trabalho_ = ExecutaEmFundo<Resultado<RelatorioFV>>(
      this, [p = *pedido] { return CalculaEnergiaFV(p); },
      [this](Resultado<RelatorioFV>&& r) { Terminou(std::move(r)); });
}

void JanelaEnergiaFV::Terminou(Resultado<RelatorioFV>&& r) {
  trabalho_ = nullptr;
  QApplication::restoreOverrideCursor();
  if (!r) {
    relatorio_.reset();
    HabilitaEntradas(true);
    exportar_->setEnabled(false);
    resumo_->setText(QString::fromStdString(r.erro()));
    servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, kTitulo, QString::fromStdString(r.erro()));
    return;
  }
  relatorio_ = std::move(*r);
  HabilitaEntradas(true);
  Mostra(*relatorio_);
}

void JanelaEnergiaFV::Mostra(const RelatorioFV& r) {
  QBarSet* conjunto = barras_->barSets().front();
  conjunto->remove(0, conjunto->count());
  p50_->clear();
  p90_->clear();
  consumoLinha_->clear();
  double maximo = 0;
  for (size_t m = 0; m < 12; ++m) {
    conjunto->append(r.mensalKwh[m]);
    maximo = std::max(maximo, r.mensalKwh[m]);
    if (r.NumeroAnos() > 1 && r.pMensal[m].p50 && r.pMensal[m].p90) {
      p50_->append(static_cast<double>(m), *r.pMensal[m].p50);
      p90_->append(static_cast<double>(m), *r.pMensal[m].p90);
      maximo = std::max(maximo, *r.pMensal[m].p50);
    }
  }
  faixa_->setVisible(r.NumeroAnos() > 1);
  conjunto->setLabel(QString("Energia de %1 kWp%2")
                         .arg(Numero(r.opcoes.potenciaKwp, 2), r.NumeroAnos() > 1 ? " (média dos anos)" : ""));
  if (r.dimensionamento) {
    for (size_t m = 0; m < 12; ++m) {
      consumoLinha_->append(static_cast<double>(m), r.dimensionamento->balanco[m].consumo);
      maximo = std::max(maximo, r.dimensionamento->balanco[m].consumo);
    }
  }
  consumoLinha_->setVisible(r.dimensionamento.has_value());
  eixoY_->setRange(0, maximo > 0 ? maximo * 1.1 : 1);
  eixoY_->applyNiceNumbers();

  QString t = QString("<b>Ano:</b> %1 kWh, %2 kWh/kWp, PR %3<br>")
                  .arg(Numero(r.anualKwh, 1), Numero(r.PorKwp(r.anualKwh), 1), Numero(r.razaoDesempenho, 3));
  t += QString("Perdas %1 %, irradiação no plano %2 kWh/m²<br>")
           .arg(Numero(r.perdaTotalPct, 2), Numero(r.planoKwhM2, 1));
  if (r.NumeroAnos() > 1) {
    t += QString("<b>%1 anos:</b> P50 %2 kWh, P90 %3 kWh<br>(lei normal: P50 %4, P90 %5)<br>")
             .arg(r.NumeroAnos())
             .arg(Numero(r.pAnual.p50.value_or(0), 1), Numero(r.pAnual.p90.value_or(0), 1),
                  Numero(r.pAnual.p50Normal.value_or(0), 1), Numero(r.pAnual.p90Normal.value_or(0), 1));
  }
  if (r.NumeroAnos() == 1)
    t += QString("<i>Um só ano: o P50 e o P90 pedem vários anos (gere %1 anos ou mais).</i><br>").arg(kAnosMinimosP90);
  else if (r.PoucosAnos())
    t += QString("<i>Menos de %1 anos: o P90 é pouco confiável.</i><br>").arg(kAnosMinimosP90);
  if (r.dimensionamento) {
    const DimensionamentoFV& d = *r.dimensionamento;
    t += QString("<b>Potência sugerida (P50): %1 kWp</b>").arg(Numero(d.kwpP50, 2));
    if (d.kwpP90) t += QString(", P90: %1 kWp").arg(Numero(*d.kwpP90, 2));
    t += QString("<br>Consumo a compensar: %1 kWh/ano").arg(Numero(d.consumoCompensavelKwh, 0));
  }
  resumo_->setText(t);

  balanco_->setVisible(r.dimensionamento.has_value());
  tituloBalanco_->setVisible(r.dimensionamento.has_value());
  if (r.dimensionamento) {
    tituloBalanco_->setText(QString("<b>Balanço mensal da compensação com a potência sugerida, %1 kWp</b> "
                                    "(primeiro ano, sem créditos em janeiro)")
                                .arg(Numero(r.dimensionamento->kwpP50, 2)));
    const QStringList colunas = {"Energia (kWh)", "Consumo (kWh)", "Saldo (kWh)", "Créditos (kWh)", "Faturado (kWh)"};
    balanco_->clear();
    balanco_->setColumnCount(static_cast<int>(colunas.size()));
    balanco_->setRowCount(12);
    balanco_->setHorizontalHeaderLabels(colunas);
    QStringList meses;
    for (const char* m : kMeses) meses << m;
    balanco_->setVerticalHeaderLabels(meses);
    for (int m = 0; m < 12; ++m) {
      const MesCompensacao& x = r.dimensionamento->balanco[static_cast<size_t>(m)];
      const double valores[] = {x.energia, x.consumo, x.saldo, x.creditos, x.faturado};
      for (int c = 0; c < 5; ++c) {
        auto* item = new QTableWidgetItem(Numero(valores[c], 1));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        balanco_->setItem(m, c, item);
      }
    }
    balanco_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    balanco_->setToolTip("Balanço do primeiro ano com a potência sugerida (P50): a energia compensa o consumo "
                         "acima do custo de disponibilidade; a sobra vira crédito para os meses seguintes");
  }
}

void JanelaEnergiaFV::UsaPotenciaSugerida() {
  if (!relatorio_ || !relatorio_->dimensionamento || relatorio_->dimensionamento->kwpP50 <= 0) return;
  potencia_->setValue(std::max(relatorio_->dimensionamento->kwpP50, kPotenciaMinimaKwp));
  Calcula();
}

void JanelaEnergiaFV::ExportaEnergiaHoraria() {
  const QString titulo = "Exportar energia horária";
  if (!relatorio_) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, titulo, "Não há energia calculada para exportar.");
    return;
  }
  const auto escolhido = servicos_->Salvar(this, titulo, PastaInicialDialogos(QString::fromStdString(pasta_.Caminho("").string())),
                                           QString::fromStdString(arquivo_.stem().string()) + "_energia_fv.csv",
                                           "CSV (*.csv);;Todos os arquivos (*)");
  if (!escolhido || escolhido->isEmpty()) return;
  LembraPastaDialogos(*escolhido);
  auto fuso = FusoDaSaida(relatorio_->cabecalho, pasta_, std::nullopt);
  if (!fuso && fuso.erro().find(kForaDosEstados) != std::string::npos) {
    // Outside Brazil the user gives the zone, offered the one of the longitude.
    const int sugerido = std::clamp(-static_cast<int>(std::lround(relatorio_->cabecalho.longitudeGraus / 15.0)),
                                    kFusoMinimo, kFusoMaximo);
    const auto dado = servicos_->PedeFuso(
        this, titulo,
        QString::fromStdString(fuso.erro() + "\n\nEscolha o fuso horário da hora legal do arquivo, em horas em "
                                             "relação a UTC (negativo a oeste de Greenwich):"),
        sugerido);
    if (!dado) return;
    fuso = FusoDaSaida(relatorio_->cabecalho, pasta_, *dado);
  }
  if (!fuso) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, titulo, QString::fromStdString(fuso.erro()));
    return;
  }
  const Status gravado = [&] {
    CursorOcupado ocupado;
    return GravaEnergiaHoraria(*relatorio_, *fuso, std::filesystem::path(escolhido->toStdString()), arquivo_);
  }();
  if (!gravado) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, titulo, QString::fromStdString(gravado.erro()));
    return;
  }
  servicos_->Mensagem(this, ServicosDialogo::Icone::Informacao, titulo,
                      QString("Energia horária gravada em %1, na hora legal UTC%2.")
                          .arg(*escolhido, QString::fromStdString((*fuso < 0 ? "" : "+") + Numero(*fuso, 0).toStdString())));
}

void JanelaEnergiaFV::SalvaFigura() {
  const QString titulo = "Salvar figura";
  const auto escolhido = servicos_->Salvar(this, titulo, PastaInicialDialogos(QString::fromStdString(pasta_.Caminho("").string())),
                                           QString::fromStdString(arquivo_.stem().string()) + "_energia_fv.png",
                                           "Imagem PNG (*.png);;Todos os arquivos (*)");
  if (!escolhido || escolhido->isEmpty()) return;
  LembraPastaDialogos(*escolhido);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!vista_->grab().save(&buffer, "PNG")) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, titulo, "Não foi possível desenhar a figura.");
    return;
  }
  const Status gravado =
      EscreveArquivoAtomico(std::filesystem::path(escolhido->toStdString()), std::string_view(png.constData(), static_cast<size_t>(png.size())));
  if (!gravado) servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, titulo, QString::fromStdString(gravado.erro()));
}

std::vector<double> JanelaEnergiaFV::Barras() const {
  std::vector<double> v;
  const QBarSet* conjunto = barras_->barSets().front();
  for (int i = 0; i < conjunto->count(); ++i) v.push_back(conjunto->at(i));
  return v;
}

std::vector<double> JanelaEnergiaFV::FaixaP50() const { return faixa_->isVisible() ? Pontos(p50_) : std::vector<double>{}; }
std::vector<double> JanelaEnergiaFV::FaixaP90() const { return faixa_->isVisible() ? Pontos(p90_) : std::vector<double>{}; }
std::vector<double> JanelaEnergiaFV::LinhaConsumo() const {
  return consumoLinha_->isVisible() ? Pontos(consumoLinha_) : std::vector<double>{};
}
QString JanelaEnergiaFV::Resumo() const { return resumo_->text(); }

}  // namespace quorvant::ui
