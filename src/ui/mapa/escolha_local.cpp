#include "ui/mapa/escolha_local.h"

#include <QLabel>
#include <QTimer>

#include "sites/banco_estacoes.h"
#include "sites/entrada_manual.h"
#include "sites/estimativa.h"
#include "ui/cursor_ocupado.h"
#include "ui/estado_vetorial.h"
#include "ui/mapa/mapa_estado.h"
#include "ui/mapa/mapa_pais.h"

namespace quorvant::ui {

namespace {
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
  timerBolinha_ = new QTimer(this);
  timerBolinha_->setObjectName("TimerDesenhaBolinhaClick");
  timerBolinha_->setSingleShot(true);
  timerBolinha_->setInterval(1000);
  connect(timerBolinha_, &QTimer::timeout, this, &EscolhaLocal::DesenhaBolinha);
  connect(pbMapa_, &QuadroMapa::Pressionado, this, &EscolhaLocal::PressaoPais);
  connect(pbMapa_, &QuadroMapa::Arrastado, this, [this](PontoMapa ponto) {
    if (!EstadoAberto()) EscolheGrade(SelecionaMapas(matrizes_, pbMapa_->vista(), ponto.x, ponto.y));
  });
  connect(pbMapa_, &QuadroMapa::Solto, this, [this] { SoltouMapa(false); });
  connect(mapa_, &QuadroMapa::Pressionado, this, [this](PontoMapa ponto, Qt::MouseButton botao) {
    if (botao == Qt::LeftButton) SelecionaEstado(ponto);
  });
  connect(mapa_, &QuadroMapa::Arrastado, this, &EscolhaLocal::SelecionaEstado);
  connect(mapa_, &QuadroMapa::Solto, this, [this] { SoltouMapa(true); });
  AjustaTamanho();
}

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

Status EscolhaLocal::CarregaDados() {
  matrizes_.CarregaMatrizes(estado_.pasta.Caminho(kArquivoMatrizes));
  Status st = ContaEstacoes(estado_);
  estados_.EstadoAtual = 0;
  pbMapa_->DefineVista(VistaPais());
  estacaoDoLocal_ = 0;
  return st;
}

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

void EscolhaLocal::PressaoPais(PontoMapa ponto, Qt::MouseButton botao) {
  if (EstadoAberto()) return;
  emit MapaPressionado();
  if (botao == Qt::LeftButton) EscolheGrade(SelecionaMapas(matrizes_, pbMapa_->vista(), ponto.x, ponto.y));
  if (int k = EstadoSobPonto(estados_, ponto.x, ponto.y)) AbreEstado(k);
}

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
    CursorOcupado ocupado;
    if (auto st = CarregaEstacoes(estado_, matrizes_, &estados_(k)); !st) emit Erro(QString::fromStdString(st.erro()));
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
  LimpaEstadoVetorial();
  const Posicao pos = PosicaoDoPonto(mapa_->vista(), ponto.x, ponto.y);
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
  if (fonte_ == FonteSelecao::Mapas && s.estacao == 0) {
    EscolheGrade(s.registro);
    return;
  }
  estado_.LocalidadeAtual = s.registro;
  estacaoDoLocal_ = s.estacao;
  emit LocalEscolhido();
}

void EscolhaLocal::EscolheGrade(const tRad& registro) {
  LimpaEstadoVetorial();
  estado_.LocalidadeAtual = registro;
  estacaoDoLocal_ = 0;
  pbMapa_->setToolTip(QString::fromStdString(TextoDicaPonto(registro.latitude / 100.0, registro.longitude / 100.0)));
  emit GradeEscolhida();
}

void EscolhaLocal::SoltouMapa(bool mapaEstado) {
  CursorOcupado ocupado;
  if (mapaEstado && timerBolinha_->isActive()) DesenhaBolinha();
  emit Solto();
}

void EscolhaLocal::DesenhaBolinha() {
  timerBolinha_->stop();
  mapa_->MostraCruz({XClique_, YClique_});
}

void EscolhaLocal::DefineFonte(FonteSelecao fonte) {
  fonte_ = fonte;
  if (!mapa_->isVisible()) return;
  mapa_->update();
  if (XClique_ != 0 && YClique_ != 0) mapa_->MostraCruz({XClique_, YClique_});
}

void EscolhaLocal::Retorna() {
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
  const bool existente = EhEstacaoExistente(estado_.NumEstacoes, registro.nome, estado_.LocalidadeAtual.nome);
  estado_.LocalidadeAtual = registro;
  const auto banco = CaminhoBancoEstacoes(estado_.pasta);
  Status st = existente ? SubstituiEstacao(banco, registro) : GravaEstacao(banco, registro);
  if (st && existente && estacaoDoLocal_ > 0 && static_cast<std::size_t>(estacaoDoLocal_) <= estado_.Estacoes.size()) {
    // The site picked on the map is that station of the list: the list follows it.
    estado_.Estacoes[static_cast<std::size_t>(estacaoDoLocal_ - 1)] = registro;
  }
  if (st && !existente) {
    st = CarregaEstacoes(estado_, matrizes_, estados_.Aberto());
    estacaoDoLocal_ = 0;
  }
  mapa_->update();
  return st;
}

Status EscolhaLocal::ApagaEstacao(const std::string& nome) {
  Status st = ApagaEstacaoBanco(CaminhoBancoEstacoes(estado_.pasta), nome);
  if (st) st = CarregaEstacoes(estado_, matrizes_, estados_.Aberto());
  estacaoDoLocal_ = 0;
  mapa_->update();
  return st;
}

}  // namespace quorvant::ui
