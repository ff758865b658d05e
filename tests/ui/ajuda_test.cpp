// The help window shows its whole picture above the close button.
#include "ui/comum/ajuda.h"

#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "ui/comum/figura_svg.h"

using quorvant::ui::FiguraSvg;
using quorvant::ui::JanelaAjuda;
using quorvant::ui::TextoAjudaBuscaEModelos;
using quorvant::ui::TextoAjudaResultados;

TEST(Ajuda, ShowsTheWholePicture) {
  JanelaAjuda ajuda;
  ajuda.adjustSize();
  auto* figura = ajuda.findChild<FiguraSvg*>("figuraAjuda");
  ASSERT_TRUE(figura);
  EXPECT_EQ(figura->size(), QSize(720, 540));
  EXPECT_GE(ajuda.width(), 720);
  EXPECT_GE(ajuda.height(), 540 + ajuda.bCancela()->height());
}

// Beside the main window's steps, the help explains the results window and what the
// picture leaves out; the results window opens it on its own page.
TEST(Ajuda, CoversTheResultsWindowTheSearchAndTheModels) {
  const QString resultados = QString::fromUtf8(TextoAjudaResultados());
  for (const char* trecho : {"Ferramentas do gráfico", "ler valores", "Orientação", "Abrir", "EPW, SAM CSV, TMY3",
                             "Exportar ano", "fuso", "Qualidade", "Mensal", "Tabelas"})
    EXPECT_TRUE(resultados.contains(QString::fromUtf8(trecho))) << trecho;
  const QString outros = QString::fromUtf8(TextoAjudaBuscaEModelos());
  for (const char* trecho : {"caixa de busca", "Modelo horário", "Autorregressivo", "Persistente"})
    EXPECT_TRUE(outros.contains(QString::fromUtf8(trecho))) << trecho;

  JanelaAjuda principal;
  EXPECT_EQ(principal.paginas()->count(), 3);
  EXPECT_EQ(principal.paginas()->currentIndex(), 0);
  JanelaAjuda deResultados(nullptr, JanelaAjuda::Pagina::Resultados);
  EXPECT_EQ(deResultados.paginas()->currentWidget()->objectName(), "ajudaResultados");
}
