// The main window's map: the country map with the state markers, the state maps with
// their stations, the picks, the two options and the site name.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "sites/banco_estacoes.h"
#include "sites/entrada_manual.h"
#include "sites/estimativa.h"
#include "sites/selecao_mapa.h"
#include "solar/inclinada_mensal.h"
#include "ui/mapa/mapa_estado.h"
#include "ui/mapa/mapa_pais.h"
#include "ui/cursor_ocupado.h"
#include "ui/estado_vetorial.h"
#include "ui/principal.h"
#include "ui/superficie/controle_superficie.h"

namespace quorvant::ui {

namespace {

// The five monthly series of a site record, month m at index m - 1.
struct SeriesMensais {
  std::array<float, 12> rad{}, urel{}, tmax{}, tmed{}, tmin{};
  explicit SeriesMensais(const tRad& l) {
    for (int m = 1; m <= 12; ++m) {
      const auto i = static_cast<std::size_t>(m - 1);
      rad[i] = l.Rad(m);
      urel[i] = l.URel(m);
      tmax[i] = l.TMax(m);
      tmed[i] = l.TMed(m);
      tmin[i] = l.TMin(m);
    }
  }
};

void PoeValores(GrafAno* g, const std::array<float, 12>& valores) {
  for (int m = 1; m <= 12; ++m) {
    g->Indice(static_cast<int16_t>(m - 1));
    g->Valor(valores[static_cast<std::size_t>(m - 1)]);
  }
}

}  // namespace

void Principal::EscreveNome(const std::string& nome) {
  const QString texto = QString::fromStdString(nome);
  if (cNome_->text() == texto) return;  // the same text is no change
  cNome_->setText(texto);
  bConfirma_->setEnabled(NomeHabilitaConfirma(nome));
  MostraPosicao();
}

void Principal::MostraPosicao() {
  const tRad& l = estado_.LocalidadeAtual;
  if (l.nome.empty()) {
    cPosicao_->setText(estados_.EstadoAtual ? "Clique numa estação ou num ponto do mapa do estado."
                                            : "Escolha um estado ou um ponto no mapa.");
    return;
  }
  const QLocale local = QLocale::system();
  const auto graus = [&](int centesimos) { return local.toString(std::abs(centesimos) / 100.0, 'f', 2) + "°"; };
  cPosicao_->setText(QString("Latitude %1 %2   Longitude %3 %4")
                         .arg(graus(l.latitude), l.latitude < 0 ? "S" : "N", graus(l.longitude),
                              l.longitude >= 0 ? "O" : "L"));
}

void Principal::RedesenhaGraficosBasicos() {
  const tRad& l = estado_.LocalidadeAtual;
  const SeriesMensais v(l);
  PoeValores(bRad(), v.rad);
  PoeValores(bUrel(), v.urel);
  PoeValores(bTMax(), v.tmax);
  PoeValores(bTMed(), v.tmed);
  PoeValores(bTMin(), v.tmin);
  bConfirma_->setEnabled(l.Completo());
  for (GrafAno* g : {bRad(), bUrel(), bTMax(), bTMed(), bTMin()}) g->Redesenha();
  EscreveNome(l.nome);
  MostraPosicao();
}

void Principal::PressaoPais(PontoMapa ponto, Qt::MouseButton botao) {
  if (estados_.EstadoAtual != 0) return;
  bIncl()->Descoisa();
  if (botao == Qt::LeftButton) SelecionaMapas(pbMapa_->vista(), ponto);
  if (int k = EstadoSobPonto(estados_, ponto.x, ponto.y)) AbreEstado(k);
}

void Principal::ArrastoPais(PontoMapa ponto) {
  if (estados_.EstadoAtual == 0) SelecionaMapas(pbMapa_->vista(), ponto);
}

void Principal::AbreEstado(int k) {
  const InfEstados& e = estados_(k);
  const auto figura = estado_.pasta.Caminho("Figuras/" + e.filename);
  if (!mapa_->Abre(&e, figura)) {
    // The state stays closed; the country map and the current site are kept.
    InformaFalha("Não foi possível abrir a figura do estado " + e.nome + " (" + figura.string() + ").");
    return;
  }
  estados_.EstadoAtual = static_cast<int16_t>(k);
  {
    CursorOcupado ocupado;
    if (auto st = CarregaEstacoes(estado_, matrizes_, &estados_(k)); !st) InformaFalha(st.erro());
  }
  estacaoDoLocal_ = 0;  // the list's records are new; the current site keeps its own values
  pbMapa_->hide();
  EscreveNome("");
  tituloMapa_->setText(QString::fromStdString(e.nome));
  tituloMapa_->adjustSize();
  mapa_->show();
  mapa_->update();
  retorna_->show();
  retorna_->setEnabled(true);
  optInterpolacao_->setEnabled(true);
  MostraPosicao();
}

void Principal::PressaoEstado(PontoMapa ponto, Qt::MouseButton botao) {
  if (botao == Qt::LeftButton) SelecionaEstado(ponto);
}

void Principal::SelecionaEstado(PontoMapa ponto) {
  if (estados_.EstadoAtual == 0) return;
  LimpaEstadoVetorial();
  const Posicao pos = PosicaoDoPonto(mapa_->vista(), ponto.x, ponto.y);
  estado_.LatitudePonto = static_cast<float>(pos.latitude / 100.0);
  estado_.LongitudePonto = static_cast<float>(pos.longitude / 100.0);
  mapa_->setToolTip(QString::fromStdString(TextoDicaPonto(pos.latitude / 100.0, pos.longitude / 100.0)));
  XClique_ = static_cast<float>(ponto.x);
  YClique_ = static_cast<float>(ponto.y);
  timerBolinha_->start(1000);

  sugiereinclinacao_->setEnabled(true);  // a station distance was computed

  // A station near the point under either option; else the grids or the stations' estimate.
  const FonteSelecao fonte = optInterpolacao_->isChecked() ? FonteSelecao::Interpolacao : FonteSelecao::Mapas;
  const Selecao s = SelecionaPonto(EstacoesCarregadas(estado_), matrizes_, fonte, static_cast<int16_t>(pos.latitude),
                                   static_cast<int16_t>(pos.longitude));
  if (fonte == FonteSelecao::Mapas && s.estacao == 0) {
    MostraRegistroMapas(s.registro);
    return;
  }
  estado_.LocalidadeAtual = s.registro;
  estacaoDoLocal_ = s.estacao;
  EscreveNome(estado_.LocalidadeAtual.nome);
  RedesenhaGraficosBasicos();
  CalculaRadIncl(LatitudeDoLocal(), estado_.LongitudePonto);
}

void Principal::SelecionaMapas(const VistaMapa& vista, PontoMapa ponto) {
  MostraRegistroMapas(quorvant::SelecionaMapas(matrizes_, vista, ponto.x, ponto.y));
}

void Principal::MostraRegistroMapas(const tRad& registro) {
  LimpaEstadoVetorial();
  estado_.LocalidadeAtual = registro;
  estacaoDoLocal_ = 0;
  const tRad& l = estado_.LocalidadeAtual;
  const SeriesMensais v(l);
  PoeValores(bUrel(), v.urel);
  PoeValores(bRad(), v.rad);
  PoeValores(bTMin(), v.tmin);
  PoeValores(bTMed(), v.tmed);
  PoeValores(bTMax(), v.tmax);
  contexto_.ValoresRadIncl =
      CalculaValoresRadIncl(v.rad, superficie_->tSlope()->text().toStdString(), superficie_->tAz()->text().toStdString(),
                            estado_.AlbedoSolo, LatitudeDoLocal());
  PoeValores(bIncl(), contexto_.ValoresRadIncl);
  for (GrafAno* g : {bUrel(), bRad(), bIncl(), bTMin(), bTMed(), bTMax()}) g->Redesenha();
  EscreveNome(l.nome);
  MostraPosicao();
  bManual_->setEnabled(true);
  pbMapa_->setToolTip(QString::fromStdString(TextoDicaPonto(l.latitude / 100.0, l.longitude / 100.0)));
}

void Principal::SoltouMapa(bool mapaEstado) {
  CursorOcupado ocupado;
  if (mapaEstado && timerBolinha_->isActive()) DesenhaBolinha();
  AcertaInformacoes();
}

void Principal::DesenhaBolinha() {
  timerBolinha_->stop();
  mapa_->MostraCruz({XClique_, YClique_});
}

void Principal::MudouOpcao() {
  if (!mapa_->isVisible()) return;
  mapa_->update();
  if (XClique_ != 0 && YClique_ != 0) mapa_->MostraCruz({XClique_, YClique_});
}

void Principal::Retorna() {
  sugiereinclinacao_->setEnabled(false);
  timerBolinha_->stop();
  mapa_->hide();
  mapa_->ApagaCruz();
  retorna_->setEnabled(false);
  estados_.EstadoAtual = 0;
  pbMapa_->DefineVista(VistaPais());
  estado_.LocalidadeAtual = tRad();
  estacaoDoLocal_ = 0;
  RedesenhaGraficosBasicos();
  tituloMapa_->setText("Mapa do Brasil: clique num estado");
  tituloMapa_->adjustSize();
  pbMapa_->show();
  optInterpolacao_->setEnabled(false);
  bManual_->setEnabled(true);
  optMapas_->setChecked(true);
  MostraPosicao();
}

}  // namespace quorvant::ui
