// quorvant [--home DIR]: the desktop program.
#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "estado/estado_programa.h"
#include "ui/comum/mensagens.h"
#include "ui/contexto.h"
#include "ui/fluxo_janelas.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quorvant 2");
  QApplication::setWindowIcon(QIcon(":/ui/icone.svg"));

  // Qt's own dialogs (file dialogs, standard buttons) in Brazilian Portuguese, like the
  // rest of the program, whatever the system language.
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  QTranslator traducaoQt;
  if (traducaoQt.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&traducaoQt);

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

  quorvant::ui::ServicosDialogo mensagens;
  quorvant::ui::ContextoApp contexto(estado, mensagens);
  contexto.pastaExecutaveis = quorvant::PastaPrograma::PastaDoExecutavel();
  // Queued, so a window that ends the program from its own handler finishes first.
  contexto.encerraPrograma = [] { QMetaObject::invokeMethod(qApp, [] { QApplication::exit(0); }, Qt::QueuedConnection); };

  quorvant::ui::FluxoJanelas fluxo(contexto);
  fluxo.Inicia();
  return app.exec();
}
