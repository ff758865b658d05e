#pragma once
// The QApplication of a widget test, created on first use on the offscreen platform.
#include <QApplication>

namespace quorvant::teste {

inline QApplication& AplicacaoTeste() {
  static int argc = 1;
  static char nome[] = "teste_graficos";
  static char* argv[] = {nome, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: tearing it down among the static destructors at exit would run
  // after parts of Qt it still needs are gone.
  static QApplication* aplicacao = new QApplication(argc, argv);
  return *aplicacao;
}

}  // namespace quorvant::teste
