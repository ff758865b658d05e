#pragma once
// The site picking of the main window: the map area (the country map, a state's map and
// their title), the regions and grids behind them, the picks with their marker and its
// timer, and which station of the list the current site is. A pick writes the site into
// EstadoPrograma::LocalidadeAtual and says so by a signal; the window shows it.
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "core/resultado.h"
#include "sites/contornos_estados.h"
#include "sites/coordenadas_mapa.h"
#include "sites/estados.h"
#include "sites/matrizes.h"
#include "sites/selecao_mapa.h"
#include "estado/estado_programa.h"

class QLabel;
class QTimer;

namespace quorvant::ui {

class MapaEstado;
class MapaPais;

class EscolhaLocal : public QWidget {
  Q_OBJECT
 public:
  explicit EscolhaLocal(EstadoPrograma& estado, QWidget* parent = nullptr);

  // The first half of the window's load: the size of the station list and the country
  // map without a state open. A station database that cannot be counted gives its
  // message; the rest is done.
  Status CarregaDados();
  // The map grids. A missing or short file leaves the values it cannot supply at 0 and
  // gives its message; the grids are usable either way.
  Status CarregaMatrizes();
  // The second half: the regions and the country picture. On failure nothing is shown
  // and the message says why (the program cannot work without its regions).
  Status CarregaRegioes();

  // The state outlines: with them a pick outside Brazil is refused. Without them
  // (a folder without the file) every pick is taken.
  void DefineContornos(ContornosEstados contornos) { contornos_ = std::move(contornos); }

  // The stations whose name holds the text (sites/busca_estacoes.h), 1-based positions
  // in the station list, which is read first when it was not yet.
  std::vector<int> Busca(const std::string& texto);
  // Opens the state of station `posicao` of the list and picks the station there, as a
  // press on its marker would. False (with a warning) when no state holds it.
  bool VaiParaEstacao(int posicao);

  // What a pick between stations gives: the grids or the stations' estimate. Redraws
  // the pick marker of an open state.
  void DefineFonte(FonteSelecao fonte);
  // Back to the country map: no state open, no marker, and the current site cleared.
  void Retorna();

  // The manual entry's store of a site as a station: a new name adds the station and
  // reloads the list; an existing one is replaced, and the list's record follows it when
  // the current site is that station. The record becomes the current site either way.
  Status GuardaEstacao(const tRad& registro);
  // Deletes a station from the database and reloads the list.
  Status ApagaEstacao(const std::string& nome);

  bool EstadoAberto() const { return estados_.EstadoAtual != 0; }
  const Estados& estados() const { return estados_; }
  const Matrizes& matrizes() const { return matrizes_; }
  // 1-based position in the station list of the station the current site is, 0 when
  // the site is not a station of the list.
  int EstacaoDoLocal() const { return estacaoDoLocal_; }
  // The last pick on a state's map, map units.
  PontoMapa Clique() const { return {XClique_, YClique_}; }

 signals:
  // A press on the country map while it is shown.
  void MapaPressionado();
  // A point of a state's map was picked; the site follows.
  void PontoEscolhido();
  // A grid record became the current site.
  void GradeEscolhida();
  // A station, or the stations' estimate at a point, became the current site.
  void LocalEscolhido();
  // A state's map is shown.
  void AbriuEstado();
  // The button was released over a map.
  void Solto();
  // A failure while picking (a state picture, the station database).
  void Erro(const QString& mensagem);
  // A warning about the last pick for the window's status line: a point outside Brazil
  // (the pick was not taken) or an interpolation far from every station.
  void Aviso(const QString& mensagem);
  // The button was released after a pick outside Brazil that was not taken.
  void ForaDoTerritorio();

 private:
  void AjustaTamanho();
  void PressaoPais(PontoMapa ponto, Qt::MouseButton botao);
  void AbreEstado(int k);
  void SelecionaEstado(PontoMapa ponto);
  void EscolheGrade(const tRad& registro);
  // A grid pick on the country map, unless the point is outside Brazil.
  void EscolhePais(PontoMapa ponto);
  // True (and the warning given) when the position is outside every state outline.
  bool Fora(const Posicao& posicao);
  void SoltouMapa(bool mapaEstado);
  void DesenhaBolinha();

  EstadoPrograma& estado_;
  Matrizes matrizes_;
  Estados estados_;
  FonteSelecao fonte_ = FonteSelecao::Mapas;
  float XClique_ = 0, YClique_ = 0;
  int estacaoDoLocal_ = 0;
  std::optional<ContornosEstados> contornos_;
  bool foraPendente_ = false;  // a pick outside Brazil since the button went down
  bool listaLida_ = false;     // Estacoes holds the database's records (not only their count)

  QLabel* tituloMapa_ = nullptr;
  MapaPais* pbMapa_ = nullptr;
  MapaEstado* mapa_ = nullptr;
  QTimer* timerBolinha_ = nullptr;
};

}  // namespace quorvant::ui
