/*
 * Builds the modal help dialog as three tabs: an SVG picture of the main window and two HTML
 * pages. The page texts come from two free functions, so checks can read the same text the window
 * shows. The constructor chooses the first tab from the requested page. The fixed-size layout
 * constraint makes the dialog take exactly its contents' size.
 */
#include "ui/comum/ajuda.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/comum/figura_svg.h"

namespace quorvant::ui {

// Returns a string literal, valid for the whole run; the text is UTF-8 and PaginaDeTexto converts
// it with fromUtf8.
const char* TextoAjudaBuscaEModelos() {
  return "<h3>Buscar uma estação pelo nome</h3>"
         "<p>Digite parte do nome na caixa de busca do painel «Local» da janela principal. Acentos e maiúsculas "
         "não importam («sao joaquim» acha SÃO JOAQUIM). A lista sugere as estações; Enter, ou um clique numa "
         "sugestão, abre o mapa do estado com a estação escolhida.</p>"
         "<h3>Modelos da geração</h3>"
         "<p>Ao lado de «Confirmar», duas listas escolhem os modelos do ano gerado:</p>"
         "<ul><li><b>Modelo horário</b>: «Padrão» (o perfil do dia com perturbações independentes de hora a hora) "
         "ou «Autorregressivo» (o desvio de cada hora persiste na hora seguinte, como nos anos medidos).</li>"
         "<li><b>Temperatura</b>: «Padrão» ou «Persistente» (a temperatura média de cada dia persiste no dia "
         "seguinte; cada mês mantém a média e a amplitude diária do local).</li></ul>"
         "<p>Com «Padrão» nas duas, a geração é a de sempre. Os modelos escolhidos ficam registrados ao lado do "
         "ano, em DadosClima.modelos.</p>";
}

// Same contract as the search and models text: a literal in UTF-8 HTML, read both by the window
// and by checks.
const char* TextoAjudaResultados() {
  return "<h3>A janela de resultados</h3>"
         "<p>Mostra as séries horárias do ano climático escolhidas nas caixas: «Global Horizontal», «Direta "
         "Inclinada», «Difusa Inclinada» e «Inclinada» (Wh/m²), ou «Temperatura Ambiente» (°C).</p>"
         "<h3>Ferramentas do gráfico</h3>"
         "<p>Os botões à direita do gráfico, de cima para baixo: arrastar o gráfico, ampliar uma caixa, ampliar "
         "uma faixa horizontal, ler valores, cursor comum, afastar e aproximar, mover a vista duas horas para "
         "trás ou para a frente, afastar e aproximar na horizontal. O botão direito do mouse abre as mesmas "
         "opções. Na leitura de valores, arraste sobre o gráfico: a barra de estado mostra o valor, o dia e a "
         "hora mais próximos.</p>"
         "<h3>Botões</h3>"
         "<ul><li><b>Cidade</b>: volta ao mapa para escolher outro local.</li>"
         "<li><b>Orientação</b>: muda a inclinação e o azimute da superfície; as colunas da superfície do ano "
         "carregado são recalculadas e a janela mostra o ano recalculado.</li>"
         "<li><b>Abrir</b>: abre outro ano climático (.met) ou um ano medido em EPW, SAM CSV, TMY3 ou o CSV "
         "deste programa, reconhecido pelo conteúdo. Um ano medido é convertido para horas solares e mostrado "
         "com «medido» no título.</li>"
         "<li><b>Salvar</b>: grava uma cópia do ano gerado. A seta ao lado abre <b>Exportar ano</b>: EPW, SAM "
         "CSV ou CSV na hora legal, para outros programas de simulação. Fora do Brasil, o programa pede o fuso "
         "horário.</li>"
         "<li><b>Mensal</b>: gráfico de barras das médias mensais e do dia típico de cada mês, com as tabelas "
         "(«Tabelas») e a exportação de dois arquivos .dat («Exportar»).</li>"
         "<li><b>Qualidade</b>: estatísticas do ano (médias mensais, distribuição do índice de claridade, "
         "persistência, curso da temperatura, horas fora dos limites físicos), cada uma com a faixa de "
         "referência ou o veredito ao lado, comparadas com as médias mensais do local quando o ano foi gerado "
         "para ele.</li>"
         "<li><b>Ajuda</b>: esta janela. <b>Sair</b>: encerra o programa.</li></ul>";
}

namespace {

// The page is owned by `pai`, and its object name lets tests find it.
QTextBrowser* PaginaDeTexto(const char* html, const char* nome, QWidget* pai) {
  auto* texto = new QTextBrowser(pai);
  texto->setObjectName(nome);
  texto->setHtml(QString::fromUtf8(html));
  return texto;
}

}  // namespace

JanelaAjuda::JanelaAjuda(QWidget* parent, Pagina inicial)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frm_ajuda");
  setWindowTitle("Ajuda");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  paginas_ = new QTabWidget(this);
  paginas_->setObjectName("paginasAjuda");
  // Loaded from the Qt resource system, so the picture is bundled with the program.
  auto* figura = new FiguraSvg(QStringLiteral(":/ui/ajuda.svg"), paginas_);
  figura->setObjectName("figuraAjuda");
  // Fixed at the drawing's own size, so the picture is never scaled by the tabs.
  figura->setFixedSize(figura->sizeHint());
  paginas_->addTab(figura, "Janela principal");
  paginas_->addTab(PaginaDeTexto(TextoAjudaBuscaEModelos(), "ajudaBuscaModelos", paginas_), "Busca e modelos");
  paginas_->addTab(PaginaDeTexto(TextoAjudaResultados(), "ajudaResultados", paginas_), "Janela de resultados");
  // Index 2 is the results page because the tabs are added as picture (0), search and models (1),
  // results (2); reordering the tabs must change this index. Any other page opens the picture.
  paginas_->setCurrentIndex(inicial == Pagina::Resultados ? 2 : 0);
  layout->addWidget(paginas_);
  bCancela_ = new QPushButton("&Fechar", this);
  bCancela_->setObjectName("bCancela");
  // As the default button, Enter closes the dialog.
  bCancela_->setDefault(true);
  layout->addWidget(bCancela_, 0, Qt::AlignRight);
  connect(bCancela_, &QPushButton::clicked, this, &QDialog::accept);
  // The dialog takes its layout's size hint and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace quorvant::ui
