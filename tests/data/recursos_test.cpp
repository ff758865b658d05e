// The pictures bundled in the programs: every resource loads and draws something, every
// picture of the source tree is bundled, and the pictures of the program folder load.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "dados_comum_teste.h"

// The chart widgets' pictures live in a static library and are registered on first use
// (outside any namespace, as the registration needs).
static void RegistraRecursosGraficos() { Q_INIT_RESOURCE(graficos); }

namespace {

namespace fs = std::filesystem;

// Qt's own resources are not the program's.
bool DoPrograma(const QString& recurso) { return !recurso.startsWith(":/qt-project.org"); }

QStringList RecursosDoPrograma() {
  RegistraRecursosGraficos();
  QStringList recursos;
  QDirIterator it(":/", QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString r = it.next();
    if (DoPrograma(r)) recursos << r;
  }
  recursos.sort();
  return recursos;
}

// Pixels that are not fully transparent.
int PixelsVisiveis(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 0 ? 1 : 0;
  return n;
}

// Pixels that differ from the top-left one: a picture of one colour shows nothing.
int PixelsDiferentes(const QImage& img) {
  const QRgb canto = img.pixel(0, 0);
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) != canto ? 1 : 0;
  return n;
}

QImage DesenhoSvg(QSvgRenderer& svg) {
  QSize tamanho = svg.defaultSize();
  if (tamanho.width() < 64) tamanho.scale(64, 64, Qt::KeepAspectRatioByExpanding);
  QImage img(tamanho, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  svg.render(&p);
  return img;
}

QByteArray Conteudo(const QString& recurso) {
  QFile f(recurso);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

TEST(RecursosEmbutidos, EveryResourceLoadsAndDrawsSomething) {
  const QStringList recursos = RecursosDoPrograma();
  ASSERT_FALSE(recursos.isEmpty());
  for (const QString& r : recursos) {
    SCOPED_TRACE(r.toStdString());
    EXPECT_FALSE(Conteudo(r).isEmpty());
    if (r.endsWith(".svg")) {
      QSvgRenderer svg(r);
      ASSERT_TRUE(svg.isValid());
      EXPECT_FALSE(svg.defaultSize().isEmpty());
      EXPECT_GT(PixelsVisiveis(DesenhoSvg(svg)), 0);
    } else if (r.endsWith(".png")) {
      QImage img(r);
      ASSERT_FALSE(img.isNull());
      EXPECT_GT(PixelsVisiveis(img), 0);
    }
  }
}

// A picture added to the source tree but left out of the resource lists would never be
// loaded here: each one must be bundled with the same content.
TEST(RecursosEmbutidos, EveryPictureOfTheSourceIsBundled) {
  std::set<QByteArray> embutidos;
  for (const QString& r : RecursosDoPrograma()) embutidos.insert(Conteudo(r));
  int figuras = 0;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(QUORVANT_SOURCE_DIR) / "src")) {
    if (e.path().extension() != ".svg") continue;
    std::ifstream f(e.path(), std::ios::binary);
    const std::string texto{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(embutidos.count(QByteArray::fromStdString(texto))) << e.path();
    ++figuras;
  }
  EXPECT_GT(figuras, 0);
}

TEST(RecursosEmbutidos, EveryPictureOfTheProgramFolderLoads) {
  int figuras = 0;
  for (const auto& e : fs::directory_iterator(dados_teste::Programa("Figuras"))) {
    if (e.path().extension() != ".png") continue;
    QImage img(QString::fromStdString(e.path().string()));
    ASSERT_FALSE(img.isNull()) << e.path();
    EXPECT_GT(PixelsDiferentes(img), 0) << e.path();
    ++figuras;
  }
  EXPECT_EQ(figuras, 27);  // the country and its 26 regions
}

}  // namespace
