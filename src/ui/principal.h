#pragma once
// The main window: choose a site on the map of Brazil and the collector surface, see
// the site's twelve-month charts, and confirm the generation of its climate year.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "charts/grafano.h"
#include "core/trad.h"
#include "generation/resultado_geracao.h"
#include "surface/entradas_superficie.h"
#include "ui/comum/preferencias.h"
#include "ui/contexto.h"

class QLabel;
class QLineEdit;
class QStringListModel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QThread;
class QToolButton;

namespace quorvant::ui {

class CaixaSuperficieEdit;
class ControleSuperficie;
class EscolhaLocal;
class EscolhaModelos;
class RadManual;
class UpDown;

// Tests find the controls by their object names, as on the form ("bConfirma", "tAlbedo",
// "cNome", ...); the site picking is the child "areaMapa" (EscolhaLocal).

class Principal : public QMainWindow {
  Q_OBJECT
 public:
  explicit Principal(ContextoApp& contexto, QWidget* parent = nullptr);
  ~Principal() override;

  // The load sequence: grids, station count, VELTAR.ini, regions, chart scales and
  // colours, surface texts. False when the program must end (after its message).
  bool Carrega();

  // Shows the current site in the five charts of its own values and in cNome, and
  // enables Confirm when the site is complete (RedesenhaGráficosBásicos).
  void RedesenhaGraficosBasicos();
  // Shows ValoresRadIncl in bIncl without recomputing (RedesenhaGráficoIncl); the same
  // as AcertaInformações.
  void RedesenhaGraficoIncl();
  void AcertaInformacoes() { RedesenhaGraficoIncl(); }
  // Recomputes ValoresRadIncl from bRad, the surface boxes and AlbedoSolo for a
  // latitude in degrees, and shows them. The longitude is not used.
  void CalculaRadIncl(float latitude, float longitude);
  // Back to the country map: the current site is cleared.
  void Retorna();
  // Confirm: checks the site, then runs the generation in a worker thread.
  void Confirma();

  bool GeracaoEmCurso() const { return trabalho_ != nullptr; }
  // Asks a running generation to stop.
  void InterrompeGeracao();

  // The latitude the tilted chart is computed for: the current site's, in degrees.
  float LatitudeDoLocal() const;
  // The tilt and azimuth the surface boxes hold, read once by LeSuperficie.
  Superficie SuperficieDasCaixas() const;

  // A warning on the status line, until the next pick (a pick's own warnings, a search
  // that found nothing).
  void Avisa(const QString& aviso);

 signals:
  // The window is unloading (closed by Confirm, Cancel or the system).
  void Descarregada();
  // A generation ended; `ok` when the climate year was written.
  void GeracaoConcluida(bool ok);
  // The climate year a generation wrote (UTF-8 path), just before the window unloads.
  void AnoGerado(const QString& arquivo);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // Enter presses the focused button, else Confirm (not in the search box, whose Enter
  // searches); Escape is Cancel.
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void MontaJanela();
  QWidget* MontaPainelLocal();
  QWidget* MontaPainelSuperficie();
  QWidget* MontaGraficos();
  void MontaManual();
  // Tab goes through the site, the surface, the models and the buttons, in reading order.
  void DefineOrdemTab();

  GrafAno* bRad() const { return graficos_[0]; }
  GrafAno* bIncl() const { return graficos_[1]; }
  GrafAno* bTMax() const { return graficos_[2]; }
  GrafAno* bTMed() const { return graficos_[3]; }
  GrafAno* bTMin() const { return graficos_[4]; }
  GrafAno* bUrel() const { return graficos_[5]; }

  // What a pick shows. A grid record: the six charts, the name and the manual entry.
  void MostraRegistroMapas();
  // A station or the stations' estimate: the five charts of its values and the tilted one.
  void MostraLocalEscolhido();
  void AbriuEstado();
  // Writes cNome; a text different from the shown one applies the name rule.
  void EscreveNome(const std::string& nome);
  void MostraPosicao();
  // Enables or disables Confirm; a disabled Confirm tells why in its tooltip and on the
  // status line.
  void DefineConfirma(bool habilita, const std::optional<std::string>& motivo);
  // The status line: the warning of the last pick or search, else why Confirm is off.
  void AtualizaAviso();
  // The annual totals beside the tilted chart (bRad and ValoresRadIncl).
  void MostraTotais();

  // The station search.
  void SugereEstacoes(const QString& texto);
  void BuscaEstacao();
  void VaiParaEstacao(const QString& nome);

  // What is remembered between runs: the surface (stored at each accepted change) and
  // the window's geometry (stored when it closes).
  void RestauraSuperficie();
  void GuardaSuperficie();

  // Surface inputs.
  void MudouAlbedo();
  void SuperficieAceita();
  void SugereInclinacao();

  // Manual entry handlers.
  void GuardaEstacao(const tRad& registro);
  void ApagaEstacao(const QString& nome);
  void ImportaMapas();
  void ImportaInterpolacao();
  void ImportaArquivo();
  // The manual entry opens on the site shown: off (saying why in its tooltip) until a
  // site is picked or the country map is back.
  void HabilitaManual(bool habilita);
  // Shows a failure of the station database.
  void InformaFalha(const std::string& mensagem);

  // Generation.
  void HabilitaDuranteGeracao(bool livre);
  void TerminouGeracao();

  ContextoApp& contexto_;
  EstadoPrograma& estado_;
  Preferencias preferencias_;
  bool guardaSuperficie_ = false;  // after the load: accepted changes are remembered

  EscolhaLocal* escolha_ = nullptr;
  std::array<GrafAno*, 6> graficos_{};
  QLabel* cNome_ = nullptr;
  QLabel* cPosicao_ = nullptr;
  QLabel* cAviso_ = nullptr;
  QLabel* cTotais_ = nullptr;
  QLineEdit* cBusca_ = nullptr;
  QStringListModel* sugestoes_ = nullptr;
  std::vector<int> achadas_;  // the stations of the last search, 1-based list positions
  QString avisoLocal_;
  QRadioButton* optMapas_ = nullptr;
  QRadioButton* optInterpolacao_ = nullptr;
  QPushButton* retorna_ = nullptr;
  QPushButton* bManual_ = nullptr;
  QPushButton* bConfirma_ = nullptr;
  EscolhaModelos* modelos_ = nullptr;
  QPushButton* bCancela_ = nullptr;
  QPushButton* cmdAjuda_ = nullptr;
  QPushButton* bInterromper_ = nullptr;
  QProgressBar* progresso_ = nullptr;
  QToolButton* botaoSugereInclinacao_ = nullptr;
  ControleSuperficie* superficie_ = nullptr;
  QSlider* slider1_ = nullptr;
  CaixaSuperficieEdit* tAlbedo_ = nullptr;
  RadManual* fmanual_ = nullptr;
  QWidget* painelLocal_ = nullptr;
  QWidget* painelSuperficie_ = nullptr;

  // The running generation.
  QThread* trabalho_ = nullptr;
  std::shared_ptr<std::atomic<bool>> cancelar_;
  std::shared_ptr<ResultadoGeracao> resultado_;
};

}  // namespace quorvant::ui
