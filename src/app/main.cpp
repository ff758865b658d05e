// quorvant [--home DIR]: the desktop program.
#include <QApplication>
#include <QCommandLineParser>

#include "core/estado_programa.h"
#include "ui/fluxo_janelas.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quorvant 2");

  QCommandLineParser opcoes;
  opcoes.setApplicationDescription("Quorvant 2: ano climático sintético para projetos de energia solar");
  opcoes.addHelpOption();
  QCommandLineOption home("home", "Pasta do programa (VELTAR.ini, dados, Figuras, Projeto).", "PASTA");
  opcoes.addOption(home);
  opcoes.process(app);

  quorvant::EstadoPrograma estado;
  std::optional<std::string> pastaHome;
  if (opcoes.isSet(home)) pastaHome = opcoes.value(home).toStdString();
  estado.pasta = quorvant::PastaPrograma::Determina(pastaHome);

  quorvant::ui::FluxoJanelas fluxo(estado, quorvant::PastaPrograma::PastaDoExecutavel());
  fluxo.Inicia();
  return app.exec();
}
