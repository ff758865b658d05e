// What the main window shows of a site picked on the maps (ui/mapa/escolha_local.h) or
// found by the search: its name and position, its charts, why Confirm is off, the
// warnings of the status line, and the return to the country map.
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QToolButton>
#include <cmath>

#include "sites/avisos_local.h"
#include "sites/entrada_manual.h"
#include "solar/inclinada_mensal.h"
#include "ui/mapa/escolha_local.h"
#include "ui/principal.h"
#include "ui/superficie/controle_superficie.h"

namespace quorvant::ui {

namespace {

// Suggestions shown under the search box.
constexpr int kMaxSugestoes = 30;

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

// A temperature chart: 0 to 40 °C, moved down when a month is below zero.
constexpr float kMaximoTemperaturas = 40.0f;
void PoeTemperaturas(GrafAno* g, const std::array<float, 12>& valores) {
  PoeValores(g, valores);
  const FaixaGrafAno f = FaixaComNegativos(valores, kMaximoTemperaturas);
  g->Minimo = f.minimo;
  g->Maximo = f.maximo;
}

}  // namespace

void Principal::EscreveNome(const std::string& nome) {
  const QString texto = QString::fromStdString(nome);
  if (cNome_->text() == texto) return;  // the same text is no change
  cNome_->setText(texto);
  DefineConfirma(NomeHabilitaConfirma(nome), MotivoNomeSemConfirma(nome));
  MostraPosicao();
}

void Principal::DefineConfirma(bool habilita, const std::optional<std::string>& motivo) {
  bConfirma_->setEnabled(habilita);
  bConfirma_->setToolTip(habilita ? QString("Gera o ano climático do local e mostra os resultados")
                                  : QString::fromStdString(motivo.value_or("Confirmar: o local ainda não está completo.")));
  AtualizaAviso();
}

void Principal::Avisa(const QString& aviso) {
  avisoLocal_ = aviso;
  AtualizaAviso();
}

void Principal::AtualizaAviso() {
  const QString texto =
      !avisoLocal_.isEmpty() ? avisoLocal_ : (bConfirma_->isEnabled() ? QString() : bConfirma_->toolTip());
  cAviso_->setText(texto);
  cAviso_->setToolTip(texto);  // the whole text when the line is too short for it
}

void Principal::MostraPosicao() {
  const tRad& l = estado_.LocalidadeAtual;
  if (l.nome.empty()) {
    cPosicao_->setText(escolha_->EstadoAberto() ? "Clique numa estação ou num ponto do mapa do estado."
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
  PoeTemperaturas(bTMax(), v.tmax);
  PoeTemperaturas(bTMed(), v.tmed);
  PoeTemperaturas(bTMin(), v.tmin);
  DefineConfirma(l.Completo(), MotivoLocalIncompleto(l));
  for (GrafAno* g : {bRad(), bUrel(), bTMax(), bTMed(), bTMin()}) g->Redesenha();
  // The tilted chart follows the site's radiation whatever changed it (a pick, a stored
  // station, the return to the country map).
  CalculaRadIncl(LatitudeDoLocal(), estado_.LongitudePonto);
  EscreveNome(l.nome);
  MostraPosicao();
}

void Principal::MostraLocalEscolhido() {
  avisoLocal_.clear();
  HabilitaManual(true);
  EscreveNome(estado_.LocalidadeAtual.nome);
  RedesenhaGraficosBasicos();
}

void Principal::AbriuEstado() {
  avisoLocal_.clear();
  EscreveNome("");
  retorna_->show();
  retorna_->setEnabled(true);
  optInterpolacao_->setEnabled(true);
  MostraPosicao();
  AtualizaAviso();
}

void Principal::MostraRegistroMapas() {
  avisoLocal_.clear();
  const tRad& l = estado_.LocalidadeAtual;
  const SeriesMensais v(l);
  PoeValores(bUrel(), v.urel);
  PoeValores(bRad(), v.rad);
  PoeTemperaturas(bTMin(), v.tmin);
  PoeTemperaturas(bTMed(), v.tmed);
  PoeTemperaturas(bTMax(), v.tmax);
  const Superficie s = SuperficieDasCaixas();
  contexto_.ValoresRadIncl =
      CalculaValoresRadIncl(v.rad, s.inclinacaoGraus, s.azimuteGraus, estado_.AlbedoSolo, LatitudeDoLocal());
  superficie_->Picture2()->DefineLatitude(LatitudeDoLocal());  // azimuth 0 faces the equator
  PoeValores(bIncl(), contexto_.ValoresRadIncl);
  for (GrafAno* g : {bUrel(), bRad(), bIncl(), bTMin(), bTMed(), bTMax()}) g->Redesenha();
  MostraTotais();
  EscreveNome(l.nome);
  MostraPosicao();
  HabilitaManual(true);
  AtualizaAviso();
}

void Principal::Retorna() {
  avisoLocal_.clear();
  botaoSugereInclinacao_->setEnabled(false);
  retorna_->setEnabled(false);
  escolha_->Retorna();
  RedesenhaGraficosBasicos();
  optInterpolacao_->setEnabled(false);
  HabilitaManual(true);
  optMapas_->setChecked(true);
  MostraPosicao();
}

void Principal::SugereEstacoes(const QString& texto) {
  QStringList nomes;
  achadas_.clear();
  if (texto.trimmed().size() >= 2) {
    achadas_ = escolha_->Busca(texto.toStdString());
    for (int i : achadas_) {
      if (nomes.size() == kMaxSugestoes) break;
      nomes << QString::fromStdString(estado_.Estacoes[static_cast<std::size_t>(i - 1)].nome);
    }
  }
  sugestoes_->setStringList(nomes);
}

void Principal::BuscaEstacao() {
  const QString texto = cBusca_->text();
  if (texto.trimmed().isEmpty()) return;
  achadas_ = escolha_->Busca(texto.toStdString());
  if (achadas_.empty()) {
    Avisa("Nenhuma estação tem no nome \"" + texto.trimmed() + "\" (a busca ignora acentos e maiúsculas).");
    return;
  }
  escolha_->VaiParaEstacao(achadas_.front());
}

void Principal::VaiParaEstacao(const QString& nome) {
  for (int i : achadas_)
    if (QString::fromStdString(estado_.Estacoes[static_cast<std::size_t>(i - 1)].nome) == nome) {
      escolha_->VaiParaEstacao(i);
      return;
    }
}

}  // namespace quorvant::ui
