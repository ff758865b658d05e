// The shipped map pictures: their sizes match the map views, and a position read through
// the program's map coordinates lands on the right kind of pixel (the state's land, a
// neighbour, a neighbouring country, the sea), so a click on a picture gives the right latitude and longitude.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <cmath>
#include <cstdlib>
#include <string>

#include "dados_comum_teste.h"
#include "sites/coordenadas_mapa.h"
#include "sites/estados.h"
#include "sites/selecao_mapa.h"

using namespace quorvant;
using dados_teste::Programa;

namespace {

enum class Tipo { Estado, Vizinho, Estrangeiro, Mar, TerraPais };

// Fill colours of the pictures.
QColor Cor(Tipo t) {
  switch (t) {
    case Tipo::Estado: return QColor(214, 232, 196);
    case Tipo::Vizinho: return QColor(236, 236, 230);
    case Tipo::Estrangeiro: return QColor(246, 244, 238);
    case Tipo::Mar: return QColor(212, 228, 240);
    case Tipo::TerraPais: return QColor(226, 236, 212);
  }
  return {};
}

bool Parecida(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 && std::abs(a.blue() - b.blue()) <= 6;
}

QImage Figura(const std::string& nome) {
  QImage img(QString::fromStdString(Programa("Figuras/" + nome).string()));
  EXPECT_FALSE(img.isNull()) << nome;
  return img;
}

// The pixel where a position (hundredths, latitude south negative, longitude west
// positive) is shown in a view.
QColor CorNaPosicao(const QImage& img, const VistaMapa& v, double latitude, double longitude) {
  PontoMapa p = PontoDaPosicao(v, latitude, longitude);
  PontoMapa px = MapaParaPixel(v, p.x, p.y);
  return img.pixelColor(static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)));
}

class FigurasEntregues : public ::testing::Test {
 protected:
  void SetUp() override {
    auto r = CarregaEstados(Programa("dados/estados.dat"));
    ASSERT_TRUE(r) << r.erro();
    estados_ = *r;
  }
  const InfEstados& Regiao(const std::string& uf) {
    for (int k = 1; k <= Estados::kNumEstados; ++k)
      if (estados_(k).filename == uf + ".png") return estados_(k);
    ADD_FAILURE() << uf;
    return estados_(1);
  }
  Estados estados_;
};

TEST_F(FigurasEntregues, TamanhosDasVistas) {
  QImage pais = Figura("Brasil.png");
  EXPECT_EQ(pais.width(), VistaPais().larguraPixels);
  EXPECT_EQ(pais.height(), VistaPais().alturaPixels);
  for (int k = 1; k <= Estados::kNumEstados; ++k) {
    VistaMapa v = VistaEstado(estados_(k));
    QImage img = Figura(estados_(k).filename);
    EXPECT_EQ(img.width(), v.larguraPixels) << estados_(k).filename;
    EXPECT_EQ(img.height(), v.alturaPixels) << estados_(k).filename;
  }
}

// Each state's marker sits on land in the country map and on the state's own land in its
// picture.
TEST_F(FigurasEntregues, MarcadoresSobreATerraDoProprioEstado) {
  QImage pais = Figura("Brasil.png");
  for (int k = 1; k <= Estados::kNumEstados; ++k) {
    const InfEstados& s = estados_(k);
    PontoMapa c = CentroMarcadorEstado(s);
    PontoMapa px = MapaParaPixel(VistaPais(), c.x, c.y);
    EXPECT_TRUE(Parecida(pais.pixelColor(static_cast<int>(px.x), static_cast<int>(px.y)), Cor(Tipo::TerraPais)))
        << s.nome;
    Posicao pos = PosicaoDoPonto(VistaPais(), c.x, c.y);
    QImage img = Figura(s.filename);
    EXPECT_TRUE(Parecida(CorNaPosicao(img, VistaEstado(s), pos.latitude, pos.longitude), Cor(Tipo::Estado)))
        << s.nome;
  }
}

TEST_F(FigurasEntregues, PosicoesConhecidasNasFiguras) {
  struct Caso {
    const char* uf;
    double lat, lon;  // degrees, west positive
    Tipo tipo;
  };
  const Caso casos[] = {
      {"GO", -15.79, 47.88, Tipo::Estado},   // Brasília, in the Federal District shown with Goiás
      {"AM", -3.10, 60.00, Tipo::Estado},    // Manaus
      {"RJ", -22.00, 42.50, Tipo::Estado},   {"RJ", -23.20, 42.00, Tipo::Mar},
      {"PE", -8.50, 34.60, Tipo::Mar},       {"SP", -20.00, 47.00, Tipo::Vizinho},  // Minas Gerais
      {"SC", -27.60, 48.30, Tipo::Mar},      {"BA", -13.00, 38.00, Tipo::Mar},
      {"PA", -0.50, 47.00, Tipo::Mar},       {"SE", -10.90, 37.05, Tipo::Estado},
      {"AL", -9.60, 36.20, Tipo::Estado},    {"AM", -2.00, 72.00, Tipo::Estrangeiro},  // Colombia
      {"AP", 4.50, 52.50, Tipo::Estrangeiro},  // French Guiana
      {"AP", 4.00, 50.50, Tipo::Mar},        {"RS", -31.50, 56.00, Tipo::Estrangeiro},  // Uruguay
  };
  for (const auto& c : casos) {
    const InfEstados& s = Regiao(c.uf);
    QImage img = Figura(s.filename);
    QColor cor = CorNaPosicao(img, VistaEstado(s), c.lat * 100, c.lon * 100);
    EXPECT_TRUE(Parecida(cor, Cor(c.tipo))) << c.uf << " " << c.lat << " " << c.lon << " cor " << cor.red() << ","
                                            << cor.green() << "," << cor.blue();
  }
  QImage pais = Figura("Brasil.png");
  EXPECT_TRUE(Parecida(CorNaPosicao(pais, VistaPais(), -310, 6000), Cor(Tipo::TerraPais)));  // Manaus
  EXPECT_TRUE(Parecida(CorNaPosicao(pais, VistaPais(), -2500, 4000), Cor(Tipo::Mar)));      // Atlantic
  EXPECT_TRUE(Parecida(CorNaPosicao(pais, VistaPais(), -1700, 6400), Cor(Tipo::Estrangeiro)));  // Bolivia
}

}  // namespace
