#include "ui/escolha_modelos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace quorvant::ui {

EscolhaModelos::EscolhaModelos(QWidget* parent) : QWidget(parent) {
  setObjectName("escolhaModelos");
  conjunto_ = new QComboBox(this);
  conjunto_->setObjectName("cConjuntoModelos");
  conjunto_->addItem("do projeto", static_cast<int>(ConjuntoModelos::Projeto));
  conjunto_->addItem("recomendados", static_cast<int>(ConjuntoModelos::Recomendados));
  conjunto_->setToolTip(
      "Modelos do projeto (a cadeia original) ou todos os modelos recomendados pela comparação com anos "
      "medidos; cada modelo ainda pode ser trocado ao lado");
  diario_ = new QComboBox(this);
  diario_->setObjectName("cModeloDiario");
  diario_->addItem("Padrão", static_cast<int>(ModeloDiario::Padrao));
  diario_->addItem("Céu claro", static_cast<int>(ModeloDiario::CeuClaro));
  diario_->addItem("Clima do local", static_cast<int>(ModeloDiario::Clima));
  diario_->setToolTip(
      "Modelo diário da radiação: Padrão (as faixas de claridade das matrizes de Markov) ou Céu claro "
      "(as mesmas matrizes sob o teto de céu claro do local, pela altitude e pela umidade, que também "
      "limita cada hora) ou Clima do local (limites diários pela umidade e pelo vapor d'água do local, "
      "realce por nuvens conforme a claridade e nenhuma hora de sol sem radiação)");
  horario_ = new QComboBox(this);
  horario_->setObjectName("cModeloHorario");
  horario_->addItem("Padrão", static_cast<int>(ModeloHorario::Padrao));
  horario_->addItem("Autorregressivo", static_cast<int>(ModeloHorario::Autorregressivo));
  horario_->setToolTip(
      "Modelo horário da radiação: Padrão (perfil do dia com perturbações independentes) ou "
      "Autorregressivo (nuvens que persistem de uma hora para a outra)");
  temperatura_ = new QComboBox(this);
  temperatura_->setObjectName("cModeloTemperatura");
  temperatura_->addItem("Padrão", static_cast<int>(ModeloTemperatura::Padrao));
  temperatura_->addItem("Persistente", static_cast<int>(ModeloTemperatura::Persistente));
  temperatura_->addItem("Clima do local", static_cast<int>(ModeloTemperatura::Clima));
  temperatura_->setToolTip(
      "Modelo de temperatura: Padrão, Persistente (médias diárias que persistem de um dia para o "
      "outro; mantém a média e a amplitude diária de cada mês) ou Clima do local (o persistente com a "
      "persistência, a variação diária e a hora da máxima do clima do local)");
  difuso_ = new QComboBox(this);
  difuso_->setObjectName("cModeloDifuso");
  difuso_->addItem("Padrão", static_cast<int>(ModeloDifuso::Padrao));
  difuso_->addItem("BRL", static_cast<int>(ModeloDifuso::Brl));
  difuso_->addItem("BRL, sol baixo", static_cast<int>(ModeloDifuso::BrlSolBaixo));
  difuso_->setToolTip(
      "Separação entre radiação direta e difusa: Padrão (pelo índice de claridade horário) ou BRL "
      "(também pela altura do sol, a claridade do dia e a das horas vizinhas, com variabilidade); BRL, sol "
      "baixo: o mesmo com menos difusa abaixo de 15° de altura do sol (medido no SONDA)");

  interanual_ = new QCheckBox("Interanual", this);
  interanual_->setObjectName("cVariabilidadeInteranual");
  interanual_->setToolTip(
      "Variabilidade interanual: anos que variam entre si como os anos medidos (vale para mais de um "
      "ano); a média dos anos mantém as médias mensais de entrada");

  altitude_ = new QCheckBox("Altitude", this);
  altitude_->setObjectName("cCorrecaoAltitude");
  altitude_->setToolTip(
      "Correção de altitude: as temperaturas de um local entre estações levadas à altitude do local "
      "(−6,5 °C/km contra a altitude das estações de onde vieram)");

  // Two rows, so the row beside Confirm keeps the window's usual width.
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setHorizontalSpacing(4);
  layout->setVerticalSpacing(2);
  layout->addWidget(new QLabel("Modelos:", this), 0, 0);
  layout->addWidget(conjunto_, 0, 1);
  layout->addWidget(new QLabel("Horário:", this), 0, 2);
  layout->addWidget(horario_, 0, 3);
  layout->addWidget(interanual_, 0, 4);
  layout->addWidget(new QLabel("Temperatura:", this), 1, 0);
  layout->addWidget(temperatura_, 1, 1);
  layout->addWidget(new QLabel("Difusa:", this), 1, 2);
  layout->addWidget(difuso_, 1, 3);
  layout->addWidget(new QLabel("Diário:", this), 1, 4);
  layout->addWidget(diario_, 1, 5);
  layout->addWidget(altitude_, 0, 5);

  connect(conjunto_, &QComboBox::activated, this, [this](int indice) {
    MostraOpcoes(ModelosDoConjunto(static_cast<ConjuntoModelos>(conjunto_->itemData(indice).toInt())));
  });
  connect(diario_, &QComboBox::currentIndexChanged, this, [this] { MostraConjunto(); });
  connect(horario_, &QComboBox::currentIndexChanged, this, [this] { MostraConjunto(); });
  connect(temperatura_, &QComboBox::currentIndexChanged, this, [this] { MostraConjunto(); });
  connect(difuso_, &QComboBox::currentIndexChanged, this, [this] { MostraConjunto(); });
  connect(interanual_, &QCheckBox::toggled, this, [this] { MostraConjunto(); });
  connect(altitude_, &QCheckBox::toggled, this, [this] { MostraConjunto(); });
}

void EscolhaModelos::MostraOpcoes(const OpcoesModelo& o) {
  diario_->setCurrentIndex(diario_->findData(static_cast<int>(o.diario)));
  horario_->setCurrentIndex(horario_->findData(static_cast<int>(o.horario)));
  temperatura_->setCurrentIndex(temperatura_->findData(static_cast<int>(o.temperatura)));
  difuso_->setCurrentIndex(difuso_->findData(static_cast<int>(o.difuso)));
  interanual_->setChecked(o.interanual);
  altitude_->setChecked(o.correcaoAltitude);
  MostraConjunto();
}

void EscolhaModelos::MostraConjunto() {
  const auto conjunto = ConjuntoDasOpcoes(Opcoes());
  conjunto_->setCurrentIndex(conjunto ? conjunto_->findData(static_cast<int>(*conjunto)) : -1);
}

OpcoesModelo EscolhaModelos::Opcoes() const {
  OpcoesModelo o;
  o.diario = static_cast<ModeloDiario>(diario_->currentData().toInt());
  o.horario = static_cast<ModeloHorario>(horario_->currentData().toInt());
  o.temperatura = static_cast<ModeloTemperatura>(temperatura_->currentData().toInt());
  o.difuso = static_cast<ModeloDifuso>(difuso_->currentData().toInt());
  o.interanual = interanual_->isChecked();
  o.correcaoAltitude = altitude_->isChecked();
  return o;
}

}  // namespace quorvant::ui
