/*
 * Draws one state's map on top of QuadroMapa. The picture loaded by Abre fills the widget; then,
 * in map units, each loaded station gets a filled circle and the last pick gets a cross. Abre
 * keeps only a pointer to the region. Every paint and every tooltip reads the station list from
 * EstadoPrograma again.
 */
#include "ui/mapa/mapa_estado.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

#include "sites/estimativa.h"
#include "sites/selecao_mapa.h"

namespace quorvant::ui {

MapaEstado::MapaEstado(const EstadoPrograma& estado, QWidget* parent) : QuadroMapa(parent), estado_(estado) {
  setObjectName("mapa");
}

bool MapaEstado::Abre(const InfEstados* estado, const std::filesystem::path& figura) {
  QImage imagem(QString::fromStdString(figura.string()));
  // The image is read before anything changes, so an unreadable file keeps the previous state
  // shown. A new state drops the old cross.
  if (imagem.isNull()) return false;
  aberto_ = estado;
  figura_ = std::move(imagem);
  cruz_.reset();
  DefineVista(VistaEstado(*estado));
  return true;
}

void MapaEstado::MostraCruz(PontoMapa ponto) {
  cruz_ = ponto;
  update();
}

void MapaEstado::ApagaCruz() {
  cruz_.reset();
  update();
}

bool MapaEstado::event(QEvent* e) {
  // Over a station marker the tooltip names the station; elsewhere it is the box's own
  // text (the position of the last pick).
  if (e->type() == QEvent::ToolTip && aberto_ && aberto_->Cidades > 0) {
    auto* ajuda = static_cast<QHelpEvent*>(e);
    const PontoMapa p = PontoDoPixel(ajuda->pos());
    const Posicao pos = PosicaoDoPonto(vista(), p.x, p.y);
    const auto estacoes = EstacoesCarregadas(estado_);
    const EstacaoProxima prox = EstacaoMaisProxima(estacoes, pos.latitude, pos.longitude);
    // A positive posicao is required before indexing. A station counts as under the pointer within
    // one map unit beyond the marker radius.
    if (prox.posicao > 0 && prox.distancia <= RaioMarcadorEstacao(*aberto_) + 1) {
      QToolTip::showText(ajuda->globalPos(), QString::fromStdString(estacoes[prox.posicao - 1].nome), this);
      return true;
    }
  }
  return QuadroMapa::event(e);
}

void MapaEstado::DesenhaFundo(QPainter& p) {
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (!figura_.isNull()) p.drawImage(QRectF(rect()), figura_);
}

void MapaEstado::DesenhaMarcadores(QPainter& p) {
  if (aberto_ && aberto_->Cidades > 0) {
    const double raio = RaioMarcadorEstacao(*aberto_);
    QPen contorno(Qt::black);
    contorno.setCosmetic(true);
    p.setPen(contorno);
    for (const tRad& est : EstacoesCarregadas(estado_)) {
      const PontoMapa c = PontoDaPosicao(vista(), est.latitude, est.longitude);
      p.setBrush(est.Completo() ? QColor(255, 255, 0) : QColor(255, 0, 0));
      p.drawEllipse(QPointF(c.x, c.y), raio, raio);
    }
  }
  if (cruz_) {
    QPen caneta(QColor(0, 255, 255), 2);
    caneta.setCosmetic(true);
    p.setPen(caneta);
    // Two lines through the point, 12 by 8 map units, drawn under the painter's scaling. The
    // cosmetic pen keeps them 2 pixels wide.
    const double x = cruz_->x, y = cruz_->y;
    p.drawLine(QPointF(x - 6, y - 4), QPointF(x + 6, y + 4));
    p.drawLine(QPointF(x + 6, y - 4), QPointF(x - 6, y + 4));
  }
}

}  // namespace quorvant::ui
