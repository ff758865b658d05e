/*
 * Dialog that runs the quality control of one measured file. EscolheArquivo asks servicos_ for a
 * file and passes it to Verifica. Verifica disables the buttons, shows the busy bar and runs
 * ControlaQualidadeDoArquivo through ExecutaEmFundo. The completion lambda restores the window and
 * then either reports the error or calls Mostra, which writes the twelve month rows and the
 * signals pane. trabalho_ marks the running work, and Verifica, reject and the destructor check
 * it.
 */
#include "ui/ano_tipico/janela_qualidade_medida.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/calendario.h"
#include "core/texto_decimal.h"
#include "ui/ano_tipico/trabalho_fundo.h"

namespace quorvant::ui {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTitulo = "Controle de qualidade";
// Column order matches the cells that Mostra builds, and Mostra colours columns 5 and 6 by index.
const char* const kColunas[] = {"Mês", "Horas", "Presentes", "Interpoladas", "Perfil do mês", "Sinalizadas",
                                "Envelope (kt)"};

}  // namespace

// A null service object is replaced by a default one, so servicos_ is never null later.
JanelaQualidadeMedida::JanelaQualidadeMedida(std::shared_ptr<ServicosDialogo> servicos, QString pastaInicial,
                                             QWidget* parent)
    : QDialog(parent),
      servicos_(servicos ? std::move(servicos) : std::make_shared<ServicosDialogo>()),
      pastaInicial_(std::move(pastaInicial)) {
  setObjectName("JanelaQualidadeMedida");
  setWindowTitle("Controle de qualidade de um ano medido");
  auto* principal = new QVBoxLayout(this);
  auto* topo = new QHBoxLayout;
  titulo_ = new QLabel("Escolha um ano medido (INMET, EPW, SAM CSV, TMY3 ou CSV).", this);
  titulo_->setObjectName("titulo");
  titulo_->setWordWrap(true);
  QFont negrito = titulo_->font();
  negrito.setBold(true);
  titulo_->setFont(negrito);
  ocupado_ = new QProgressBar(this);
  ocupado_->setObjectName("ocupado");
  ocupado_->setRange(0, 0);
  ocupado_->setVisible(false);
  bArquivo_ = new QPushButton("Escolher arquivo…", this);
  bArquivo_->setObjectName("bArquivo");
  topo->addWidget(titulo_, 1);
  topo->addWidget(ocupado_);
  topo->addWidget(bArquivo_);
  principal->addLayout(topo);

  // The table has twelve fixed rows, one per month; Mostra writes month m into row m − 1 and never
  // changes the row count.
  tabela_ = new QTableWidget(12, static_cast<int>(std::size(kColunas)), this);
  tabela_->setObjectName("tabela");
  tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabela_->verticalHeader()->setVisible(false);
  tabela_->verticalHeader()->setDefaultSectionSize(tabela_->fontMetrics().height() + 6);
  QStringList cabecalho;
  for (const char* c : kColunas) cabecalho << QString::fromUtf8(c);
  tabela_->setHorizontalHeaderLabels(cabecalho);
  tabela_->setToolTip("Presentes: horas com global e temperatura medidas. Interpoladas: lacunas de até 3 horas. "
                      "Perfil do mês: lacunas mais longas, preenchidas com a média da mesma hora nos dias medidos "
                      "do mês. Nenhuma hora é descartada.");
  principal->addWidget(tabela_, 3);

  principal->addWidget(new QLabel("Sinais por mês (até três exemplos de cada), envelope de céu claro e horário:", this));
  sinais_ = new QPlainTextEdit(this);
  sinais_->setObjectName("sinais");
  sinais_->setReadOnly(true);
  sinais_->setLineWrapMode(QPlainTextEdit::NoWrap);
  sinais_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  principal->addWidget(sinais_, 2);

  auto* baixo = new QHBoxLayout;
  baixo->addStretch();
  bFechar_ = new QPushButton("Fechar", this);
  bFechar_->setObjectName("bFechar");
  baixo->addWidget(bFechar_);
  principal->addLayout(baixo);

  connect(bArquivo_, &QPushButton::clicked, this, &JanelaQualidadeMedida::EscolheArquivo);
  connect(bFechar_, &QPushButton::clicked, this, &JanelaQualidadeMedida::reject);
  resize(820, 640);
}

// Waits for a running check so its thread does not outlive the window; a null QPointer means there
// is nothing to wait for.
JanelaQualidadeMedida::~JanelaQualidadeMedida() {
  if (trabalho_) trabalho_->wait();
}

void JanelaQualidadeMedida::EscolheArquivo() {
  const auto escolhido = servicos_->Abrir(this, "Ano medido", pastaInicial_,
                                          "Anos medidos: INMET, EPW, SAM CSV, TMY3, CSV (*.csv *.CSV *.epw);;"
                                          "Todos os arquivos (*)");
  // A cancelled or empty choice starts no check.
  if (escolhido && !escolhido->isEmpty()) Verifica(fs::path(escolhido->toStdString()));
}

void JanelaQualidadeMedida::Verifica(const fs::path& arquivo) {
  // A call while a check runs is ignored. The path is captured by value for both the work and the
  // completion.
  if (trabalho_) return;
  bArquivo_->setEnabled(false);
  bFechar_->setEnabled(false);
  ocupado_->setVisible(true);
  titulo_->setText("Verificando " + QString::fromStdString(arquivo.filename().string()) + "…");
  QApplication::setOverrideCursor(Qt::BusyCursor);
  trabalho_ = ExecutaEmFundo<Resultado<QualidadeDoArquivo>>(
      this, [arquivo] { return ControlaQualidadeDoArquivo(arquivo); },
      [this, arquivo](Resultado<QualidadeDoArquivo>&& r) {
        // The busy state is cleared before anything else, so reject and Verifica are allowed
        // again.
        trabalho_ = nullptr;
        QApplication::restoreOverrideCursor();
        bArquivo_->setEnabled(true);
        bFechar_->setEnabled(true);
        ocupado_->setVisible(false);
        if (!r) {
          // On failure, Mostra is not called, so the table and signals pane keep what they showed
          // before.
          titulo_->setText("Não foi possível verificar " + QString::fromStdString(arquivo.filename().string()) + ".");
          servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, kTitulo, QString::fromStdString(r.erro()));
          return;
        }
        Mostra(*r);
      });
}

void JanelaQualidadeMedida::Mostra(const QualidadeDoArquivo& q) {
  titulo_->setText("Controle de qualidade: " + QString::fromStdString(EstacaoDoRelatorio(q.ano)));
  std::string texto;
  for (int m = 1; m <= 12; ++m) {
    const auto& s = q.relatorio.meses[static_cast<size_t>(m - 1)];
    // The envelope cell is empty when the month has no envelope value, and " (alto)" is appended
    // whenever envelopeAlto is set.
    const std::string envelope = s.envelopeKt ? DecimalSemZeros(*s.envelopeKt, 2, ',', true) : "";
    const QString celulas[] = {QString::fromUtf8(NomeDoMes(m)), QString::number(s.horas), QString::number(s.presentes),
                               QString::number(s.interpoladas), QString::number(s.perfil),
                               QString::number(s.sinalizadas),
                               QString::fromStdString(envelope) + (s.envelopeAlto ? " (alto)" : "")};
    // Each signal line is used twice: prefixed with the month name in the pane text, and
    // newline-joined into the tooltip of every cell in that month's row. A month without signals
    // gets no tooltips.
    const auto sinais = SinaisDoMes(q.relatorio, m);
    std::string dica;
    for (const auto& l : sinais) {
      texto += std::string(NomeDoMes(m)) + ": " + l + "\n";
      dica += (dica.empty() ? "" : "\n") + l;
    }
    for (int c = 0; c < static_cast<int>(std::size(celulas)); ++c) {
      auto* item = new QTableWidgetItem(celulas[c]);
      item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
      if (!dica.empty()) item->setToolTip(QString::fromStdString(dica));
      // The flagged-hours cell turns red only when its count is above zero, and the envelope cell
      // only when the envelope is marked high.
      if ((c == 5 && s.sinalizadas > 0) || (c == 6 && s.envelopeAlto)) item->setForeground(QColor(180, 0, 0));
      tabela_->setItem(m - 1, c, item);
    }
  }
  // If no month has any signal line, the pane says so, and the verdicts follow after a blank line
  // in either case.
  if (texto.empty()) texto = "Nenhum sinal.\n";
  sinais_->setPlainText(QString::fromStdString(texto + "\n" + VereditosQualidade(q.relatorio, q.ano)));
  tabela_->resizeColumnsToContents();
}

// Refused while a check runs, since Fechar is then disabled but Escape still reaches this.
void JanelaQualidadeMedida::reject() {
  if (trabalho_) return;
  QDialog::reject();
}

}  // namespace quorvant::ui
