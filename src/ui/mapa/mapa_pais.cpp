/*
 * Draws the country map with its state markers, and turns state names into two-letter
 * abbreviations. The background is the folder's picture when DefineFigura could read it, else the
 * bundled SVG. Markers are drawn in map units under QuadroMapa's scaling. Their labels are placed
 * in pixels with the transform reset, in the first spot beside the marker that overlaps nothing.
 */
#include "ui/mapa/mapa_pais.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <optional>
#include <vector>

#include "sites/selecao_mapa.h"

namespace quorvant::ui {

namespace {

// Decomposes to form D and drops the non-spacing marks, so "São Paulo" becomes "sao paulo" after
// lowering; simplified also trims the text and collapses runs of spaces.
QString SemAcentos(QString t) {
  t = t.normalized(QString::NormalizationForm_D);
  QString r;
  for (QChar c : t)
    if (c.category() != QChar::Mark_NonSpacing) r += c;
  return r.toLower().simplified();
}

}  // namespace

QString SiglaEstado(const QString& nome) {
  static const struct {
    const char* nome;
    const char* sigla;
  } kEstados[] = {{"acre", "AC"},           {"alagoas", "AL"},          {"amapa", "AP"},
                  {"amazonas", "AM"},       {"bahia", "BA"},            {"ceara", "CE"},
                  {"espirito santo", "ES"}, {"goias", "GO"},            {"maranhao", "MA"},
                  {"mato grosso", "MT"},    {"mato grosso do sul", "MS"}, {"minas gerais", "MG"},
                  {"para", "PA"},           {"paraiba", "PB"},          {"parana", "PR"},
                  {"pernambuco", "PE"},     {"piaui", "PI"},            {"rio de janeiro", "RJ"},
                  {"rio grande do norte", "RN"}, {"rio grande do sul", "RS"}, {"rondonia", "RO"},
                  {"roraima", "RR"},        {"santa catarina", "SC"},   {"sao paulo", "SP"},
                  {"sergipe", "SE"},        {"tocantins", "TO"},        {"distrito federal", "DF"}};
  const QString chave = SemAcentos(nome);
  for (const auto& e : kEstados)
    if (chave == QLatin1String(e.nome) || chave == QString(QLatin1String(e.sigla)).toLower()) return e.sigla;
  return {};
}

MapaPais::MapaPais(QWidget* parent) : QuadroMapa(parent), fundo_(QStringLiteral(":/ui/mapa_brasil.svg")) {
  setObjectName("pbMapa");
  setMouseTracking(false);
}

void MapaPais::DefineEstados(const Estados* estados) {
  estados_ = estados;
  update();
}

bool MapaPais::event(QEvent* e) {
  // Over a marker the tooltip names the state; elsewhere it is the box's own text
  // (the position of the last pick).
  if (e->type() == QEvent::ToolTip && estados_) {
    auto* ajuda = static_cast<QHelpEvent*>(e);
    const PontoMapa p = PontoDoPixel(ajuda->pos());
    if (int k = EstadoSobPonto(*estados_, p.x, p.y)) {
      QToolTip::showText(ajuda->globalPos(), QString::fromStdString((*estados_)(k).nome), this);
      return true;
    }
  }
  return QuadroMapa::event(e);
}

void MapaPais::DefineFigura(const std::filesystem::path& figura) {
  figura_ = QImage(QString::fromStdString(figura.string()));
  update();
}

void MapaPais::DesenhaFundo(QPainter& p) {
  if (figura_.isNull()) {
    fundo_.render(&p, QRectF(rect()));
    return;
  }
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(rect()), figura_);
}

void MapaPais::DesenhaMarcadores(QPainter& p) {
  if (!estados_) return;
  QPen contorno(QColor(90, 0, 0));
  contorno.setCosmetic(true);
  contorno.setWidthF(1.2);
  QFont fonte = font();
  fonte.setPointSizeF(fonte.pointSizeF() * 0.75);
  fonte.setBold(true);
  // The painter is already scaled from map units to pixels. These factors convert marker centres
  // to pixels for placing the labels.
  const double escalaX = static_cast<double>(width()) / vista().LarguraVista;
  const double escalaY = static_cast<double>(height()) / vista().AlturaVista;
  const QFontMetricsF metricas(fonte);
  // Every marker's box in pixels: a label never covers one.
  std::vector<QRectF> ocupados;
  // Every marker's box is collected before any label is placed, so a label never covers a marker
  // that is drawn later in the loop. Each box is the radius in pixels plus one.
  for (int k = 1; k <= Estados::kNumEstados; ++k) {
    const PontoMapa c = CentroMarcadorEstado((*estados_)(k));
    const double rx = kRaioMarcadorEstado * escalaX + 1, ry = kRaioMarcadorEstado * escalaY + 1;
    ocupados.emplace_back(c.x * escalaX - rx, c.y * escalaY - ry, 2 * rx, 2 * ry);
  }
  for (int k = 1; k <= Estados::kNumEstados; ++k) {
    const InfEstados& e = (*estados_)(k);
    const PontoMapa c = CentroMarcadorEstado(e);
    p.setPen(contorno);
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QPointF(c.x, c.y), kRaioMarcadorEstado, kRaioMarcadorEstado);
    // The abbreviation beside the marker, drawn in pixels so it keeps its size.
    const QString sigla = SiglaEstado(QString::fromStdString(e.nome));
    if (sigla.isEmpty()) continue;
    // Right of the marker, else left, above or below it: the first place inside the map
    // that covers no other label and no marker. Where there is none the label is left
    // out (the small states of the northeast: their tooltips name them).
    const QSizeF tamanho = metricas.boundingRect(sigla).size();
    const double px = c.x * escalaX, py = c.y * escalaY;
    const double rx = kRaioMarcadorEstado * escalaX + 2, ry = kRaioMarcadorEstado * escalaY + 1;
    const QPointF cantos[] = {{px + rx, py - tamanho.height() / 2}, {px - rx - tamanho.width(), py - tamanho.height() / 2},
                              {px - tamanho.width() / 2, py - ry - tamanho.height()}, {px - tamanho.width() / 2, py + ry}};
    std::optional<QRectF> escolhida;
    for (const QPointF& canto : cantos) {
      const QRectF caixa(canto, tamanho);
      if (!QRectF(rect()).contains(caixa)) continue;
      bool cobre = false;
      for (const QRectF& r : ocupados) cobre = cobre || r.intersects(caixa);
      if (!cobre) {
        escolhida = caixa;
        break;
      }
    }
    if (!escolhida) continue;
    const QRectF caixa = *escolhida;
    // Each placed label joins the occupied boxes, so later labels avoid it.
    ocupados.push_back(caixa);
    p.save();
    // resetTransform drops the map scaling, so the text lands on the pixel box found above;
    // restore brings the scaling back for the next marker.
    p.resetTransform();
    p.setFont(fonte);
    p.setPen(QColor(60, 40, 20));
    p.drawText(caixa, Qt::AlignLeft | Qt::AlignVCenter, sigla);
    p.restore();
  }
}

}  // namespace quorvant::ui
