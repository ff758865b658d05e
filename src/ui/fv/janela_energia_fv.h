#pragma once
// "Energia FV": what a photovoltaic system makes from the climate year the results window
// shows (fv/energia_fv_arquivo.h, the same computation as "quorvant-cli fv"): the system's
// inputs, remembered from one run to the next, the monthly energy as bars, the band between
// the P90 and the P50 of each month for a file of several years, the consumption as a line
// with the size that covers it, and the export of the hourly energy and of the chart.
#include <QDialog>
#include <QString>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/pasta_programa.h"
#include "fv/energia_fv_arquivo.h"
#include "ui/comum/servicos_dialogo.h"

class QAreaSeries;
class QBarSeries;
class QBarSet;
class QChart;
class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QTableWidget;
class QThread;
class QValueAxis;

namespace quorvant::ui {

class JanelaEnergiaFV : public QDialog {
  Q_OBJECT
 public:
  // `arquivo`: the year (every year of the program's own file); `abertura`: the surface a
  // measured year is computed for. The inputs are the ones last used; the computation
  // starts at once.
  JanelaEnergiaFV(std::filesystem::path arquivo, OpcoesAbertura abertura, PastaPrograma pasta,
                  std::shared_ptr<ServicosDialogo> servicos, QWidget* parent = nullptr);
  ~JanelaEnergiaFV() override;

  // Reads the inputs and computes off the GUI thread; a bad input is said and nothing runs.
  void Calcula();
  bool Ocupada() const { return trabalho_ != nullptr; }
  // Sets the size to the suggested kWp (P50) and computes again.
  void UsaPotenciaSugerida();
  void ExportaEnergiaHoraria();
  void SalvaFigura();

  // The report shown, when there is one.
  const std::optional<RelatorioFV>& Relatorio() const { return relatorio_; }
  // For checks: the chart's bars, its band (P50 and P90 of each month; empty for one
  // year) and its consumption line (empty without a consumption).
  std::vector<double> Barras() const;
  std::vector<double> FaixaP50() const;
  std::vector<double> FaixaP90() const;
  std::vector<double> LinhaConsumo() const;
  QString Resumo() const;
  QChart* grafico() const { return grafico_; }

 private:
  void CriaControles();
  void LembraEntradas() const;
  void RestauraEntradas();
  // The inputs as a request; a message naming the field when one is wrong.
  Resultado<PedidoFV> Pedido() const;
  void Terminou(Resultado<RelatorioFV>&& r);
  void Mostra(const RelatorioFV& r);
  void HabilitaEntradas(bool sim);

  std::filesystem::path arquivo_;
  OpcoesAbertura abertura_;
  PastaPrograma pasta_;
  std::shared_ptr<ServicosDialogo> servicos_;
  std::optional<RelatorioFV> relatorio_;
  QThread* trabalho_ = nullptr;

  QDoubleSpinBox* potencia_ = nullptr;
  QComboBox* modulo_ = nullptr;
  QComboBox* montagem_ = nullptr;
  QDoubleSpinBox* perdas_ = nullptr;
  QDoubleSpinBox* eficiencia_ = nullptr;
  QDoubleSpinBox* razao_ = nullptr;
  QLineEdit* consumo_ = nullptr;
  QComboBox* ligacao_ = nullptr;
  QPushButton* calcular_ = nullptr;
  QPushButton* usarSugerida_ = nullptr;
  QPushButton* exportar_ = nullptr;
  QPushButton* figura_ = nullptr;
  QLabel* resumo_ = nullptr;
  QLabel* tituloBalanco_ = nullptr;
  QTableWidget* balanco_ = nullptr;
  QChart* grafico_ = nullptr;
  QChartView* vista_ = nullptr;
  QBarSeries* barras_ = nullptr;
  QLineSeries* p50_ = nullptr;
  QLineSeries* p90_ = nullptr;
  QAreaSeries* faixa_ = nullptr;
  QLineSeries* consumoLinha_ = nullptr;
  QValueAxis* eixoY_ = nullptr;
};

// The consumption box's text: one figure (the monthly mean) or twelve, January first,
// separated by ";" or blanks, decimal comma or point. Nothing when the box is empty; a
// message naming the field when its text is wrong.
Resultado<std::optional<std::array<double, 12>>> LeConsumoDaCaixa(const QString& texto);

}  // namespace quorvant::ui
