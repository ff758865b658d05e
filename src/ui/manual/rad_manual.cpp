/*
 * Builds and drives the modal manual-entry dialog for a station's monthly data. It holds a grid of
 * twelve month rows with five core columns (radiation, relative humidity and three temperatures)
 * plus the other normals, and boxes for position, name, altitude and code. Mostrar fills the boxes
 * from a record and switches between a new-station mode (name editable, "Incluir", capture buttons
 * shown, Salvar disabled) and an editing mode (name read-only, "Excluir"). Salvar and
 * IncluirExcluir validate through ValidaDados, may offer to flip the longitude sign, ask for
 * confirmation, then emit the record or the deletion. Closing is never done here directly; it is
 * signalled through QuerendoFechar.
 */
#include "ui/manual/rad_manual.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "sites/avisos_local.h"
#include "sites/campos_normais.h"
#include "ui/comum/mensagens.h"

namespace quorvant::ui {

namespace {

// Indexed by month minus one.
const char* const kMeses[12] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
// Titles of the five core columns, in the same order as the first index of caixas_ and the names
// in kNomesColunas.
const char* const kColunas[5] = {"Radiação*", "Umidade\nRelativa", "Temp.\nMáxima", "Temp.\nMédia", "Temp.\nMínima"};
// Prefixes of the core boxes' object names, so the March radiation box is named "tRad_3".
const char* const kNomesColunas[5] = {"tRad", "tURel", "tTMax", "tTMed", "tTMin"};
// The other normals, in the order of kCamposNormais.
const char* const kColunasNormais[9] = {"Ponto de\norvalho °C", "Vento\nm/s",      "Direção\nvento °",
                                        "Pressão\nnív. mar hPa", "Nebulos.\ndécimos", "Chuva\nmm",
                                        "UR 12\nUTC %",          "UR 18\nUTC %",     "UR 24\nUTC %"};
// Decimal places for each normal, in the order of kColunasNormais; wind direction is shown with
// none.
const int kCasasNormais[9] = {1, 1, 0, 1, 1, 1, 1, 1, 1};

// A value of the other normals: empty when not known; no group separator (a pressure
// of 1013 hPa must read back as a number).
QString Opcional(double v, int casas) {
  // NaN marks an unknown value, which is shown as an empty box.
  if (std::isnan(v)) return QString();
  QLocale local = QLocale::system();
  local.setNumberOptions(QLocale::OmitGroupSeparator);
  return local.toString(v, 'f', casas);
}

// Core values use the system format with fixed decimals, so 5.5 with two places reads "5,50" under
// a comma-decimal locale.
QString Numero(double v, int casas) { return QLocale::system().toString(v, 'f', casas); }

}  // namespace

RadManual::RadManual(ServicosDialogo& mensagens, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      mensagens_(mensagens) {
  setObjectName("RadManual");
  // Application-modal, so no other window takes input while it is shown.
  setWindowModality(Qt::ApplicationModal);

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(new QLabel("Entre com os dados da localização do sistema:", this));

  auto* grade = new QGridLayout();
  grade->setHorizontalSpacing(8);
  grade->setVerticalSpacing(3);
  principal->addLayout(grade);

  // Coordinate boxes filter no keys; their text is checked later by ValidaCoordenada.
  tLatitude_ = new CaixaManual(CaixaManual::Tipo::Coordenada, 0, this);
  tLatitude_->setObjectName("tLatitude");
  tLongitude_ = new CaixaManual(CaixaManual::Tipo::Coordenada, 0, this);
  tLongitude_->setObjectName("tLongitude");
  tNome_ = new CaixaManual(CaixaManual::Tipo::Nome, 0, this);
  tNome_->setObjectName("tNome");
  grade->addWidget(new QLabel("Latitude:", this), 0, 1);
  grade->addWidget(new QLabel("Longitude:", this), 0, 2);
  grade->addWidget(new QLabel("Nome:", this), 0, 3);
  tLatitude_->setFixedWidth(76);
  tLongitude_->setFixedWidth(76);
  grade->addWidget(tLatitude_, 1, 1);
  grade->addWidget(tLongitude_, 1, 2);
  // The name spans grid columns 3 to 5, so altitude and code sit in columns 6 and 7, above the
  // first normals.
  grade->addWidget(tNome_, 1, 3, 1, 3);
  tAltitude_ = new CaixaManual(CaixaManual::Tipo::Valor, 0, this);
  tAltitude_->setObjectName("tAltitude");
  tAltitude_->setToolTip("Altitude do local em metros (vazio se não souber)");
  tCodigo_ = new CaixaManual(CaixaManual::Tipo::Nome, 0, this);
  tCodigo_->setObjectName("tCodigo");
  tCodigo_->setToolTip("Código OMM/INMET da estação (vazio num ponto sem estação)");
  grade->addWidget(new QLabel("Altitude (m):", this), 0, 6);
  grade->addWidget(new QLabel("Código OMM:", this), 0, 7);
  grade->addWidget(tAltitude_, 1, 6);
  grade->addWidget(tCodigo_, 1, 7);
  tLatitude_->setToolTip("Latitude em graus, negativa ao sul do equador (ex.: -15,78 em Brasília)");
  tLongitude_->setToolTip("Longitude em graus, positiva a oeste de Greenwich: todo o Brasil tem longitude "
                          "positiva (ex.: 47,93 em Brasília)");
  // A smaller hint under the longitude box, at 85% of the label font size, carrying the same
  // tooltip.
  auto* dicaLongitude = new QLabel("positiva a oeste", this);
  dicaLongitude->setObjectName("dicaLongitude");
  QFont fonteDica = dicaLongitude->font();
  fonteDica.setPointSizeF(fonteDica.pointSizeF() * 0.85);
  dicaLongitude->setFont(fonteDica);
  dicaLongitude->setToolTip(tLongitude_->toolTip());
  grade->addWidget(dicaLongitude, 2, 2, Qt::AlignHCenter | Qt::AlignTop);
  grade->setRowMinimumHeight(2, 10);

  auto* mes = new QLabel("Mês", this);
  mes->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  grade->addWidget(mes, 3, 0);
  for (int c = 0; c < 5; ++c) {
    auto* titulo = new QLabel(kColunas[c], this);
    titulo->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    grade->addWidget(titulo, 3, c + 1);
  }
  // Normals columns start at grid column 6, after the core columns 1 to 5; headers are on row 3
  // and months on rows 4 to 15.
  for (std::size_t k = 0; k < kCamposNormais.size(); ++k) {
    auto* titulo = new QLabel(kColunasNormais[k], this);
    titulo->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    grade->addWidget(titulo, 3, static_cast<int>(k) + 6);
  }
  for (int m = 1; m <= 12; ++m) {
    grade->addWidget(new QLabel(kMeses[m - 1], this), 3 + m, 0);
    for (std::size_t k = 0; k < kCamposNormais.size(); ++k) {
      auto* caixa = new CaixaManual(CaixaManual::Tipo::Valor, 0, this);
      // Object name is "t", the field's column name, "_" and the month number.
      caixa->setObjectName(QString("t%1_%2").arg(kCamposNormais[k].coluna.data()).arg(m));
      caixa->setAlignment(Qt::AlignRight);
      caixa->setFixedWidth(64);
      caixa->setToolTip(QString::fromUtf8(kCamposNormais[k].nome) + " (vazio se não souber)");
      normais_[k][static_cast<std::size_t>(m - 1)] = caixa;
      grade->addWidget(caixa, 3 + m, static_cast<int>(k) + 6);
    }
    for (int c = 0; c < 5; ++c) {
      // Only the humidity column (c == 1) limits typing, leaving at most two characters, such as
      // "85"; text written by PreencheValores is not cut.
      auto* caixa = new CaixaManual(CaixaManual::Tipo::Valor, c == 1 ? 2 : 0, this);
      caixa->setObjectName(QString("%1_%2").arg(kNomesColunas[c]).arg(m));
      caixa->setAlignment(Qt::AlignRight);
      caixa->setFixedWidth(76);
      caixas_[static_cast<std::size_t>(c)][static_cast<std::size_t>(m - 1)] = caixa;
      grade->addWidget(caixa, 3 + m, c + 1);
    }
  }

  bOk_ = new QPushButton("&Salvar", this);
  bOk_->setObjectName("bOk");
  bOk_->setDefault(true);
  bCancelar_ = new QPushButton("&Cancelar", this);
  bCancelar_->setObjectName("bCancelar");
  bIncluirExcluir_ = new QPushButton("Excluir", this);
  bIncluirExcluir_->setObjectName("bIncluirExcluir");
  bImportarInterpolacao_ = new QPushButton("Capturar pela interpolação", this);
  bImportarInterpolacao_->setObjectName("bImportarInterpolacao");
  bImportarMapas_ = new QPushButton("Capturar pelos mapas", this);
  bImportarMapas_->setObjectName("bImportarMapas");
  bImportarArquivo_ = new QPushButton("Importar arquivo…", this);
  bImportarArquivo_->setObjectName("bImportarArquivo");
  bImportarArquivo_->setToolTip("Preenche a posição, o nome e as médias mensais com um ano medido (EPW, SAM CSV, "
                                "TMY3 ou CSV), para revisar antes de incluir");
  bAnoTipico_ = new QPushButton("Ano típico…", this);
  bAnoTipico_->setObjectName("bAnoTipico");
  bAnoTipico_->setToolTip("Monta um ano típico de vários anos medidos de uma estação (arquivos do INMET)");
  // With auto-default off on every button, Enter activates only bOk_, which is marked default
  // again afterwards.
  for (auto* b : {bOk_, bCancelar_, bIncluirExcluir_, bImportarInterpolacao_, bImportarMapas_, bImportarArquivo_, bAnoTipico_})
    b->setAutoDefault(false);
  bOk_->setDefault(true);

  auto* botoes = new QHBoxLayout();
  botoes->addWidget(bOk_);
  botoes->addWidget(bCancelar_);
  botoes->addWidget(bIncluirExcluir_);
  botoes->addWidget(bAnoTipico_);
  principal->addSpacing(8);
  principal->addLayout(botoes);
  auto* capturas = new QHBoxLayout();
  capturas->addWidget(bImportarInterpolacao_);
  capturas->addWidget(bImportarMapas_);
  capturas->addWidget(bImportarArquivo_);
  principal->addLayout(capturas);
  principal->addWidget(new QLabel("* Radiação em kWh/m²-dia", this));
  // The fixed-size constraint makes the dialog resize itself when the capture buttons are shown or
  // hidden.
  principal->setSizeConstraint(QLayout::SetFixedSize);
  // Hidden until Mostrar shows them for a new station.
  bImportarInterpolacao_->hide();
  bImportarMapas_->hide();
  bImportarArquivo_->hide();

  connect(bOk_, &QPushButton::clicked, this, &RadManual::Salvar);
  // Cancelling only emits QuerendoFechar; whoever receives the signal decides whether to call
  // Fechar.
  connect(bCancelar_, &QPushButton::clicked, this, &RadManual::QuerendoFechar);
  connect(bIncluirExcluir_, &QPushButton::clicked, this, &RadManual::IncluirExcluir);
  connect(bImportarMapas_, &QPushButton::clicked, this, [this] { Capturar(true); });
  connect(bImportarInterpolacao_, &QPushButton::clicked, this, [this] { Capturar(false); });
  connect(bImportarArquivo_, &QPushButton::clicked, this, &RadManual::ImportarArquivo);
  connect(bAnoTipico_, &QPushButton::clicked, this, &RadManual::AnoTipico);
}

void RadManual::PreencheValores(const quorvant::tRad& v) {
  for (int m = 1; m <= 12; ++m) {
    tRad(m)->setText(Numero(v.Rad(m), 2));
    // Humidity is written with QString::number, without the system locale.
    tURel(m)->setText(QString::number(v.URel(m)));
    tTMax(m)->setText(Numero(v.TMax(m), 1));
    tTMed(m)->setText(Numero(v.TMed(m), 1));
    tTMin(m)->setText(Numero(v.TMin(m), 1));
    for (std::size_t k = 0; k < kCamposNormais.size(); ++k)
      tNormal(k, m)->setText(Opcional((v.normais.*kCamposNormais[k].membro)[static_cast<std::size_t>(m - 1)],
                                      kCasasNormais[k]));
  }
  tAltitude_->setText(Opcional(v.normais.altitudeM, 1));
  tCodigo_->setText(QString::fromStdString(v.normais.codigoOmm));
}

void RadManual::PreencheRegistro(const quorvant::tRad& registro) {
  const QLocale sistema = QLocale::system();
  // Coordinates are stored in hundredths of a degree, so a stored -1578 shows as "-15,78" with up
  // to seven significant digits.
  tLatitude_->setText(sistema.toString(registro.latitude / 100.0, 'g', 7));
  tLongitude_->setText(sistema.toString(registro.longitude / 100.0, 'g', 7));
  // In editing mode the name box is read-only and is left untouched, so filling the dialog from
  // another record never renames the station.
  if (!tNome_->isReadOnly()) tNome_->setText(QString::fromStdString(registro.nome));
  PreencheValores(registro);
}

void RadManual::Mostrar(const quorvant::tRad& local) {
  const QLocale sistema = QLocale::system();
  tLatitude_->setText(sistema.toString(local.latitude / 100.0, 'g', 7));
  tLongitude_->setText(sistema.toString(local.longitude / 100.0, 'g', 7));
  tNome_->setText(QString::fromStdString(local.nome));
  PreencheValores(local);
  // The mode is decided from the record's name; in new-station mode the name box is then cleared
  // for typing.
  novaEstacao_ = EntradaDeEstacaoNova(local.nome);
  if (novaEstacao_) {
    tNome_->clear();
    tNome_->setReadOnly(false);
    setWindowTitle("Entrada Manual de Dados - Estação Nova");
    bIncluirExcluir_->setText("Incluir");
    bCancelar_->setText("&Fechar");
    // A new station is stored through "Incluir"; Salvar stays disabled.
    bOk_->setEnabled(false);
  } else {
    setWindowTitle("Entrada Manual de Dados - Alterando");
    tNome_->setReadOnly(true);
    bCancelar_->setText("&Cancelar");
    bOk_->setEnabled(true);
    bIncluirExcluir_->setText("Excluir");
  }
  bImportarInterpolacao_->setVisible(novaEstacao_);
  bImportarMapas_->setVisible(novaEstacao_);
  bImportarArquivo_->setVisible(novaEstacao_);
  adjustSize();
  // Centred on the screen.
  if (QScreen* tela = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    move(r.center() - QPoint(width() / 2, height() / 2));
  }
  show();
  raise();
  activateWindow();
  (novaEstacao_ ? static_cast<QWidget*>(tNome_) : static_cast<QWidget*>(tRad(1)))->setFocus();
}

// Only hides the dialog, so the same object can be shown again by a later Mostrar.
void RadManual::Fechar() { hide(); }

TextosEntradaManual RadManual::Textos() const {
  TextosEntradaManual t;
  t.latitude = tLatitude_->text().toStdString();
  t.longitude = tLongitude_->text().toStdString();
  t.nome = tNome_->text().toStdString();
  for (int m = 1; m <= 12; ++m) {
    const auto i = static_cast<std::size_t>(m - 1);
    t.rad[i] = tRad(m)->text().toStdString();
    t.urel[i] = tURel(m)->text().toStdString();
    t.tmax[i] = tTMax(m)->text().toStdString();
    t.tmed[i] = tTMed(m)->text().toStdString();
    t.tmin[i] = tTMin(m)->text().toStdString();
    for (std::size_t k = 0; k < kCamposNormais.size(); ++k) t.normais[k][i] = tNormal(k, m)->text().toStdString();
  }
  t.altitude = tAltitude_->text().toStdString();
  t.codigo = tCodigo_->text().toStdString();
  return t;
}

// Maps the field named in a validation error to its box; normals are resolved through
// NormalDoCampo, and any field without a box (such as a normal with month 0) falls back to the
// name box.
CaixaManual* RadManual::Caixa(CampoManual campo, int mes) const {
  switch (campo) {
    case CampoManual::Nome: return tNome_;
    case CampoManual::Latitude: return tLatitude_;
    case CampoManual::Longitude: return tLongitude_;
    case CampoManual::Rad: return tRad(mes);
    case CampoManual::URel: return tURel(mes);
    case CampoManual::TMax: return tTMax(mes);
    case CampoManual::TMed: return tTMed(mes);
    case CampoManual::TMin: return tTMin(mes);
    case CampoManual::Altitude: return tAltitude_;
    case CampoManual::Codigo: return tCodigo_;
    default:
      if (const int k = NormalDoCampo(campo); k >= 0 && mes >= 1) return tNormal(static_cast<std::size_t>(k), mes);
  }
  return tNome_;
}

bool RadManual::ValidaDados() {
  const TextosEntradaManual t = Textos();
  // General validation runs first; the coordinate checks run only when it finds no error.
  std::optional<ErroEntradaManual> erro = ValidaEntradaManual(t);
  // Coordinates that cannot be stored are refused like any other bad box.
  if (!erro) erro = ValidaCoordenada(t.latitude, true);
  if (!erro) erro = ValidaCoordenada(t.longitude, false);
  if (!erro) return true;
  const bool coordenada = erro->campo == CampoManual::Latitude || erro->campo == CampoManual::Longitude;
  // Coordinate errors are shown with the information icon, all other errors with no icon.
  mensagens_.Informa(this, "", QString::fromStdString(TextoErroEntradaManual(*erro)),
                     coordenada ? IconeMensagem::Informacao : IconeMensagem::Nenhum);
  CaixaManual* caixa = Caixa(erro->campo, erro->mes);
  // Focusing and selecting the offending box lets the user retype it at once.
  caixa->setFocus();
  caixa->selectAll();
  return false;
}

void RadManual::EnviaDados() {
  // The record can still fail to build after validation; the message is shown and the dialog stays
  // open.
  auto registro = MontaRegistroManual(Textos());
  if (!registro) {
    mensagens_.Informa(this, "", QString::fromStdString(registro.erro()), IconeMensagem::Informacao);
    return;
  }
  // The record is emitted before the request to close.
  emit Change(*registro);
  emit QuerendoFechar();
}

void RadManual::Salvar() {
  // Guards against saving in new-station mode, where only "Incluir" stores data.
  if (novaEstacao_) return;
  if (!ValidaDados()) return;
  // Runs before the confirmation and may rewrite the longitude box, so the record is built from
  // the corrected text.
  ConfereLongitude();
  if (!mensagens_.Pergunta(this, "Alteração Manual dos Dados", "Confirma alteração no banco de dados?",
                           IconeMensagem::Critico))
    return;
  EnviaDados();
}

void RadManual::IncluirExcluir() {
  const QString nome = tNome_->text();
  if (novaEstacao_) {
    // A new station also needs a non-blank name; a blank one returns with no message.
    if (!ValidaDados() || nome.trimmed().isEmpty()) return;
    ConfereLongitude();
    if (!mensagens_.Pergunta(this, "Nova Estação", "Confirma incluir a nova estação " + nome + " no banco de dados?",
                             IconeMensagem::Critico))
      return;
    EnviaDados();
    return;
  }
  // Deletion skips validation and asks only for confirmation.
  if (!mensagens_.Pergunta(this, "Excluir dados", "Confirma a exclusão da estação " + nome + " do banco de dados?",
                           IconeMensagem::Critico))
    return;
  emit ApagarEstacao(nome);
  emit QuerendoFechar();
}

void RadManual::Capturar(bool mapas) {
  // A capture needs only valid coordinates; the monthly boxes are not checked.
  auto erro = ValidaCoordenada(tLatitude_->text().toStdString(), true);
  if (!erro) erro = ValidaCoordenada(tLongitude_->text().toStdString(), false);
  if (erro) {
    mensagens_.Informa(this, "", QString::fromStdString(TextoErroEntradaManual(*erro)), IconeMensagem::Informacao);
    return;
  }
  ConfereLongitude();
  if (mapas)
    emit ImportarMapas();
  else
    emit ImportarInterpolacao();
}

void RadManual::ConfereLongitude() {
  const auto longitude = LeCoordenada(tLongitude_->text().toStdString(), false);
  if (!longitude) return;
  // A question is returned only when the value warrants one; answering yes puts the negated value
  // in the box, so 47,93 becomes -47,93 or the reverse.
  const auto pergunta = PerguntaLongitudeOeste(*longitude);
  if (!pergunta) return;
  if (mensagens_.Pergunta(this, "Longitude", QString::fromStdString(*pergunta), IconeMensagem::Informacao))
    tLongitude_->setText(QLocale::system().toString(-*longitude, 'g', 7));
}

void RadManual::closeEvent(QCloseEvent* e) {
  // The system's close command is handled as the close button.
  e->ignore();
  emit QuerendoFechar();
}

// Esc is routed to the same signal instead of closing the dialog.
void RadManual::reject() { emit QuerendoFechar(); }

}  // namespace quorvant::ui
