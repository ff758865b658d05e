#pragma once
// Fixtures of the main-window tests: a program folder copied from the shipped data, a
// message service that answers by itself, the window's controls found by their object
// names, and helpers that press the maps.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "charts/grafano.h"
#include "estado/estado_programa.h"
#include "pasta_temporaria.h"
#include "sites/estados.h"
#include "sites/selecao_mapa.h"
#include "ui/comum/mensagens.h"
#include "ui/comum/preferencias.h"
#include "ui/contexto.h"
#include "ui/mapa/escolha_local.h"
#include "ui/mapa/mapa_estado.h"
#include "ui/mapa/mapa_pais.h"
#include "ui/mapa/quadro_mapa.h"
#include "ui/principal.h"
#include "ui/superficie/controle_superficie.h"

namespace apoio {

namespace fs = std::filesystem;

inline std::string LeArquivo(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// A message box seen by a test, and its answers (Yes unless told otherwise). Every window
// of the context, the results window too, asks through it.
struct MensagensTeste : quorvant::ui::ServicosDialogo {
  struct Caixa {
    QString titulo, texto;
    quorvant::ui::IconeMensagem icone;
    bool pergunta;
  };
  std::vector<Caixa> vistas;
  std::deque<bool> respostas;

  void Informa(QWidget*, const QString& titulo, const QString& texto, quorvant::ui::IconeMensagem icone) override {
    vistas.push_back({titulo, texto, icone, false});
  }
  bool Pergunta(QWidget*, const QString& titulo, const QString& texto, quorvant::ui::IconeMensagem icone) override {
    vistas.push_back({titulo, texto, icone, true});
    if (respostas.empty()) return true;
    const bool r = respostas.front();
    respostas.pop_front();
    return r;
  }
  std::optional<QString> Abrir(QWidget*, const QString&, const QString&, const QString&) override {
    if (arquivos.empty()) return std::nullopt;
    const QString r = arquivos.front();
    arquivos.pop_front();
    if (r.isEmpty()) return std::nullopt;
    return r;
  }
  QString Ultima() const { return vistas.empty() ? QString() : vistas.back().texto; }

  std::deque<QString> arquivos;  // answers of the file dialogs, in order (empty: cancel)
};

// A control of a window by its object name (the names of the form); fails the test
// when there is none.
template <class T = QWidget>
T* Filho(const QObject* janela, const char* nome) {
  T* filho = janela->findChild<T*>(QString::fromLatin1(nome));
  EXPECT_NE(filho, nullptr) << "a janela não tem " << nome;
  return filho;
}

// The main window's site picking: the map area, its regions, grids and picks.
inline quorvant::ui::EscolhaLocal* Escolha(const QObject* janela) {
  return Filho<quorvant::ui::EscolhaLocal>(janela, "areaMapa");
}

// A program folder with the shipped data (VELTAR.ini, dados/, Figuras/).
class PastaPrograma {
 public:
  explicit PastaPrograma(bool comVeltar = true) {
    const fs::path origem = fs::path(QUORVANT_SOURCE_DIR) / "programa";
    fs::copy(origem, pasta_.caminho(), fs::copy_options::recursive);
    if (!comVeltar) fs::remove(pasta_.caminho() / "VELTAR.ini");
    fs::create_directories(pasta_.caminho() / "Projeto" / "DadosClima");
  }
  const fs::path& raiz() const { return pasta_.caminho(); }
  void Escreve(const std::string& relativo, const std::string& conteudo) const {
    std::ofstream f(pasta_.caminho() / relativo, std::ios::binary);
    f << conteudo;
  }

 private:
  PastaTemporaria pasta_;
};

// The remembered settings of this test program live in a folder of its own (never the
// user's, nor another test program's); each window starts with nothing remembered.
inline void PreferenciasDeTeste() {
  static const PastaTemporaria pasta;
  const QString caminho = QString::fromStdString(pasta.caminho().string());
  for (auto escopo : {QSettings::UserScope, QSettings::SystemScope})
    QSettings::setPath(QSettings::NativeFormat, escopo, caminho);
  quorvant::ui::Preferencias().EsquecePrincipal();
}

// The run's state and services around a program folder.
struct Ambiente {
  explicit Ambiente(bool comVeltar = true) : pasta(comVeltar), contexto(estado, mensagens) {
    PreferenciasDeTeste();
    estado.pasta = quorvant::PastaPrograma(pasta.raiz());
    contexto.pastaExecutaveis = pasta.raiz() / "sem-instalador";
    contexto.encerraPrograma = [this] { ++encerramentos; };
    contexto.sementeGeracao = 12345;
  }
  PastaPrograma pasta;
  quorvant::EstadoPrograma estado;
  MensagensTeste mensagens;
  quorvant::ui::ContextoApp contexto;
  int encerramentos = 0;
};

// A loaded main window on the shipped data.
struct JanelaPrincipal : Ambiente {
  explicit JanelaPrincipal(bool comVeltar = true) : Ambiente(comVeltar) {
    janela = std::make_unique<quorvant::ui::Principal>(contexto);
    carregou = janela->Carrega();
    janela->show();
  }
  template <class T = QWidget>
  T* Filho(const char* nome) const {
    return apoio::Filho<T>(janela.get(), nome);
  }
  quorvant::ui::EscolhaLocal* escolha() const { return Escolha(janela.get()); }

  std::unique_ptr<quorvant::ui::Principal> janela;
  bool carregou = false;
};

// The pixel of a map point, and mouse events at it.
inline QPoint Pixel(const quorvant::ui::QuadroMapa* mapa, quorvant::PontoMapa p) {
  return mapa->PixelDoPonto(p).toPoint();
}

inline void Pressiona(quorvant::ui::QuadroMapa* mapa, quorvant::PontoMapa p, Qt::MouseButton botao = Qt::LeftButton) {
  QTest::mousePress(mapa, botao, {}, Pixel(mapa, p));
}

inline void Solta(quorvant::ui::QuadroMapa* mapa, quorvant::PontoMapa p, Qt::MouseButton botao = Qt::LeftButton) {
  QTest::mouseRelease(mapa, botao, {}, Pixel(mapa, p));
}

inline void Clica(quorvant::ui::QuadroMapa* mapa, quorvant::PontoMapa p) {
  Pressiona(mapa, p);
  Solta(mapa, p);
}

// A move with the left button held.
inline void Arrasta(quorvant::ui::QuadroMapa* mapa, quorvant::PontoMapa p) {
  const QPointF local = Pixel(mapa, p);
  QMouseEvent e(QEvent::MouseMove, local, mapa->mapToGlobal(local), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(mapa, &e);
}

// The map point where the pixel under a map point is read back (what a press there gives).
inline quorvant::PontoMapa PontoLido(const quorvant::ui::QuadroMapa* mapa, quorvant::PontoMapa p) {
  return mapa->PontoDoPixel(QPointF(Pixel(mapa, p)));
}

// Index (1..26) of the state with that name in the shipped regions.
inline int IndiceEstado(const quorvant::Estados& estados, const std::string& nome) {
  for (int k = 1; k <= quorvant::Estados::kNumEstados; ++k)
    if (estados(k).nome == nome) return k;
  return 0;
}

// The twelve values a monthly chart shows, January first.
inline std::array<float, 12> Valores(const quorvant::GrafAno* g) {
  std::array<float, 12> v{};
  for (int m = 1; m <= 12; ++m) v[static_cast<std::size_t>(m - 1)] = g->ValorMes(static_cast<int16_t>(m));
  return v;
}

// A complete station of the loaded list inside the picture of `regiao` (its number in
// the list, from 1), or 0 when there is none.
inline int EstacaoCompleta(const quorvant::EstadoPrograma& estado, const quorvant::InfEstados& regiao) {
  const auto estacoes = quorvant::EstacoesCarregadas(estado);
  for (std::size_t i = 0; i < estacoes.size(); ++i)
    if (estacoes[i].Completo() && quorvant::DentroDoEstado(regiao, estacoes[i].latitude, estacoes[i].longitude))
      return static_cast<int>(i + 1);
  return 0;
}

// The twelve monthly radiation values of a site record, January first.
inline std::array<float, 12> Rad(const quorvant::tRad& r) {
  std::array<float, 12> v{};
  for (int m = 1; m <= 12; ++m) v[static_cast<std::size_t>(m - 1)] = r.Rad(m);
  return v;
}

}  // namespace apoio
