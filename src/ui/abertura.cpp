/*
 * Builds the borderless opening window: a picture fills the whole window, two picture buttons with
 * captions sit near its bottom, and clicks on them are passed on as the EscolherCidade and Sair
 * signals. The window has a fixed size and is centred on the primary screen once it is built.
 * Every child widget is given this window as its parent, so Qt deletes them with it.
 */
#include "ui/abertura.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "ui/comum/figura_svg.h"

namespace quorvant::ui {

namespace {
// These two sizes fix the window and the background picture, and the button positions below are
// computed from them.
constexpr int kLarguraPx = Px(7485);  // 7485 × 6000 twips
constexpr int kAlturaPx = Px(6000);

// Makes a square picture button parented to `pai`: a 96 px icon inside a fixed 112 px button
// leaves 8 px on each side. The style sheet gives a translucent face that lightens on hover and
// darkens while pressed, so the button shows on the picture behind it.
QPushButton* BotaoFigura(QWidget* pai, const QString& icone, const QString& dica) {
  auto* b = new QPushButton(pai);
  b->setIcon(QIcon(icone));
  b->setIconSize(QSize(96, 96));
  b->setFixedSize(112, 112);
  b->setToolTip(dica);
  b->setCursor(Qt::PointingHandCursor);
  b->setStyleSheet(
      "QPushButton { background: rgba(255,255,255,0.10); border: 1px solid rgba(255,255,255,0.35); border-radius: 10px; }"
      "QPushButton:hover { background: rgba(255,255,255,0.22); }"
      "QPushButton:pressed { background: rgba(0,0,0,0.15); }");
  return b;
}
}  // namespace

Abertura::Abertura(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool) {
  setObjectName("abertura");
  setWindowTitle("Quorvant 2");
  setFixedSize(kLarguraPx, kAlturaPx);
  // The background picture first, so the buttons and captions stand above it.
  auto* fundo = new FiguraSvg(QStringLiteral(":/ui/abertura_fundo.svg"), this);
  fundo->setGeometry(rect());
  alterarCidade_ = BotaoFigura(this, ":/ui/escolher_cidade.svg", "Escolher a cidade");
  alterarCidade_->setObjectName("cmd_alterarcidade");
  sair_ = BotaoFigura(this, ":/ui/sair.svg", "Sair do programa");
  sair_->setObjectName("cmd_sair");
  // The two 112 px buttons sit 24 px on each side of the centre line, 48 px apart, and their tops
  // are 112 + 52 px above the bottom edge, so their bottoms are 52 px above it.
  alterarCidade_->move(kLarguraPx / 2 - 112 - 24, kAlturaPx - 112 - 52);
  sair_->move(kLarguraPx / 2 + 24, kAlturaPx - 112 - 52);
  // A caption under each picture button says what it does.
  for (auto [botao, texto] : {std::pair{alterarCidade_, "Escolher o local"}, std::pair{sair_, "Sair"}}) {
    auto* legenda = new QLabel(texto, this);
    legenda->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    legenda->setStyleSheet("QLabel { color: white; font-weight: bold; }");
    // Each caption starts 4 px below its button and reaches 20 px past it on each side, so a 112
    // px button gets a 152 px caption. Its height is the label's own size hint.
    legenda->setGeometry(botao->x() - 20, botao->y() + botao->height() + 4, botao->width() + 40,
                         legenda->sizeHint().height());
  }
  connect(alterarCidade_, &QPushButton::clicked, this, &Abertura::EscolherCidade);
  connect(sair_, &QPushButton::clicked, this, &Abertura::Sair);
  // primaryScreen may return null, and then the window stays where Qt puts it. The available
  // geometry leaves out areas such as task bars, so the window is centred on the usable part of
  // the screen.
  if (auto* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
}

}  // namespace quorvant::ui
