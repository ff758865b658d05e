#pragma once
// The "Qualidade" view of the results window: the quality statistics of the loaded year
// (the table of quorvant-cli avaliar) and two plots, the generated monthly means beside
// the site's inputs and the distribution of the daily clearness index.
#include <QColor>
#include <QDialog>
#include <memory>

#include "core/trad.h"
#include "generation/ano_climatico.h"
#include "results/tabela_qualidade.h"
#include "ui/comum/servicos_dialogo.h"

class QChart;
class QChartView;
class QLabel;
class QTableWidget;
class QTabWidget;

namespace quorvant::ui {

// The site's monthly inputs to compare a loaded year with: those of `local` when the
// year's header names that site and it has radiation in every month, else none.
EntradasMensais EntradasDoLocal(const tRad& local, const CabecalhoAno& cabecalho);

// Colours of the generated and the input mean temperature of the monthly plot.
inline const QColor kCorTemperaturaGerada{200, 30, 30};
inline const QColor kCorTemperaturaEntrada{30, 90, 200};

class JanelaQualidade : public QDialog {
  Q_OBJECT
 public:
  // Computes the statistics of the loaded year; changes nothing.
  JanelaQualidade(const DadosAnoClimatico& dados, const EntradasMensais& entradas,
                std::shared_ptr<ServicosDialogo> servicos, QWidget* parent = nullptr);
  ~JanelaQualidade() override;

  // For checks.
  const TabelaQualidade& tabela() const { return tabela_; }
  QTableWidget* TabelaDaSecao(int secao) const;
  QChart* grafico_mensal() const { return grafico_mensal_; }
  QChart* grafico_kt() const { return grafico_kt_; }

 private:
  QWidget* CriaTabelas();
  QChartView* CriaGraficoMensal(const QualidadeAno& q, const EntradasMensais& entradas);
  QChartView* CriaGraficoKt(const QualidadeAno& q);

  TabelaQualidade tabela_;
  std::shared_ptr<ServicosDialogo> servicos_;
  std::vector<QTableWidget*> tabelas_;
  QChart* grafico_mensal_ = nullptr;
  QChart* grafico_kt_ = nullptr;
};

}  // namespace quorvant::ui
