#include <gtest/gtest.h>

#include "apoio_sites.h"
#include "pasta_temporaria.h"
#include "sites/coordenadas_mapa.h"
#include "sites/estados.h"
#include "sites/estimativa.h"
#include "sites/selecao_mapa.h"

using namespace quorvant;

namespace {

TEST(Estados, ReadsTwentySixRecords) {
  std::string t = apoio::ArquivoEstados();
  // Latin-1 name, unquoted text, blanks, a blank line, a record over two lines.
  t.replace(t.find("\"Estado 2\""), 10, " S\xE3o Paulo ");
  t.replace(t.find("\"Estado 3\",130"), 14, "\r\n\r\n\"Par\xE1\",\n130");
  auto r = InterpretaEstados(t + "lixo depois,1,2\r\n");
  ASSERT_TRUE(r) << r.erro();
  const InfEstados& rs = (*r)(1);
  EXPECT_EQ(rs.nome, "Rio Grande do Sul");
  EXPECT_EQ(rs.latitude, -3000);  // 500 - 3500
  EXPECT_EQ(rs.longitude, 5300);
  EXPECT_EQ(rs.LimNorte, -2700);
  EXPECT_EQ(rs.LimSul, -3375);
  EXPECT_EQ(rs.LimLeste, 4950);
  EXPECT_EQ(rs.LimOeste, 5750);
  EXPECT_EQ(rs.filename, "rs.png");
  EXPECT_EQ(rs.height, 6000);
  EXPECT_EQ(rs.left, 100);
  EXPECT_EQ(rs.top, 200);
  EXPECT_EQ(rs.width, 7500);
  EXPECT_EQ(rs.Aconst, 25);
  EXPECT_EQ(rs.Bconst, 50);
  EXPECT_EQ(rs.Cidades, 0);
  EXPECT_EQ((*r)(2).nome, "São Paulo");
  EXPECT_EQ((*r)(3).nome, "Pará");
  EXPECT_EQ((*r)(3).latitude, 370);
  EXPECT_EQ((*r)(26).filename, "e26.png");
  EXPECT_EQ(r->EstadoAtual, 0);
  EXPECT_EQ(r->Aberto(), nullptr);

  // UTF-8 files are taken as they are.
  std::string utf8 = apoio::ArquivoEstados();
  auto u = InterpretaEstados("\"Amapá\"" + utf8.substr(utf8.find(',')));
  ASSERT_TRUE(u);
  EXPECT_EQ((*u)(1).nome, "Amapá");
}

TEST(Estados, MissingShortOrBadFilesAreClearErrors) {
  PastaTemporaria pasta;
  auto r = CarregaEstados(pasta.caminho() / "estados.dat");
  ASSERT_FALSE(r);
  EXPECT_NE(r.erro().find("não encontrado"), std::string::npos);

  apoio::EscreveBytes(pasta.caminho() / "estados.dat", apoio::ArquivoEstados(25));
  r = CarregaEstados(pasta.caminho() / "estados.dat");
  ASSERT_FALSE(r);
  EXPECT_NE(r.erro().find("registro 26"), std::string::npos) << r.erro();

  std::string t = apoio::ArquivoEstados();
  auto ruim = InterpretaEstados(t.replace(t.find("4500"), 4, "45x0"));
  ASSERT_FALSE(ruim);
  EXPECT_NE(ruim.erro().find("registro 2, campo 9"), std::string::npos) << ruim.erro();
  t = apoio::ArquivoEstados();
  EXPECT_FALSE(InterpretaEstados(t.replace(t.find("6000"), 4, "40000")));
  EXPECT_FALSE(InterpretaEstados(""));
}

TEST(CoordenadasMapa, CountryAndStateViews) {
  VistaMapa pais = VistaPais();
  Posicao p = PosicaoDoPonto(pais, 2000, 3000);
  EXPECT_EQ(p.longitude, 5398);
  EXPECT_EQ(p.latitude, -2449);
  p = PosicaoDoPonto(pais, 2000.5, 2999.5);  // whole parts towards minus infinity
  EXPECT_EQ(p.longitude, 5397);
  EXPECT_EQ(p.latitude, -2448);
  p = PosicaoDoPonto(pais, 0, 3901);  // corners: 73.98° W, 33.50° S
  EXPECT_EQ(p.longitude, 7398);
  EXPECT_EQ(p.latitude, -3350);
  PontoMapa px = MapaParaPixel(pais, 3936, 3901);
  EXPECT_DOUBLE_EQ(px.x, 316);
  EXPECT_DOUBLE_EQ(px.y, 299);
  PontoMapa volta = PixelParaMapa(pais, 158, 149.5);
  EXPECT_DOUBLE_EQ(volta.x, 1968);
  EXPECT_DOUBLE_EQ(volta.y, 1950.5);

  InfEstados rs = (*InterpretaEstados(apoio::ArquivoEstados()))(1);
  VistaMapa v = VistaEstado(rs);
  EXPECT_EQ(v.LimOesteVista, 5750);
  EXPECT_EQ(v.LimNorteVista, -2700);
  EXPECT_EQ(v.LarguraVista, 800);
  EXPECT_EQ(v.AlturaVista, 675);
  EXPECT_EQ(v.larguraPixels, 500);
  EXPECT_EQ(v.alturaPixels, 400);
  EXPECT_EQ(v.esquerdaPixels, 34);
  p = PosicaoDoPonto(v, 633, 303);
  EXPECT_EQ(p.longitude, 5117);
  EXPECT_EQ(p.latitude, -3003);
  PontoMapa c = PontoDaPosicao(v, -3003, 5117);
  EXPECT_DOUBLE_EQ(c.x, 633);
  EXPECT_DOUBLE_EQ(c.y, 303);
  EXPECT_EQ(RaioMarcadorEstacao(rs), 10);  // max(800/80, 675/78 -> 8)
  EXPECT_TRUE(DentroDoEstado(rs, -2700, 4950));
  EXPECT_FALSE(DentroDoEstado(rs, -2699, 5000));
  EXPECT_FALSE(DentroDoEstado(rs, -3000, 5751));
}

TEST(CoordenadasMapa, TooltipText) {
  EXPECT_EQ(TextoDicaPonto(-2449 / 100.0, 5398 / 100.0), "-24.49°, 53.98°");
  EXPECT_EQ(TextoDicaPonto(-3.5, 45.123456), "-3.5°, 45.12°");
  EXPECT_EQ(TextoDicaPonto(0.0, -1.25), " 0°,-1.25°");
}

TEST(SelecaoMapa, StateMarkerHitTest) {
  Estados e;
  e(3).latitude = 1000;
  e(3).longitude = 5000;  // marker centre x = 2398
  auto centro = CentroMarcadorEstado(e(3));
  EXPECT_DOUBLE_EQ(centro.x, 2398);
  EXPECT_DOUBLE_EQ(centro.y, 1000);
  EXPECT_EQ(EstadoSobPonto(e, 2398 + 35, 1000 - 35), 3);
  EXPECT_EQ(EstadoSobPonto(e, 2398 - 35, 1035.9), 3);
  EXPECT_EQ(EstadoSobPonto(e, 2398 + 36, 1000), 0);
  EXPECT_EQ(EstadoSobPonto(e, 2398, 1036), 0);
  // Two markers within reach: the higher index wins.
  e(7).latitude = 1030;
  e(7).longitude = 5030;
  EXPECT_EQ(EstadoSobPonto(e, 2398 - 10, 1010), 7);
  EXPECT_EQ(EstadoSobPonto(e, 2398 + 30, 990), 3);
}

TEST(SelecaoMapa, PickSnapsToAStationUnderEitherOption) {
  Matrizes m;
  for (int mes = 1; mes <= 12; ++mes) m.Celula(92, 59, mes, kGradeTMed, 21);
  std::vector<tRad> estacoes = {apoio::Estacao("Perto", -3003 + 9, 5123 + 4)};
  for (FonteSelecao f : {FonteSelecao::Mapas, FonteSelecao::Interpolacao}) {
    Selecao s = SelecionaPonto(estacoes, m, f, -3003, 5123);
    EXPECT_EQ(s.estacao, 1);
    EXPECT_EQ(s.registro.nome, "Perto");
  }
  Selecao s = SelecionaPonto(estacoes, m, FonteSelecao::Mapas, -3000, 5119);  // 6 and 8 from the station: exactly 10
  EXPECT_EQ(s.estacao, 0);
  EXPECT_EQ(s.registro.nome, "Interpolado");
  EXPECT_EQ(s.registro.TMed(5), 21.0f);
  s = SelecionaPonto(estacoes, m, FonteSelecao::Interpolacao, -3000, 5119);
  EXPECT_FLOAT_EQ(s.registro.TMed(5), 25.0f);
  // A map point of the country map.
  tRad r = SelecionaMapas(m, VistaPais(), 7398 - 5123 + 0.5, 551 + 3003 + 0.25);
  EXPECT_EQ(r.latitude, -3003);
  EXPECT_EQ(r.longitude, 5122);
}

}  // namespace
