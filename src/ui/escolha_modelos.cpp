#include "ui/escolha_modelos.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace quorvant::ui {

EscolhaModelos::EscolhaModelos(QWidget* parent) : QWidget(parent) {
  setObjectName("escolhaModelos");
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
  temperatura_->setToolTip(
      "Modelo de temperatura: Padrão ou Persistente (médias diárias que persistem de um dia para o "
      "outro; mantém a média e a amplitude diária de cada mês)");
  difuso_ = new QComboBox(this);
  difuso_->setObjectName("cModeloDifuso");
  difuso_->addItem("Padrão", static_cast<int>(ModeloDifuso::Padrao));
  difuso_->addItem("BRL", static_cast<int>(ModeloDifuso::Brl));
  difuso_->setToolTip(
      "Separação entre radiação direta e difusa: Padrão (pelo índice de claridade horário) ou BRL "
      "(também pela altura do sol, a claridade do dia e a das horas vizinhas, com variabilidade)");

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel("Modelo horário:", this));
  layout->addWidget(horario_);
  layout->addSpacing(8);
  layout->addWidget(new QLabel("Temperatura:", this));
  layout->addWidget(temperatura_);
  layout->addSpacing(8);
  layout->addWidget(new QLabel("Difusa:", this));
  layout->addWidget(difuso_);
}

OpcoesModelo EscolhaModelos::Opcoes() const {
  OpcoesModelo o;
  o.horario = static_cast<ModeloHorario>(horario_->currentData().toInt());
  o.temperatura = static_cast<ModeloTemperatura>(temperatura_->currentData().toInt());
  o.difuso = static_cast<ModeloDifuso>(difuso_->currentData().toInt());
  return o;
}

}  // namespace quorvant::ui
