// The results window's data and chart: loading, plotting, series boxes, value reading.
#include <QAction>
#include <cmath>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>

#include "charts/cgraph.h"
#include "charts/clincurve.h"
#include "formatos/abre_ano.h"
#include "generation/leitor_ano_climatico.h"
#include "generation/parametros_geracao.h"
#include "results/grafico_resultados.h"
#include "results/leitura_valor.h"
#include "ui/comum/figura_svg.h"
#include "ui/resultados/aguaquente.h"
#include "ui/resultados/series_resultados.h"

namespace quorvant::ui {

Resultado<AnoAberto> Aguaquente::AbreAno(const std::filesystem::path& arquivo) const {
  // Any climate file, recognised by content, into a new data set: a measured year gets
  // the surface columns of the current surface.
  OpcoesAbertura opcoes;
  opcoes.superficie = {estado_.InclinacaoSuperficie, estado_.AzimuteSuperficie, estado_.AlbedoSolo};
  return AbreAnoClimatico(arquivo, opcoes);
}

void Aguaquente::CarregaAno(const std::filesystem::path& arquivo) {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  estado_.ArquivoClima = arquivo.string();
  deu_erro_ = true;
  if (std::filesystem::path(estado_.ArquivoClima) == estado_.ArquivoClimaPadrao() &&
      !std::filesystem::exists(estado_.ArquivoClimaPadrao())) {
    MostraSemAno();
    return;
  }
  auto aberto = AbreAno(std::filesystem::path(estado_.ArquivoClima));
  if (!aberto) {
    // The data set stays as it was; nothing of it is shown.
    fusoArquivo_.reset();
    paisArquivo_.clear();
    setWindowTitle("Quorvant 2");
    MostraRotulos(RotulosAno{kRotuloErroDados, "", "", "", ""});
    for (const auto& serie : kSeriesResultados) graficogeral_->RemoveGraphData(QString::fromLatin1(serie.nome));
    for (auto* c : tipografico_) c->setChecked(false);
    servicos_->Mensagem(this, ServicosDialogo::Icone::Informacao, QString::fromUtf8(kTituloErroLeitura),
                        QString::fromStdString(aberto.erro()));
    return;
  }
  MostraAno(std::move(*aberto));
  // The year is shown with the series the user had chosen.
  PlotaGrafico();
}

void Aguaquente::MostraSemAno() {
  // No year was generated yet (the main window was cancelled on the first run): said
  // once, and the window shows nothing it does not have.
  const bool jaDito = semAno_;
  semAno_ = true;
  fusoArquivo_.reset();
  setWindowTitle("Quorvant 2");
  MostraRotulos(RotulosAno{kRotuloSemAno, "", "", "", ""});
  for (const auto& serie : kSeriesResultados) graficogeral_->RemoveGraphData(QString::fromLatin1(serie.nome));
  graficogeral_->SetScaleBottom(0.0);
  graficogeral_->SetScaleTop(1000.0);
  graficogeral_->SetScaleLeft(0.0);
  graficogeral_->SetScaleRight(720.0);
  graficogeral_->Refresh();
  HabilitaComandosDoAno();
  if (!jaDito)
    servicos_->Mensagem(this, ServicosDialogo::Icone::Informacao, "Quorvant 2",
                        "Ainda não há um ano climático gerado. Use Cidade para escolher um local e confirmar a "
                        "geração, ou Abrir para abrir um ano salvo ou medido.");
}

void Aguaquente::HabilitaComandosDoAno() {
  for (const char* nome : {"cmd_alterar_parametros", "cmd_salvar", "cmd_graficobarras", "cmd_qualidade"})
    if (auto* b = findChild<QWidget*>(nome)) {
      b->setEnabled(!semAno_);
      b->setToolTip(semAno_ ? QString("Ainda não há um ano climático: use Cidade ou Abrir")
                            : b->property("dica").toString());
    }
}

void Aguaquente::MostraAno(AnoAberto&& aberto) {
  deu_erro_ = true;
  if (semAno_) {
    semAno_ = false;
    HabilitaComandosDoAno();
  }
  RotulosAno rotulos = RotulosDoCabecalho(aberto.dados.cabecalho);
  rotulos.localidade = RotuloLocalidade(aberto);
  fusoArquivo_ = aberto.dados.cabecalho.fusoHoras;
  *dados_ = std::move(aberto.dados);
  paisArquivo_ = aberto.pais;
  // A measured year shows its file and "medido" in the title and the header; a saved
  // year of the program's own, its file.
  QString titulo = QString::fromStdString(TituloJanelaResultados(aberto));
  if (!aberto.Medido() && !aberto.arquivo.empty() &&
      std::filesystem::path(estado_.ArquivoClima) != estado_.ArquivoClimaPadrao())
    titulo += " - " + QString::fromStdString(aberto.arquivo);
  setWindowTitle(titulo);
  MostraRotulos(rotulos);
  // The user's series stay checked (Global when none is); the boxes change while
  // deu_erro is still set, so their handler does not plot.
  bool algumaMarcada = false;
  for (auto* c : tipografico_) algumaMarcada = algumaMarcada || c->isChecked();
  if (!algumaMarcada) tipografico_[0]->setChecked(true);
  deu_erro_ = false;
}

void Aguaquente::MostraRotulos(const RotulosAno& rotulos) {
  lbl_localidade_->setText(QString::fromStdString(rotulos.localidade));
  lbl_azimute_->setText(QString::fromUtf8(rotulos.azimute));
  lbl_inclinacao_->setText(QString::fromUtf8(rotulos.inclinacao));
  lbl_latitude_->setText(QString::fromUtf8(rotulos.latitude));
  lbl_longitude_->setText(QString::fromUtf8(rotulos.longitude));
}

void Aguaquente::PreencheCurva(CLinCurve& curva, int serie) {
  curva.Color = CorSerie(serie);
  curva.AllocateSizeToPoints(kHorasPorAno);
  const DadosAnoClimatico& d = *dados_;
  for (int i = 0; i < kHorasPorAno; ++i)
    curva.SetPoint(i, d.serie_hora[i], ValorSerieGrafico(d, static_cast<SerieGrafico>(serie), i));
}

void Aguaquente::PlotaGrafico() {
  std::shared_ptr<CLinCurve>* curvas[5] = {&curva_glo, &curva_dir, &curva_dif, &curva_tilt, &curva_TempAmb};
  const QString temperatura = QString::fromLatin1(kSeriesResultados[kSerieTemperatura].nome);
  for (int i = 0; i < kSerieTemperatura; ++i) {
    const QString nome = QString::fromLatin1(kSeriesResultados[i].nome);
    if (tipografico_[i]->isChecked()) {
      if (!*curvas[i]) *curvas[i] = std::make_shared<CLinCurve>();
      PreencheCurva(**curvas[i], i);
      graficogeral_->AddGraphData(*curvas[i], nome);
      graficogeral_->RemoveGraphData(temperatura);
    } else {
      graficogeral_->RemoveGraphData(nome);
    }
  }
  const bool comTemperatura = tipografico_[kSerieTemperatura]->isChecked();
  if (comTemperatura) {
    if (!curva_TempAmb) curva_TempAmb = std::make_shared<CLinCurve>();
    PreencheCurva(*curva_TempAmb, kSerieTemperatura);
    graficogeral_->AddGraphData(curva_TempAmb, temperatura);
    for (int i = 0; i < kSerieTemperatura; ++i)
      graficogeral_->RemoveGraphData(QString::fromLatin1(kSeriesResultados[i].nome));
    eixo_temperatura_->show();
    eixo_radiacao_->hide();
  } else {
    graficogeral_->RemoveGraphData(temperatura);
    eixo_temperatura_->hide();
    eixo_radiacao_->show();
  }
  // The vertical range holds every hour of the series shown. The setters act only on a
  // change, so replotting the same ranges keeps a zoom.
  std::array<bool, kSeriesGrafico> marcadas{};
  for (int i = 0; i < kSeriesGrafico; ++i) marcadas[i] = tipografico_[i]->isChecked();
  const FaixaVertical faixa = FaixaVerticalGrafico(*dados_, marcadas);
  graficogeral_->SetScaleBottom(faixa.base);
  graficogeral_->SetScaleTop(faixa.topo);
  graficogeral_->SetScaleLeft(0.0);
  graficogeral_->SetScaleRight(720.0);
  graficogeral_->Refresh();
}

void Aguaquente::MudouSerie() {
  painel1_->clear();
  painel2_->clear();
  int marcadas = 0;
  for (auto* c : tipografico_) marcadas += c->isChecked() ? 1 : 0;
  QAction* leitura = BotaoToolbar("eScanPoints");
  leitura->setEnabled(marcadas <= 1);
  const bool temperatura = tipografico_[kSerieTemperatura]->isChecked();
  if (temperatura) leitura->setEnabled(true);
  // Temperature is shown alone: the irradiation boxes keep their marks but wait.
  for (int i = 0; i < kSerieTemperatura; ++i) tipografico_[i]->setEnabled(!temperatura);
  tipografico_[kSerieTemperatura]->setEnabled(true);
  // Every change of series ends the current mouse mode: value reading follows when it
  // reports the one curve shown, no mode otherwise.
  graficogeral_->SetMouseState(leitura->isEnabled() ? CGraph::kLeituraValor : CGraph::kNenhum);
  if (!deu_erro_) PlotaGrafico();
}

void Aguaquente::LeituraValor(int, double X, double) {
  // The record of the hour nearest the mouse: its value, its day and hour.
  const int hora = HoraDoRegistro(X);
  const int16_t n = graficogeral_->TrackedCurve();
  double v = 0;
  if (auto curva = graficogeral_->GetGraphData(n)) {
    graficogeral_->TrackPointD(n, hora);
    curva->GetY(hora, v);
  }
  painel1_->setText(QString::fromUtf8(TextoValorLido(v, tipografico_[kSerieTemperatura]->isChecked())));
  painel2_->setText(QString::fromUtf8(TextoDiaHora(hora)));
}

void Aguaquente::MostraModoMouse(int modo) {
  // A dragging mode shows as its ready mode.
  if (modo == 2 || modo == 4 || modo == 6 || modo == 8) --modo;
  for (const auto& [chave, m] : {std::pair{"ePan", CGraph::kArrastar}, {"eMouseNone", CGraph::kZoomCaixa},
                                 {"eZoomBox", CGraph::kZoomFaixa}, {"eScanPoints", CGraph::kLeituraValor},
                                 {"Curpoint2", CGraph::kNenhum}})
    BotaoToolbar(chave)->setChecked(m == modo);
}

void Aguaquente::AcaoToolbar(const QString& chave) {
  CGraph& g = *graficogeral_;
  if (chave == "ePan") g.SetMouseState(CGraph::kArrastar);
  else if (chave == "eMouseNone") g.SetMouseState(CGraph::kZoomCaixa);
  else if (chave == "eZoomBox") g.SetMouseState(CGraph::kZoomFaixa);
  else if (chave == "eScanPoints") g.SetMouseState(CGraph::kLeituraValor);
  else if (chave == "Curpoint2") g.SetMouseState(CGraph::kNenhum);
  else if (chave == "zoom-") g.Zoom(0.5);
  else if (chave == "zoom+") g.Zoom(2);
  else if (chave == "scaladireita") g.MoveScale(2, 0);
  else if (chave == "scalaesquerda") g.MoveScale(-2, 0);
  else if (chave == "baixo") g.ZoomScale(0.5, 0);
  else if (chave == "alto") g.ZoomScale(2, 0);
}

}  // namespace quorvant::ui
