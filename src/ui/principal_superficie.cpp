// The main window's collector surface: tilt and azimuth (through ControleSuperficie),
// ground albedo, the tilt suggestion and the tilted chart.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/conversao.h"
#include "core/unidades.h"
#include "solar/inclinacao_otima.h"
#include "solar/inclinada_mensal.h"
#include "solar/total_anual.h"
#include "surface/entradas_superficie.h"
#include "ui/comum/figura_svg.h"
#include "ui/principal.h"
#include "ui/superficie/controle_superficie.h"

namespace quorvant::ui {

namespace {

const char* const kAlbedoInicial = "20";

QLabel* Titulo(const QString& texto, QWidget* pai) {
  auto* r = new QLabel(texto, pai);
  r->setAlignment(Qt::AlignHCenter);
  return r;
}

}  // namespace

QWidget* Principal::MontaPainelSuperficie() {
  auto* caixa = new QGroupBox("Superfície coletora", this);
  caixa->setObjectName("painelSuperficie");
  auto* grade = new QGridLayout(caixa);
  grade->setHorizontalSpacing(14);

  // Tilt: Picture3 1500 × 1500 twips; azimuth: Picture2 1500 × 1515 twips.
  superficie_ = new ControleSuperficie(estado_, caixa, 1500, 1500, 1500, 1515);
  superficie_->setObjectName("superficie");
  grade->addWidget(Titulo("Inclinação (°)", caixa), 0, 0);
  grade->addWidget(Titulo("Azimute (°)", caixa), 0, 1);
  grade->addWidget(Titulo("Albedo do solo (%)", caixa), 0, 2);
  grade->addWidget(superficie_->Picture3(), 1, 0, Qt::AlignHCenter);
  grade->addWidget(superficie_->Picture2(), 1, 1, Qt::AlignHCenter);
  superficie_->Picture2()->setToolTip("Azimute: 0° voltada para o equador, 90° para o leste, −90° para o oeste");
  superficie_->Picture3()->setToolTip("Inclinação da superfície em relação à horizontal");

  auto* linhaInclinacao = new QHBoxLayout();
  linhaInclinacao->setSpacing(2);
  superficie_->tSlope()->setFixedWidth(52);
  linhaInclinacao->addWidget(superficie_->tSlope());
  linhaInclinacao->addWidget(superficie_->udSlope());
  botaoSugereInclinacao_ = new QToolButton(caixa);
  botaoSugereInclinacao_->setObjectName("sugiereinclinacao");
  botaoSugereInclinacao_->setIcon(QIcon(":/ui/sugere_inclinacao.svg"));
  botaoSugereInclinacao_->setIconSize(QSize(22, 22));
  botaoSugereInclinacao_->setToolTip("Sugiere o angulo de inclinação dos paneis");
  botaoSugereInclinacao_->setStyleSheet(
      "QToolButton { background: rgb(10, 58, 58); border: 1px solid rgb(4, 30, 30); border-radius: 4px; padding: 2px; }"
      "QToolButton:hover { background: rgb(22, 84, 84); }"
      "QToolButton:disabled { background: rgb(150, 165, 165); }");
  botaoSugereInclinacao_->setEnabled(false);
  linhaInclinacao->addSpacing(6);
  linhaInclinacao->addWidget(botaoSugereInclinacao_);
  grade->addLayout(linhaInclinacao, 2, 0, Qt::AlignHCenter);

  auto* linhaAzimute = new QHBoxLayout();
  linhaAzimute->setSpacing(2);
  superficie_->tAz()->setFixedWidth(52);
  linhaAzimute->addWidget(superficie_->tAz());
  linhaAzimute->addWidget(superficie_->udAz());
  grade->addLayout(linhaAzimute, 2, 1, Qt::AlignHCenter);

  // Albedo: the grey scale Picture1, the slider below it and the read-only box.
  auto* colunaAlbedo = new QVBoxLayout();
  auto* escala = new FiguraSvg(QStringLiteral(":/ui/albedo.svg"), caixa);
  escala->setObjectName("Picture1");
  escala->setFixedSize(110, 70);
  escala->setToolTip("Reflexão do solo em %");
  slider1_ = new QSlider(Qt::Horizontal, caixa);
  slider1_->setObjectName("Slider1");
  slider1_->setRange(0, 100);
  slider1_->setSingleStep(1);
  slider1_->setPageStep(5);
  slider1_->setValue(20);
  slider1_->setFixedWidth(110);
  slider1_->setToolTip("Reflexão do solo em %");
  colunaAlbedo->addWidget(escala, 0, Qt::AlignHCenter);
  colunaAlbedo->addWidget(slider1_, 0, Qt::AlignHCenter);
  grade->addLayout(colunaAlbedo, 1, 2, Qt::AlignHCenter | Qt::AlignVCenter);
  tAlbedo_ = new CaixaSuperficieEdit(CaixaSuperficie::Albedo, kAlbedoInicial, caixa);
  tAlbedo_->setObjectName("tAlbedo");
  tAlbedo_->setEnabled(false);  // follows the slider; shown as a plain value, not greyed
  tAlbedo_->setStyleSheet("QLineEdit:disabled { color: black; background: white; }");
  tAlbedo_->setFixedWidth(52);
  grade->addWidget(tAlbedo_, 2, 2, Qt::AlignHCenter);

  connect(superficie_, &ControleSuperficie::inclinacaoAceita, this, [this](double graus) {
    estado_.InclinacaoSuperficie = graus * kGrausParaRad;
    SuperficieAceita();
  });
  connect(superficie_, &ControleSuperficie::azimuteAceito, this, [this](double graus) {
    estado_.AzimuteSuperficie = graus * kGrausParaRad;
    SuperficieAceita();
  });
  connect(slider1_, &QSlider::valueChanged, this, [this](int v) { tAlbedo_->setText(QString::number(v)); });
  connect(tAlbedo_, &QLineEdit::textChanged, this, &Principal::MudouAlbedo);
  connect(botaoSugereInclinacao_, &QToolButton::clicked, this, &Principal::SugereInclinacao);
  return caixa;
}

void Principal::RestauraSuperficie() {
  // Each box takes its remembered text through its own checks: a text that is not valid
  // any more gives way to the usual one.
  const Preferencias::Superficie s = preferencias_.UltimaSuperficie();
  if (!s.inclinacao.isEmpty()) superficie_->tSlope()->setText(s.inclinacao);
  if (!s.azimute.isEmpty()) superficie_->tAz()->setText(s.azimute);
  bool numero = false;
  const int albedo = s.albedo.trimmed().toInt(&numero);
  if (numero && albedo >= slider1_->minimum() && albedo <= slider1_->maximum()) slider1_->setValue(albedo);
}

void Principal::GuardaSuperficie() {
  if (!guardaSuperficie_) return;
  preferencias_.DefineUltimaSuperficie({superficie_->tSlope()->text(), superficie_->tAz()->text(), tAlbedo_->text()});
}

void Principal::SuperficieAceita() {
  GuardaSuperficie();
  RedesenhaGraficoIncl();
  CalculaRadIncl(LatitudeDoLocal(), static_cast<float>(estado_.LocalidadeAtual.longitude / 100.0));
}

// Each restore re-enters this handler through the box's change signal and is handled
// in full before the next test, which reads the box afresh.
void Principal::MudouAlbedo() {
  const auto valor = [this] { return ConverteNumero(tAlbedo_->text().toStdString()); };
  const auto restaura = [this] {
    // Before the first accepted albedo there is no last text: the initial value returns,
    // so the box never ends empty with an albedo of 0.
    QString ultimo = QString::fromStdString(SemBrancos(contexto_.UltimoTextoAlbedo));
    if (ultimo.isEmpty()) ultimo = kAlbedoInicial;
    if (tAlbedo_->text() != ultimo) tAlbedo_->setText(ultimo);
  };
  if (valor() > 100) restaura();
  if (valor() < 0) restaura();
  if (!EhNumero(tAlbedo_->text().toStdString())) restaura();
  contexto_.UltimoTextoAlbedo = TextoFixo5(tAlbedo_->text().toStdString());
  estado_.AlbedoSolo = valor() / 100.0;
  SuperficieAceita();
}

void Principal::SugereInclinacao() {
  std::array<float, 12> horizontal{};
  for (int m = 1; m <= 12; ++m) horizontal[static_cast<std::size_t>(m - 1)] = bRad()->ValorMes(static_cast<int16_t>(m));
  const int otima = InclinacaoOtima(horizontal, SuperficieDasCaixas().azimuteGraus, estado_.AlbedoSolo, LatitudeDoLocal());
  superficie_->tSlope()->setText(QString::number(std::max(otima, kInclinacaoMinimaSugerida)));
}

Superficie Principal::SuperficieDasCaixas() const {
  const auto s = LeSuperficie(superficie_->tSlope()->text().toStdString(), superficie_->tAz()->text().toStdString());
  // The boxes' own checks keep each text a number within its range, so this is not
  // refused; if it were, the horizontal surface facing the equator is shown.
  return s ? *s : Superficie{0, 0};
}

float Principal::LatitudeDoLocal() const { return static_cast<float>(estado_.LocalidadeAtual.latitude / 100.0); }

void Principal::RedesenhaGraficoIncl() {
  for (int m = 1; m <= 12; ++m) {
    bIncl()->Indice(static_cast<int16_t>(m - 1));
    bIncl()->Valor(contexto_.ValoresRadIncl[static_cast<std::size_t>(m - 1)]);
  }
  bIncl()->Redesenha();
  MostraTotais();
}

void Principal::MostraTotais() {
  std::array<float, 12> horizontal{};
  for (int m = 1; m <= 12; ++m) horizontal[static_cast<std::size_t>(m - 1)] = bRad()->ValorMes(static_cast<int16_t>(m));
  const TotaisAnuais t = CalculaTotaisAnuais(horizontal, contexto_.ValoresRadIncl);
  if (!t.ganhoPercentual) {
    cTotais_->setText("Total anual (kWh/m²):\nescolha um local.");
    return;
  }
  QLocale local = QLocale::system();
  local.setNumberOptions(QLocale::OmitGroupSeparator);
  // A gain that rounds to zero is shown without a sign.
  const double ganho = std::abs(*t.ganhoPercentual) < 0.05 ? 0.0 : *t.ganhoPercentual;
  cTotais_->setText(QString("Total anual (kWh/m²):\nhorizontal %1\nsuperfície %2\nganho %3%4 %")
                        .arg(local.toString(t.horizontal, 'f', 0), local.toString(t.superficie, 'f', 0),
                             ganho > 0 ? "+" : "", local.toString(ganho, 'f', 1)));
}

void Principal::CalculaRadIncl(float latitude, float /*longitude*/) {
  superficie_->Picture2()->DefineLatitude(latitude);  // azimuth 0 faces the equator
  std::array<float, 12> horizontal{};
  for (int m = 1; m <= 12; ++m) horizontal[static_cast<std::size_t>(m - 1)] = bRad()->ValorMes(static_cast<int16_t>(m));
  const Superficie s = SuperficieDasCaixas();
  contexto_.ValoresRadIncl =
      CalculaValoresRadIncl(horizontal, s.inclinacaoGraus, s.azimuteGraus, estado_.AlbedoSolo, latitude);
  RedesenhaGraficoIncl();
}

}  // namespace quorvant::ui
