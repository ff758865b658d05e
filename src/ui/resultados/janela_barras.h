#pragma once
// The monthly radiation bar chart: the four radiation components of the loaded year as
// monthly means of the daily total, or as the mean hourly profile of one month, with a
// fixed-scale option, the data tables and the export of two comma-separated files.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/pasta_programa.h"
#include "generation/ano_climatico.h"
#include "results/tabelas_resultados.h"
#include "ui/comum/servicos_dialogo.h"

class QBarCategoryAxis;
class QBarSeries;
class QChart;
class QChartView;
class QCheckBox;
class QColor;
class QComboBox;
class QToolButton;
class QValueAxis;

namespace quorvant::ui {

class FiguraSvg;

class JanelaBarras : public QDialog {
  Q_OBJECT
 public:
  // Reads the data set and its header; changes neither.
  JanelaBarras(const DadosAnoClimatico& dados, const PastaPrograma& pasta,
                    std::shared_ptr<ServicosDialogo> servicos, QWidget* parent = nullptr);
  ~JanelaBarras() override;

  // The list change: all four series of the chosen view (0 monthly, 1..12 a month),
  // the row labels, the axis caption and the scale.
  void MudouMes(int indice);
  // One component (1 Global, 2 Direta, 3 Difusa, 4 Inclinada) for the chosen view.
  void MostraComponente(int serie);
  // The four components for the chosen view.
  void MostraTodas();
  // Fixed vertical scale when "Fixar Escala" is ticked, automatic otherwise.
  void AjustaEscala();
  void Exportar();
  void MostraTabelas();

  // For checks: the chart's series (1-based), their values, colours and row labels.
  int NumeroSeries() const;
  std::vector<double> Valores(int serie) const;
  QColor CorDaSerie(int serie) const;
  QString NomeDaSerie(int serie) const;
  QStringList RotulosLinhas() const;
  double EscalaMinima() const;
  double EscalaMaxima() const;
  int DivisoesPrincipais() const;
  QComboBox* combo_mes() const { return combo_mes_; }
  QCheckBox* checkbox_fixarescala() const { return checkbox_fixarescala_; }
  FiguraSvg* eixo_radiacao() const { return eixo_radiacao_; }
  FiguraSvg* eixo_radiacao2() const { return eixo_radiacao2_; }
  QChart* grafico() const { return grafico_; }
  // The plane of the direct and diffuse bars shown (and of the tables' columns).
  PlanoComponentes PlanoMostrado() const { return plano_; }

 private:
  void CriaControles();
  // Fills the chart with the given components (1..4) for the view; `superficie` takes
  // direct and diffuse from the surface arrays also in the monthly view.
  void Preenche(const std::vector<int>& componentes, bool superficie);
  std::vector<double> ValoresComponente(int serie, int mes, bool superficie) const;
  void EscalaAutomatica();

  const DadosAnoClimatico& dados_;
  PastaPrograma pasta_;
  std::shared_ptr<ServicosDialogo> servicos_;
  QChart* grafico_ = nullptr;
  QChartView* mschart_rad_ = nullptr;
  QBarSeries* barras_ = nullptr;
  QBarCategoryAxis* eixoLinhas_ = nullptr;
  QValueAxis* eixoValores_ = nullptr;
  QComboBox* combo_mes_ = nullptr;
  QCheckBox* checkbox_fixarescala_ = nullptr;
  FiguraSvg* eixo_radiacao_ = nullptr;
  FiguraSvg* eixo_radiacao2_ = nullptr;
  QToolButton* cmd_direta_ = nullptr;
  QToolButton* cmd_difusa_ = nullptr;
  const char* dicaDireta_ = "";
  const char* dicaDifusa_ = "";
  PlanoComponentes plano_ = PlanoComponentes::Inclinado;
};

}  // namespace quorvant::ui
