#pragma once
// The results window: shows the climate year it is handed (CarregaAno), plots its
// hourly series on the line chart, reads values under the mouse into the status bar,
// re-orients its year and opens the other result windows.
#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/resultado.h"
#include "estado/estado_programa.h"
#include "formatos/abre_ano.h"
#include "formatos/exportacao_ano.h"
#include "generation/ano_climatico.h"
#include "surface/entradas_superficie.h"
#include "ui/comum/servicos_dialogo.h"
#include "ui/resultados/rotulos_ano.h"

class QAction;
class QCheckBox;
class QLabel;
class QToolBar;
class QToolButton;

namespace quorvant {
class CGraph;
class CLinCurve;
}  // namespace quorvant

namespace quorvant::ui {

class FiguraSvg;

// What the location label shows while there is no climate year.
inline constexpr const char* kRotuloSemAno = "Nenhum ano climático gerado ainda";

class Aguaquente : public QMainWindow {
  Q_OBJECT
 public:
  // Builds the window, without any year yet (no file is read). Without `servicos` the
  // message boxes and dialogs are the ordinary Qt ones.
  explicit Aguaquente(EstadoPrograma& estado, QWidget* parent = nullptr,
                      std::shared_ptr<ServicosDialogo> servicos = nullptr);
  ~Aguaquente() override;

  // Builds the curves of the checked series on graficogeral and shows hours 0..720.
  void PlotaGrafico();
  // Shows the climate year in `arquivo` (the program's own year, or a measured year in
  // EPW, SAM CSV, TMY3 or the plain CSV), which becomes ArquivoClima: loads it into a new
  // data set and swaps it in, fills the five labels and plots it with the user's series
  // (Global when none is checked); on failure reports it, keeps the data set and leaves
  // the chart without curves. The program's own file, not yet generated, is said once.
  void CarregaAno(const std::filesystem::path& arquivo);
  // The toolbar's action for a button key ("ePan" ... "alto"); other keys do nothing.
  void AcaoToolbar(const QString& chave);

  // The commands of the eight buttons.
  void AlterarCidade();
  void AlterarParametros();
  void AbrirArquivo();
  // Opens a climate or measured year file in the window (a failure is reported and
  // changes nothing).
  void AbreArquivo(const QString& arquivo);
  void SalvarCopia();
  void GraficoBarras();
  void Qualidade();
  void MostraAjuda();
  // "Exportar ano" (menu of the save button): the loaded year in an outside format.
  void ExportarAno(FormatoAno formato);

  // For the other result windows and for checks.
  const DadosAnoClimatico& dados() const { return *dados_; }
  bool deu_erro() const { return deu_erro_; }
  CGraph* graficogeral() const { return graficogeral_; }
  QCheckBox* tipografico(int i) const { return tipografico_[i]; }
  QAction* BotaoToolbar(const QString& chave) const;
  QString TextoPainel(int painel) const;  // 1 or 2
  FiguraSvg* eixo_radiacao() const { return eixo_radiacao_; }
  FiguraSvg* eixo_temperatura() const { return eixo_temperatura_; }
  ServicosDialogo& servicos() const { return *servicos_; }
  // Re-orients the loaded year to `superficie` (the change dialog's Alterar): the year
  // is recomputed on a copy and written to the program folder's DadosClima.met with the
  // record of its models; then the window shows the copy, with the labels of the new
  // surface. A failure leaves file, year and window as they were.
  Status ReorientaAno(const Superficie& superficie);

 signals:
  // The user asked to choose another site: the window flow shows the main window modally.
  void MudarCidade();
  // The user asked to end the program.
  void Sair();

 private:
  void CriaControles();
  void CriaToolbar(QWidget* pai);
  void CriaBotoes(QWidget* pai);
  void CriaMenuSalvar(QToolButton* salvar);
  void MudouSerie();
  void LeituraValor(int Index, double X, double Y);
  // Presses the toolbar button of the chart's mouse mode.
  void MostraModoMouse(int modo);
  // A climate file opened into a new data set; nothing of the window changes.
  Resultado<AnoAberto> AbreAno(const std::filesystem::path& arquivo) const;
  // Swaps an opened year in: data set, labels and title (not yet plotted).
  void MostraAno(AnoAberto&& aberto);
  // Folder that a file dialog starts in: the one last used, remembered from one run to
  // the next, at first (or when it is gone) the program's.
  QString PastaDosDialogos() const;
  void LembraPasta(const QString& arquivo);
  void MostraRotulos(const RotulosAno& rotulos);
  // No climate year yet: an empty window and one message; the commands that need a year
  // wait for one.
  void MostraSemAno();
  void HabilitaComandosDoAno();
  void PreencheCurva(CLinCurve& curva, int serie);
  void LimpaSeries();

  EstadoPrograma& estado_;
  std::shared_ptr<ServicosDialogo> servicos_;
  std::unique_ptr<DadosAnoClimatico> dados_;
  std::optional<double> fusoArquivo_;  // the clock of a measured year's file, hours from UTC
  std::string paisArquivo_;            // the country a measured year's file gives
  bool deu_erro_ = true;
  bool semAno_ = false;  // no year generated nor opened yet

  // Colours of the five series as the decimal text of their colour values.
  QString cor_grafico_glo, cor_grafico_dir, cor_grafico_dif, cor_grafico_tilt, cor_grafico_TempAmb;
  std::shared_ptr<CLinCurve> curva_glo, curva_dir, curva_dif, curva_tilt, curva_TempAmb;

  QLabel* lbl_localidade_ = nullptr;
  QLabel* lbl_azimute_ = nullptr;
  QLabel* lbl_latitude_ = nullptr;
  QLabel* lbl_longitude_ = nullptr;
  QLabel* lbl_inclinacao_ = nullptr;
  std::array<QCheckBox*, 5> tipografico_{};
  CGraph* graficogeral_ = nullptr;
  FiguraSvg* eixo_radiacao_ = nullptr;
  FiguraSvg* eixo_temperatura_ = nullptr;
  FiguraSvg* eixo_tempo_ = nullptr;
  QToolBar* barraGrafico_ = nullptr;  // the chart's toolbar, "Toolbar3"
  QLabel* painel1_ = nullptr;
  QLabel* painel2_ = nullptr;
};

}  // namespace quorvant::ui
