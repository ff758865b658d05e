// Demonstration of the chart widgets: a year of hourly irradiation on the line chart
// and six monthly bar charts. With --salvar DIR it writes grafico_ano.png,
// grafico_mensal.png and grafico_janeiro.png into DIR and ends.
#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "ano_sintetico.h"
#include "charts/cgraph.h"
#include "charts/cores.h"
#include "charts/grafano.h"

using namespace quorvant;

namespace {

std::shared_ptr<CLinCurve> CurvaDoAno(const std::vector<double>& valores, Cor cor) {
  auto curva = std::make_shared<CLinCurve>();
  curva->AllocateSizeToPoints(static_cast<int32_t>(valores.size()));
  for (size_t i = 0; i < valores.size(); ++i) curva->SetPoint(static_cast<int32_t>(i), static_cast<double>(i), valores[i]);
  curva->Color = cor;
  return curva;
}

struct Mensal {
  const char* titulo;
  float maximo;
  Cor cor;
  std::array<float, 12> valores;
};

}  // namespace

int main(int argc, char** argv) {
  const bool salvar = argc >= 3 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--salvar");
  if (salvar && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  const std::vector<double> ano = exemplo::IrradiacaoHorariaSintetica();

  CGraph grafico;
  grafico.setWindowTitle(QString::fromUtf8("Quorvant 2 - Irradiação global horária"));
  grafico.resize(716, 368);
  grafico.SetScaleLeft(0);
  grafico.SetScaleRight(8760);
  grafico.SetScaleTop(1100);
  grafico.SetScaleBottom(0);
  grafico.AddGraphData(CurvaDoAno(ano, CorRGB(255, 190, 40)), "Global");

  QWidget painel;
  painel.setWindowTitle(QString::fromUtf8("Quorvant 2 - Médias mensais"));
  painel.setStyleSheet("background: white;");
  auto* grade = new QGridLayout(&painel);
  const std::array<float, 12> rad = exemplo::RadiacaoMensalSintetica(ano);
  const Mensal graficos[] = {
      {"Radiação (kWh/m²)", 7, CorRGB(0, 255, 0), rad},
      {"Radiação inclinada (kWh/m²)", 7, CorRGB(255, 255, 0),
       {5.1f, 5.3f, 5.6f, 5.7f, 5.5f, 5.2f, 5.4f, 5.8f, 5.6f, 5.5f, 5.2f, 5.0f}},
      {"Umidade relativa (%)", 100, CorRGB(0, 255, 255), {78, 79, 80, 79, 78, 76, 74, 71, 72, 75, 76, 78}},
      {"Temperatura máxima (°C)", 40, CorRGB(0, 0, 255), {30, 30.5f, 29.6f, 27.8f, 25.2f, 24, 23.8f, 25.1f, 25.6f, 27, 28.4f, 29.5f}},
      {"Temperatura média (°C)", 40, CorRGB(0, 0, 255), {25, 25.3f, 24.6f, 22.7f, 20, 18.6f, 18.1f, 19.2f, 20.1f, 21.8f, 23.2f, 24.3f}},
      {"Temperatura mínima (°C)", 40, CorRGB(0, 0, 255), {20.3f, 20.5f, 19.8f, 17.8f, 15, 13.4f, 12.8f, 13.8f, 15.1f, 17, 18.3f, 19.5f}},
  };
  int i = 0;
  for (const Mensal& m : graficos) {
    auto* caixa = new QVBoxLayout;
    auto* titulo = new QLabel(QString::fromUtf8(m.titulo), &painel);
    auto* barras = new GrafAno(&painel);
    barras->setFixedSize(145, 97);
    barras->Maximo = m.maximo;
    barras->Cor = m.cor;
    for (int16_t mes = 1; mes <= 12; ++mes) {
      barras->Indice(static_cast<int16_t>(mes - 1));
      barras->Valor(m.valores[static_cast<size_t>(mes - 1)]);
    }
    barras->Redesenha();
    caixa->addWidget(titulo);
    caixa->addWidget(barras);
    grade->addLayout(caixa, i / 3, i % 3);
    ++i;
  }

  if (salvar) {
    const QDir pasta(QString::fromLocal8Bit(argv[2]));
    grafico.show();
    painel.show();
    app.processEvents();
    bool ok = grafico.grab().save(pasta.filePath("grafico_ano.png")) &&
              painel.grab().save(pasta.filePath("grafico_mensal.png"));
    // The results window's view of January with the crosshair of value reading.
    grafico.SetScaleRight(720);
    grafico.SetScaleTop(1000);
    grafico.TrackPointD(1, 302);
    ok = ok && grafico.grab().save(pasta.filePath("grafico_janeiro.png"));
    return ok ? 0 : 1;
  }
  grafico.show();
  painel.show();
  return app.exec();
}
