/*
 * Implements the site picking. The constructor builds a title label, the country map and a hidden
 * state map, and connects their press, drag and release signals to the pick handlers. A press on
 * the country map either takes a grid record for the point or opens the state under it. Opening a
 * state swaps the maps, reads that state's station list and sets listaLida_. Picks on the open
 * state write LatitudePonto, LongitudePonto and LocalidadeAtual of the shared EstadoPrograma, arm
 * the one-second marker timer and emit PontoEscolhido before LocalEscolhido. foraPendente_ carries
 * a refused pick outside Brazil from the press to the release, where ForaDoTerritorio is raised
 * once.
 */
#include "ui/mapa/escolha_local.h"

#include <QLabel>
#include <QTimer>

#include "sites/avisos_local.h"
#include "sites/banco_estacoes.h"
#include "sites/busca_estacoes.h"
#include "sites/entrada_manual.h"
#include "sites/estimativa.h"
#include "ui/comum/cursor_ocupado.h"
#include "ui/mapa/mapa_estado.h"
#include "ui/mapa/mapa_pais.h"

namespace quorvant::ui {

namespace {
// Shown while the country map is up; Retorna puts it back after a state's name has replaced it.
const char* const kTituloPais = "Mapa do Brasil: clique num estado";
}  // namespace

EscolhaLocal::EscolhaLocal(EstadoPrograma& estado, QWidget* parent) : QWidget(parent), estado_(estado) {
  // The country map at (32, 28) and the state maps at (34, 28), pixels.
  setObjectName("areaMapa");
  tituloMapa_ = new QLabel(kTituloPais, this);
  tituloMapa_->setObjectName("tituloMapa");
  tituloMapa_->move(32, 4);
  QFont fonteTitulo = tituloMapa_->font();
  fonteTitulo.setBold(true);
  tituloMapa_->setFont(fonteTitulo);
  pbMapa_ = new MapaPais(this);
  pbMapa_->DefineVista(VistaPais());
  pbMapa_->DefineEstados(&estados_);
  mapa_ = new MapaEstado(estado_, this);
  mapa_->hide();
  // Each pick restarts this single-shot timer, so the cross appears only after the pointer rests
  // for one second. A release on the state map while the timer still runs draws the cross at once.
  timerBolinha_ = new QTimer(this);
  timerBolinha_->setObjectName("TimerDesenhaBolinhaClick");
  timerBolinha_->setSingleShot(true);
  timerBolinha_->setInterval(1000);
  connect(timerBolinha_, &QTimer::timeout, this, &EscolhaLocal::DesenhaBolinha);
  connect(pbMapa_, &QuadroMapa::Pressionado, this, &EscolhaLocal::PressaoPais);
  // A drag on the country map keeps taking grid records for the point under the cursor, but only
  // while no state is open; only the press handler opens states.
  connect(pbMapa_, &QuadroMapa::Arrastado, this, [this](PontoMapa ponto) {
    if (!EstadoAberto()) EscolhePais(ponto);
  });
  connect(pbMapa_, &QuadroMapa::Solto, this, [this] { SoltouMapa(false); });
  // On a state map only the left button picks. Drags need no button check here, because QuadroMapa
  // emits Arrastado only while the left button is held.
  connect(mapa_, &QuadroMapa::Pressionado, this, [this](PontoMapa ponto, Qt::MouseButton botao) {
    if (botao == Qt::LeftButton) SelecionaEstado(ponto);
  });
  connect(mapa_, &QuadroMapa::Arrastado, this, &EscolhaLocal::SelecionaEstado);
  connect(mapa_, &QuadroMapa::Solto, this, [this] { SoltouMapa(true); });
  AjustaTamanho();
}

// The widget must hold both maps at their fixed places. Its size is the largest right and bottom
// edge of the country view and of every state view, plus an 8-pixel margin.
void EscolhaLocal::AjustaTamanho() {
  // Room for the country map and for the largest state picture.
  int largura = 32 + VistaPais().larguraPixels, altura = 28 + VistaPais().alturaPixels;
  for (int k = 1; k <= Estados::kNumEstados; ++k) {
    const VistaMapa v = VistaEstado(estados_(k));
    largura = std::max(largura, v.esquerdaPixels + v.larguraPixels);
    altura = std::max(altura, v.topoPixels + v.alturaPixels);
  }
  setFixedSize(largura + 8, altura + 8);
}

Status EscolhaLocal::CarregaMatrizes() { return matrizes_.CarregaMatrizes(estado_.pasta.Caminho(kArquivoMatrizes)); }

// Resets to the country view and marks the list unread, because ContaEstacoes only counts the
// stations. The resets happen even when the count fails.
Status EscolhaLocal::CarregaDados() {
  Status st = ContaEstacoes(estado_);
  estados_.EstadoAtual = 0;
  pbMapa_->DefineVista(VistaPais());
  estacaoDoLocal_ = 0;
  listaLida_ = false;
  return st;
}

// On failure estados_ and the country picture stay as they were. On success the size is computed
// again, since the new regions bring new state views.
Status EscolhaLocal::CarregaRegioes() {
  auto estados = CarregaEstados(estado_.pasta.Caminho(kArquivoEstados));
  if (!estados) return Falha(estados.erro());
  estados_ = *estados;
  estados_.EstadoAtual = 0;
  pbMapa_->DefineFigura(estado_.pasta.Caminho("Figuras/Brasil.png"));
  AjustaTamanho();
  pbMapa_->update();
  return Sucesso();
}

// Only the left button takes a grid pick, but any button over a state's marker opens it.
// foraPendente_ is cleared first, so only this press's EscolhePais can set it.
void EscolhaLocal::PressaoPais(PontoMapa ponto, Qt::MouseButton botao) {
  if (EstadoAberto()) return;
  emit MapaPressionado();
  foraPendente_ = false;
  if (botao == Qt::LeftButton) EscolhePais(ponto);
  // EstadoSobPonto gives 0 when no marker is under the point, and then nothing opens. When
  // AbreEstado fails, EstadoAberto stays false and a pending warning about a point outside Brazil
  // is kept.
  if (int k = EstadoSobPonto(estados_, ponto.x, ponto.y)) {
    AbreEstado(k);
    // A press that opened a state says nothing of the point under it.
    if (EstadoAberto()) foraPendente_ = false;
  }
}

// The point is turned into a position with the country view. A grid record for that position is
// then taken from the grids and the loaded stations.
void EscolhaLocal::EscolhePais(PontoMapa ponto) {
  const Posicao p = PosicaoDoPonto(pbMapa_->vista(), ponto.x, ponto.y);
  if (Fora(p)) return;
  EscolheGrade(SelecionaMapasComNormais(matrizes_, EstacoesCarregadas(estado_), p.latitude, p.longitude));
}

// Without outlines this returns false, so every pick is taken. Positions are scaled by 100: a
// latitude of -2350 is checked as -23.5. A refused pick sets foraPendente_, so the release raises
// ForaDoTerritorio.
bool EscolhaLocal::Fora(const Posicao& p) {
  if (!contornos_ || !quorvant::ForaDoTerritorio(*contornos_, p.latitude / 100.0, p.longitude / 100.0)) return false;
  foraPendente_ = true;
  emit Aviso(kMensagemForaDoBrasil);
  return true;
}

// The picture is checked first, so an unreadable file leaves EstadoAtual, the country map and the
// current site untouched.
void EscolhaLocal::AbreEstado(int k) {
  const InfEstados& e = estados_(k);
  const auto figura = estado_.pasta.Caminho("Figuras/" + e.filename);
  if (!mapa_->Abre(&e, figura)) {
    // The state stays closed; the country map and the current site are kept.
    emit Erro(QString::fromStdString("Não foi possível abrir a figura do estado " + e.nome + " (" + figura.string() +
                                      ")."));
    return;
  }
  estados_.EstadoAtual = static_cast<int16_t>(k);
  {
    // The busy cursor covers only the database read. A failed read is reported, but the state
    // still opens; listaLida_ keeps its old value, so Busca reads the list again.
    CursorOcupado ocupado;
    if (auto st = CarregaEstacoes(estado_, matrizes_, &estados_(k)); !st)
      emit Erro(QString::fromStdString(st.erro()));
    else
      listaLida_ = true;
  }
  estacaoDoLocal_ = 0;  // the list's records are new; the current site keeps its own values
  pbMapa_->hide();
  tituloMapa_->setText(QString::fromStdString(e.nome));
  tituloMapa_->adjustSize();
  mapa_->show();
  mapa_->update();
  emit AbriuEstado();
}

void EscolhaLocal::SelecionaEstado(PontoMapa ponto) {
  if (!EstadoAberto()) return;
  const Posicao pos = PosicaoDoPonto(mapa_->vista(), ponto.x, ponto.y);
  if (Fora(pos)) return;  // the site and the marker stay where they were
  // The state's map and the marker timer are updated before the site is chosen, so PontoEscolhido
  // is always emitted for a point that was taken.
  foraPendente_ = false;
  estado_.LatitudePonto = static_cast<float>(pos.latitude / 100.0);
  estado_.LongitudePonto = static_cast<float>(pos.longitude / 100.0);
  mapa_->setToolTip(QString::fromStdString(TextoDicaPonto(pos.latitude / 100.0, pos.longitude / 100.0)));
  XClique_ = static_cast<float>(ponto.x);
  YClique_ = static_cast<float>(ponto.y);
  timerBolinha_->start(1000);
  emit PontoEscolhido();

  // A station near the point under either option; else the grids or the stations' estimate.
  const Selecao s = SelecionaPonto(EstacoesCarregadas(estado_), matrizes_, fonte_, static_cast<int16_t>(pos.latitude),
                                   static_cast<int16_t>(pos.longitude));
  // With the grids as source and no station near the point, the record goes through EscolheGrade.
  // That raises GradeEscolhida instead of LocalEscolhido and leaves estacaoDoLocal_ at 0.
  if (fonte_ == FonteSelecao::Mapas && s.estacao == 0) {
    EscolheGrade(s.registro);
    return;
  }
  estado_.LocalidadeAtual = s.registro;
  estacaoDoLocal_ = s.estacao;
  emit LocalEscolhido();
  // The warning about a far station is given only for an interpolated estimate, and only after
  // LocalEscolhido.
  if (fonte_ == FonteSelecao::Interpolacao && s.estacao == 0)
    if (auto aviso = AvisoEstacaoDistante(EstacoesCarregadas(estado_), pos.latitude, pos.longitude))
      emit Aviso(QString::fromStdString(*aviso));
}

// The tooltip goes on the country map even when this is called from a state pick. A grid record is
// no station of the list, hence estacaoDoLocal_ = 0.
void EscolhaLocal::EscolheGrade(const tRad& registro) {
  foraPendente_ = false;
  estado_.LocalidadeAtual = registro;
  estacaoDoLocal_ = 0;
  pbMapa_->setToolTip(QString::fromStdString(TextoDicaPonto(registro.latitude / 100.0, registro.longitude / 100.0)));
  emit GradeEscolhida();
}

// Solto comes before ForaDoTerritorio. The flag is cleared here, so each press raises that warning
// at most once.
void EscolhaLocal::SoltouMapa(bool mapaEstado) {
  CursorOcupado ocupado;
  if (mapaEstado && timerBolinha_->isActive()) DesenhaBolinha();
  emit Solto();
  if (foraPendente_) {
    foraPendente_ = false;
    emit ForaDoTerritorio();
  }
}

void EscolhaLocal::DesenhaBolinha() {
  // Stopping the timer keeps a pending timeout from drawing the cross a second time after a direct
  // call.
  timerBolinha_->stop();
  mapa_->MostraCruz({XClique_, YClique_});
}

// Only the source changes; the current site is not picked again. The cross is redrawn only when
// both click coordinates are nonzero.
void EscolhaLocal::DefineFonte(FonteSelecao fonte) {
  fonte_ = fonte;
  if (!mapa_->isVisible()) return;
  mapa_->update();
  if (XClique_ != 0 && YClique_ != 0) mapa_->MostraCruz({XClique_, YClique_});
}

void EscolhaLocal::Retorna() {
  // The timer is stopped first, so a pending tick cannot draw a cross on the hidden state map.
  // LocalidadeAtual becomes a default record.
  timerBolinha_->stop();
  mapa_->hide();
  mapa_->ApagaCruz();
  estados_.EstadoAtual = 0;
  pbMapa_->DefineVista(VistaPais());
  estado_.LocalidadeAtual = tRad();
  estacaoDoLocal_ = 0;
  tituloMapa_->setText(kTituloPais);
  tituloMapa_->adjustSize();
  pbMapa_->show();
}

Status EscolhaLocal::GuardaEstacao(const tRad& registro) {
  // existente is decided before LocalidadeAtual is overwritten, because the new name is compared
  // with the current site's name. A failed write skips updating the list and reloading it.
  const bool existente = EhEstacaoExistente(estado_.NumEstacoes, registro.nome, estado_.LocalidadeAtual.nome);
  estado_.LocalidadeAtual = registro;
  const auto banco = CaminhoBancoEstacoes(estado_.pasta);
  Status st = existente ? SubstituiEstacao(banco, registro) : GravaEstacao(banco, registro);
  if (st && existente && estacaoDoLocal_ > 0 && static_cast<std::size_t>(estacaoDoLocal_) <= estado_.Estacoes.size()) {
    // The site picked on the map is that station of the list: the list follows it.
    estado_.Estacoes[static_cast<std::size_t>(estacaoDoLocal_ - 1)] = registro;
  }
  // A new station reloads the list. The old positions then no longer hold, so estacaoDoLocal_
  // becomes 0.
  if (st && !existente) {
    st = CarregaEstacoes(estado_, matrizes_, estados_.Aberto());
    estacaoDoLocal_ = 0;
    if (st) listaLida_ = true;
  }
  mapa_->update();
  return st;
}

Status EscolhaLocal::ApagaEstacao(const std::string& nome) {
  Status st = ApagaEstacaoBanco(CaminhoBancoEstacoes(estado_.pasta), nome);
  if (st) st = CarregaEstacoes(estado_, matrizes_, estados_.Aberto());
  if (st) listaLida_ = true;
  // Cleared whatever the outcome of the delete and the reload. A failed reload leaves listaLida_
  // unchanged.
  estacaoDoLocal_ = 0;
  mapa_->update();
  return st;
}

std::vector<int> EscolhaLocal::Busca(const std::string& texto) {
  if (!listaLida_) {
    CursorOcupado ocupado;
    // A failed read reports the error and returns an empty list. listaLida_ stays false, so the
    // next search tries again.
    if (auto st = CarregaEstacoes(estado_, matrizes_, estados_.Aberto()); !st) {
      emit Erro(QString::fromStdString(st.erro()));
      return {};
    }
    listaLida_ = true;
  }
  return BuscaEstacoes(EstacoesCarregadas(estado_), texto);
}

bool EscolhaLocal::VaiParaEstacao(int posicao) {
  const auto estacoes = EstacoesCarregadas(estado_);
  // Positions are 1-based. 0, a negative value, or a value beyond the list gives false without a
  // warning.
  if (posicao < 1 || static_cast<std::size_t>(posicao) > estacoes.size()) return false;
  // A copy, taken before AbreEstado reads the list again.
  const tRad alvo = estacoes[static_cast<std::size_t>(posicao - 1)];
  const int k = EstadoDaPosicao(estados_, contornos_ ? &*contornos_ : nullptr, alvo.latitude, alvo.longitude);
  if (k == 0) {
    emit Aviso(QString::fromStdString("A estação " + alvo.nome + " fica fora dos mapas dos estados."));
    return false;
  }
  if (estados_.EstadoAtual != k) {
    AbreEstado(k);
    // AbreEstado leaves EstadoAtual unchanged when the picture cannot be read, so this check
    // catches that failure.
    if (estados_.EstadoAtual != k) return false;
  }
  // Opening the state read the list again: the station is found by its name and place.
  int i = 0;
  const auto lista = EstacoesCarregadas(estado_);
  // The first entry equal in name, latitude and longitude wins. i stays 0 when the reloaded list
  // no longer holds the station.
  for (std::size_t j = 0; j < lista.size() && i == 0; ++j)
    if (lista[j].nome == alvo.nome && lista[j].latitude == alvo.latitude && lista[j].longitude == alvo.longitude)
      i = static_cast<int>(j + 1);
  if (i == 0) return false;
  const tRad& e = lista[static_cast<std::size_t>(i - 1)];
  estado_.LatitudePonto = static_cast<float>(e.latitude / 100.0);
  estado_.LongitudePonto = static_cast<float>(e.longitude / 100.0);
  mapa_->setToolTip(QString::fromStdString(TextoDicaPonto(e.latitude / 100.0, e.longitude / 100.0)));
  const PontoMapa p = PontoDaPosicao(mapa_->vista(), e.latitude, e.longitude);
  XClique_ = static_cast<float>(p.x);
  YClique_ = static_cast<float>(p.y);
  // The cross is drawn at once instead of after the timer, and the signals follow the same order
  // as a pick by hand.
  DesenhaBolinha();
  foraPendente_ = false;
  emit PontoEscolhido();
  estado_.LocalidadeAtual = e;
  estacaoDoLocal_ = i;
  emit LocalEscolhido();
  return true;
}

}  // namespace quorvant::ui
