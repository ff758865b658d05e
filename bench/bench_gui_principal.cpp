// The main window on the shipped data, offscreen: its load, opening a state, one pick
// while dragging over a state map under each option, and one accepted tilt change.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <memory>

#include "sites/selecao_mapa.h"
#include "ui/contexto.h"
#include "estado/estado_programa.h"
#include "ui/mapa/escolha_local.h"
#include "ui/mapa/mapa_estado.h"
#include "ui/mapa/mapa_pais.h"
#include "ui/principal.h"
#include "ui/superficie/controle_superficie.h"

namespace {

using namespace quorvant;
using namespace quorvant::ui;

struct SemMensagens : ServicosDialogo {
  void Informa(QWidget*, const QString&, const QString&, IconeMensagem) override {}
  bool Pergunta(QWidget*, const QString&, const QString&, IconeMensagem) override { return false; }
};

// A copy of the shipped program folder, and a loaded main window on it.
struct Programa {
  Programa() : contexto(estado, mensagens) {
    raiz = std::filesystem::temp_directory_path() / "bench_gui_principal";
    std::filesystem::remove_all(raiz);
    std::filesystem::copy(std::filesystem::path(QUORVANT_SOURCE_DIR) / "programa", raiz,
                          std::filesystem::copy_options::recursive);
    estado.pasta = PastaPrograma(raiz);
  }
  ~Programa() { std::filesystem::remove_all(raiz); }
  std::filesystem::path raiz;
  EstadoPrograma estado;
  SemMensagens mensagens;
  ContextoApp contexto;
};

// The window's controls by their object names.
template <class T>
T* Filho(const QObject* janela, const char* nome) {
  return janela->findChild<T*>(QString::fromLatin1(nome));
}
EscolhaLocal* Escolha(const QObject* janela) { return Filho<EscolhaLocal>(janela, "areaMapa"); }

int EstadoRS(const Principal& p) {
  for (int k = 1; k <= Estados::kNumEstados; ++k)
    if (Escolha(&p)->estados()(k).nome == "Rio Grande do Sul") return k;
  return 1;
}

void Pressiona(QuadroMapa* mapa, PontoMapa ponto, QEvent::Type tipo = QEvent::MouseButtonPress) {
  const QPointF px = mapa->PixelDoPonto(ponto);
  QMouseEvent e(tipo, px, mapa->mapToGlobal(px), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(mapa, &e);
}

void BM_CarregaPrincipal(benchmark::State& state) {
  Programa prog;
  for (auto _ : state) {
    Principal p(prog.contexto);
    benchmark::DoNotOptimize(p.Carrega());
  }
}
BENCHMARK(BM_CarregaPrincipal)->Unit(benchmark::kMillisecond);

void BM_AbreEstadoERetorna(benchmark::State& state) {
  Programa prog;
  Principal p(prog.contexto);
  p.Carrega();
  const PontoMapa marcador = CentroMarcadorEstado(Escolha(&p)->estados()(EstadoRS(p)));
  for (auto _ : state) {
    Pressiona(Filho<MapaPais>(&p, "pbMapa"), marcador);
    p.Retorna();
  }
}
BENCHMARK(BM_AbreEstadoERetorna)->Unit(benchmark::kMillisecond);

// One move of the pointer with the left button held over the state map, between
// stations: nearest-station search, the site's 60 values and the twelve tilted values.
void Arrasto(benchmark::State& state, bool interpolacao) {
  Programa prog;
  Principal p(prog.contexto);
  p.Carrega();
  const InfEstados& rs = Escolha(&p)->estados()(EstadoRS(p));
  Pressiona(Filho<MapaPais>(&p, "pbMapa"), CentroMarcadorEstado(rs));
  if (interpolacao) Filho<QRadioButton>(&p, "optInterpolacao")->setChecked(true);
  const VistaMapa v = Filho<MapaEstado>(&p, "mapa")->vista();
  const PontoMapa a = PontoDaPosicao(v, -3100, 5300), b = PontoDaPosicao(v, -3050, 5250);
  bool alterna = false;
  for (auto _ : state) {
    Pressiona(Filho<MapaEstado>(&p, "mapa"), (alterna = !alterna) ? a : b, QEvent::MouseMove);
  }
}
void BM_ArrastoMapas(benchmark::State& state) { Arrasto(state, false); }
void BM_ArrastoInterpolacao(benchmark::State& state) { Arrasto(state, true); }
BENCHMARK(BM_ArrastoMapas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArrastoInterpolacao)->Unit(benchmark::kMicrosecond);

// An accepted tilt text: validation, the chart redrawn with the old values, then the
// twelve tilted values recomputed (about 450 hourly tilted-surface computations).
void BM_MudaInclinacao(benchmark::State& state) {
  Programa prog;
  Principal p(prog.contexto);
  p.Carrega();
  Pressiona(Filho<MapaPais>(&p, "pbMapa"), {7398 - 4800.0, 551 + 1500.0});
  bool alterna = false;
  for (auto _ : state) Filho<ControleSuperficie>(&p, "superficie")->tSlope()->setText((alterna = !alterna) ? "30" : "31");
}
BENCHMARK(BM_MudaInclinacao)->Unit(benchmark::kMicrosecond);

}  // namespace
