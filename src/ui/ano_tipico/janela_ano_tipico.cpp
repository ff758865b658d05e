/*
 * Dialog that builds a typical year from several measured files. Choosing files or a folder leads
 * to DefineArquivos, which fills the list and the station box and proposes an output name; a
 * change of format changes that name's extension. Montar checks the choices, freezes them into a
 * PedidoAnoTipico and runs GravaAnoTipico through ExecutaEmFundo, and the work's result arrives at
 * Terminou, which shows the table and report. trabalho_ is the shared busy state: it is set only
 * while the work runs, and Montar, reject and the destructor all test it.
 */
#include "ui/ano_tipico/janela_ano_tipico.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/ano_tipico/trabalho_fundo.h"

namespace quorvant::ui {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTitulo = "Ano típico";

// Formats in the order of the format box: the box is filled from this table, and EscolheSaida
// indexes the table by the box's current index, so the two orders must stay the same.
struct OpcaoFormato {
  const char* chave;  // extension and the command's --formato
  const char* legenda;
  const char* filtro;
};
constexpr OpcaoFormato kFormatos[] = {
    {"met", "Ano climático do programa (.met)", "Anos climáticos (*.met);;Todos os arquivos (*)"},
    {"epw", "EnergyPlus (EPW)", "EnergyPlus Weather (*.epw);;Todos os arquivos (*)"},
    {"sam", "SAM CSV (System Advisor Model)", "SAM CSV (*.csv);;Todos os arquivos (*)"},
    {"csv", "CSV para planilhas e scripts", "CSV (*.csv);;Todos os arquivos (*)"},
};

// Every path that moves between Qt strings and std::filesystem goes through these two conversions
// via std::string.
QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }
fs::path P(const QString& s) { return fs::path(s.toStdString()); }

// SAM and plain CSV both write .csv. The other keys are already their own extension, so only three
// suffixes ever come out of this: met, epw and csv.
QString Extensao(const QString& chave) { return chave == "sam" ? "csv" : chave; }

}  // namespace

JanelaAnoTipico::JanelaAnoTipico(std::shared_ptr<ServicosDialogo> servicos, const SuperficieAno& superficie,
                                 std::function<void(const QString&)> abrirNoResultado, QString pastaInicial,
                                 QWidget* parent)
    : QDialog(parent),
      servicos_(servicos ? std::move(servicos) : std::make_shared<ServicosDialogo>()),
      superficie_(superficie),
      abrirNoResultado_(std::move(abrirNoResultado)),
      pastaInicial_(std::move(pastaInicial)) {
  setObjectName("JanelaAnoTipico");
  setWindowTitle("Ano típico de vários anos medidos");
  auto* principal = new QVBoxLayout(this);
  auto* explica = new QLabel(
      "Cada mês do ano típico vem inteiro de um dos anos medidos de uma estação (arquivos do INMET ou outros anos "
      "medidos), escolhido pela estatística de Finkelstein-Schafer (FS) dos valores diários. Só são candidatos os "
      "meses que passam o controle de qualidade; as junções entre meses são suavizadas em 6 horas.",
      this);
  explica->setWordWrap(true);
  principal->addWidget(explica);

  auto* grade = new QGridLayout;
  lista_ = new QListWidget(this);
  lista_->setObjectName("lista");
  lista_->setMinimumHeight(90);
  bArquivos_ = new QPushButton("Escolher arquivos…", this);
  bArquivos_->setObjectName("bArquivos");
  bPasta_ = new QPushButton("Escolher pasta…", this);
  bPasta_->setObjectName("bPasta");
  bPasta_->setToolTip("Todos os arquivos do INMET da pasta");
  auto* botoesArquivos = new QVBoxLayout;
  botoesArquivos->addWidget(bArquivos_);
  botoesArquivos->addWidget(bPasta_);
  botoesArquivos->addStretch();
  grade->addWidget(new QLabel("Anos medidos:", this), 0, 0, Qt::AlignTop);
  grade->addWidget(lista_, 0, 1);
  grade->addLayout(botoesArquivos, 0, 2);

  estacao_ = new QComboBox(this);
  estacao_->setObjectName("estacao");
  grade->addWidget(new QLabel("Estação:", this), 1, 0);
  grade->addWidget(estacao_, 1, 1, 1, 2);

  metodo_ = new QComboBox(this);
  metodo_->setObjectName("metodo");
  metodo_->addItem("ISO 15927-4 (temperatura, global e umidade, mais o vento)",
                   static_cast<int>(MetodoAnoTipico::Iso15927));
  metodo_->addItem("Sandia/NREL (pesos do TMY)", static_cast<int>(MetodoAnoTipico::Sandia));
  grade->addWidget(new QLabel("Método:", this), 2, 0);
  grade->addWidget(metodo_, 2, 1, 1, 2);

  formato_ = new QComboBox(this);
  formato_->setObjectName("formato");
  for (const auto& f : kFormatos) formato_->addItem(QString::fromUtf8(f.legenda), QString::fromLatin1(f.chave));
  // The surface's tilt and azimuth are divided by kGrausParaRad and rounded, and the albedo is
  // multiplied by 100 and rounded; for example, an albedo of 0.2 shows as 20 %.
  formato_->setToolTip(QString("No formato do programa, a superfície é de %1°, azimute %2°, albedo %3 % "
                               "(mude-a depois em \"Orientação\" na janela de resultados).")
                           .arg(qRound(superficie_.inclinacao / kGrausParaRad))
                           .arg(qRound(superficie_.azimute / kGrausParaRad))
                           .arg(qRound(superficie_.albedo * 100)));
  grade->addWidget(new QLabel("Formato:", this), 3, 0);
  grade->addWidget(formato_, 3, 1, 1, 2);

  saida_ = new QLineEdit(this);
  saida_->setObjectName("saida");
  bSaida_ = new QPushButton("…", this);
  bSaida_->setObjectName("bSaida");
  bSaida_->setToolTip("Escolher o arquivo do ano típico");
  grade->addWidget(new QLabel("Arquivo:", this), 4, 0);
  grade->addWidget(saida_, 4, 1);
  grade->addWidget(bSaida_, 4, 2);
  principal->addLayout(grade);

  auto* linhaMontar = new QHBoxLayout;
  ocupado_ = new QProgressBar(this);
  ocupado_->setObjectName("ocupado");
  ocupado_->setRange(0, 0);  // busy: no known end
  ocupado_->setVisible(false);
  situacao_ = new QLabel(this);
  situacao_->setObjectName("situacao");
  situacao_->setWordWrap(true);
  bMontar_ = new QPushButton("Montar", this);
  bMontar_->setObjectName("bMontar");
  bMontar_->setDefault(true);
  bFechar_ = new QPushButton("Fechar", this);
  bFechar_->setObjectName("bFechar");
  linhaMontar->addWidget(situacao_, 1);
  linhaMontar->addWidget(ocupado_);
  linhaMontar->addWidget(bMontar_);
  linhaMontar->addWidget(bFechar_);
  principal->addLayout(linhaMontar);

  tabela_ = new QTableWidget(this);
  tabela_->setObjectName("tabela");
  tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabela_->verticalHeader()->setVisible(false);
  tabela_->verticalHeader()->setDefaultSectionSize(tabela_->fontMetrics().height() + 6);
  tabela_->setToolTip("Ano escolhido em cada mês e a estatística de cada candidato (ISO: soma dos postos; "
                      "Sandia: soma ponderada dos FS); passe o cursor numa célula para os FS ou o motivo");
  principal->addWidget(tabela_, 2);
  relatorio_ = new QPlainTextEdit(this);
  relatorio_->setObjectName("relatorio");
  relatorio_->setReadOnly(true);
  relatorio_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  principal->addWidget(relatorio_, 1);

  connect(bArquivos_, &QPushButton::clicked, this, &JanelaAnoTipico::EscolheArquivos);
  connect(bPasta_, &QPushButton::clicked, this, &JanelaAnoTipico::EscolhePasta);
  connect(bSaida_, &QPushButton::clicked, this, &JanelaAnoTipico::EscolheSaida);
  connect(formato_, &QComboBox::currentIndexChanged, this, &JanelaAnoTipico::MudouFormato);
  connect(bMontar_, &QPushButton::clicked, this, &JanelaAnoTipico::Montar);
  // Fechar goes through the overridden reject, so it and Escape are both refused while the work
  // runs.
  connect(bFechar_, &QPushButton::clicked, this, &JanelaAnoTipico::reject);
  resize(760, 640);
}

JanelaAnoTipico::~JanelaAnoTipico() {
  // Blocks until the background thread ends, so it does not outlive the window. The QPointer is
  // null if the thread object is already gone, and then nothing is waited for.
  if (trabalho_) trabalho_->wait();
}

// An empty vector clears the list, the stations and the status line. If the files have no
// stations, the station box gets one item with an empty code. After the clear, the first added
// station is the current one, and the proposed name uses it. For example, files in /d, station
// code A001 and format met give /d/ano_tipico_A001.met. A name already in the box is kept.
void JanelaAnoTipico::DefineArquivos(const std::vector<fs::path>& arquivos) {
  arquivos_ = arquivos;
  lista_->clear();
  for (const auto& a : arquivos_) lista_->addItem(QString::fromStdString(a.filename().string()));
  estacao_->clear();
  const auto estacoes = EstacoesDosArquivos(arquivos_);
  for (const auto& e : estacoes)
    estacao_->addItem(QString::fromStdString(e.nome + (e.codigo.empty() ? "" : " (" + e.codigo + ")")),
                      QString::fromStdString(e.codigo.empty() ? e.nome : e.codigo));
  if (estacoes.empty() && !arquivos_.empty()) estacao_->addItem("A dos arquivos", QString());
  if (saida_->text().isEmpty() && !arquivos_.empty()) {
    const QString nome = estacoes.empty() ? "ano_tipico" : "ano_tipico_" + estacao_->currentData().toString();
    const QString pasta = pastaInicial_.isEmpty() ? Q(arquivos_.front().parent_path()) : pastaInicial_;
    saida_->setText(QDir(pasta).filePath(nome + "." + Extensao(formato_->currentData().toString())));
  }
  situacao_->setText(arquivos_.empty() ? QString()
                                       : QString("%1 arquivos, %2 estações").arg(arquivos_.size()).arg(estacoes.size()));
}

// If the folder cannot be read, or it holds no INMET file, the user is told and the current file
// list stays as it was.
void JanelaAnoTipico::DefinePasta(const fs::path& pasta) {
  auto arquivos = ArquivosInmetDaPasta(pasta);
  if (!arquivos) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, kTitulo, QString::fromStdString(arquivos.erro()));
    return;
  }
  if (arquivos->empty()) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Informacao, kTitulo,
                        "A pasta " + Q(pasta) + " não tem nenhum arquivo do INMET.");
    return;
  }
  DefineArquivos(*arquivos);
}

void JanelaAnoTipico::EscolheArquivos() {
  const QStringList escolhidos = QFileDialog::getOpenFileNames(
      this, "Anos medidos", pastaInicial_, "Anos medidos: INMET, EPW, SAM CSV, TMY3, CSV (*.csv *.CSV *.epw);;Todos os arquivos (*)");
  if (escolhidos.isEmpty()) return;
  std::vector<fs::path> arquivos;
  for (const QString& e : escolhidos) arquivos.push_back(P(e));
  // Sorting the paths makes the list order independent of the order in which the file dialog
  // returns them.
  std::sort(arquivos.begin(), arquivos.end());
  DefineArquivos(arquivos);
}

void JanelaAnoTipico::EscolhePasta() {
  const QString pasta = QFileDialog::getExistingDirectory(this, "Pasta dos arquivos do INMET", pastaInicial_);
  if (!pasta.isEmpty()) DefinePasta(P(pasta));
}

void JanelaAnoTipico::EscolheSaida() {
  // currentIndex is -1 when nothing is selected; it is clamped to 0 so the table index stays
  // valid.
  const auto& f = kFormatos[static_cast<size_t>(std::max(0, formato_->currentIndex()))];
  // The save dialog starts in the folder and with the name now in the box. If it is cancelled or
  // returns an empty text, the box is unchanged.
  const QFileInfo atual(saida_->text());
  const auto escolhido = servicos_->Salvar(this, "Arquivo do ano típico", atual.absolutePath(), atual.fileName(),
                                           QString::fromUtf8(f.filtro));
  if (escolhido && !escolhido->isEmpty()) saida_->setText(*escolhido);
}

void JanelaAnoTipico::MudouFormato() {
  // A proposed name follows the format; a name of another extension is the user's.
  QString texto = saida_->text();
  const QString ext = QFileInfo(texto).suffix().toLower();
  if (ext != "met" && ext != "epw" && ext != "csv") return;
  // The suffix is lower-cased only for the test; chopping by its length removes the original
  // characters. For example, "X.EPW" with SAM chosen becomes "X." + "csv" = "X.csv".
  texto.chop(ext.size());
  saida_->setText(texto + Extensao(formato_->currentData().toString()));
}

PedidoAnoTipico JanelaAnoTipico::Pedido() const {
  PedidoAnoTipico p;
  p.arquivos = arquivos_;
  p.estacao = estacao_->currentData().toString().toStdString();
  p.metodo = static_cast<MetodoAnoTipico>(metodo_->currentData().toInt());
  const QString chave = formato_->currentData().toString();
  // The program's own format is left as the request's default; every other key is converted by
  // FormatoDoNome.
  if (chave != "met") p.formato = FormatoDoNome(chave.toStdString());
  p.saida = P(saida_->text().trimmed());
  p.superficie = superficie_;
  return p;
}

void JanelaAnoTipico::Montar() {
  // A second click while the work runs is ignored.
  if (trabalho_) return;
  if (arquivos_.empty()) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Informacao, kTitulo,
                        "Escolha os arquivos dos anos medidos (ou uma pasta de arquivos do INMET).");
    return;
  }
  if (saida_->text().trimmed().isEmpty()) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Informacao, kTitulo, "Escolha o arquivo do ano típico.");
    return;
  }
  // The request is built before the inputs are disabled, and it is captured by value. The
  // background work therefore never reads the widgets, and later edits cannot change it.
  const PedidoAnoTipico pedido = Pedido();
  HabilitaEntradas(false);
  situacao_->setText(QString("Montando o ano típico de %1 arquivos…").arg(arquivos_.size()));
  // clear() also removes the header labels, and the row and column counts are reset so no stale
  // table shows during the work.
  tabela_->clear();
  tabela_->setRowCount(0);
  tabela_->setColumnCount(0);
  relatorio_->clear();
  // Terminou restores this cursor once, on every path, so each push has exactly one matching
  // restore.
  QApplication::setOverrideCursor(Qt::BusyCursor);
  trabalho_ = ExecutaEmFundo<Resultado<AnoTipicoGravado>>(
      this, [pedido] { return GravaAnoTipico(pedido); },
      [this, saida = pedido.saida](Resultado<AnoTipicoGravado>&& r) { Terminou(std::move(r), saida); });
}

void JanelaAnoTipico::Terminou(Resultado<AnoTipicoGravado>&& r, const fs::path& saida) {
  // The busy state is cleared first, so that Montar and reject work again whatever happens next.
  trabalho_ = nullptr;
  QApplication::restoreOverrideCursor();
  HabilitaEntradas(true);
  if (!r) {
    situacao_->setText("Nada foi gravado.");
    relatorio_->setPlainText(QString::fromStdString(r.erro()));
    servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, kTitulo, QString::fromStdString(r.erro()));
    return;
  }
  MostraTabela(TabelaDoAnoTipico(r->tipico));
  relatorio_->setPlainText(QString::fromStdString(r->relatorio));
  situacao_->setText(QString("Gravado: %1 (%2 anos medidos); relatório em %3")
                         .arg(Q(saida))
                         .arg(r->anos)
                         .arg(Q(r->registro.filename())));
  // The window closes only when there is an open callback and the user agrees to open the year.
  // Otherwise it stays open with the table and report.
  if (abrirNoResultado_ &&
      servicos_->Pergunta(this, kTitulo, "O ano típico foi gravado em " + Q(saida) +
                                             ".\n\nAbri-lo na janela de resultados?")) {
    abrirNoResultado_(Q(saida));
    accept();
  }
}

// Each row of dicas must be as long as the matching row of linhas, because every cell takes its
// tooltip from the same indices. The first column is left-aligned, the others are centred, and the
// second column is bold.
void JanelaAnoTipico::MostraTabela(const TabelaAnoTipico& t) {
  tabela_->setColumnCount(static_cast<int>(t.cabecalho.size()));
  tabela_->setRowCount(static_cast<int>(t.linhas.size()));
  QStringList cabecalho;
  for (const auto& c : t.cabecalho) cabecalho << QString::fromStdString(c);
  tabela_->setHorizontalHeaderLabels(cabecalho);
  for (size_t l = 0; l < t.linhas.size(); ++l)
    for (size_t c = 0; c < t.linhas[l].size(); ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(t.linhas[l][c]));
      item->setToolTip(QString::fromStdString(t.dicas[l][c]));
      item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      if (c == 1) {
        QFont negrito = item->font();
        negrito.setBold(true);
        item->setFont(negrito);
      }
      tabela_->setItem(static_cast<int>(l), static_cast<int>(c), item);
    }
  tabela_->resizeColumnsToContents();
}

void JanelaAnoTipico::HabilitaEntradas(bool livre) {
  // Fechar is disabled along with the inputs, to match reject refusing to close while the work
  // runs.
  for (QWidget* w : std::initializer_list<QWidget*>{lista_, bArquivos_, bPasta_, estacao_, metodo_, formato_, saida_,
                                                     bSaida_, bMontar_, bFechar_})
    w->setEnabled(livre);
  ocupado_->setVisible(!livre);
}

void JanelaAnoTipico::reject() {
  // The work writes the year: the window waits for it.
  if (trabalho_) return;
  QDialog::reject();
}

}  // namespace quorvant::ui
