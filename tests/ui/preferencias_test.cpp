// What the program remembers between runs.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "ui/comum/preferencias.h"

namespace quorvant::ui {
namespace {

// A value never stored reads as empty; a stored one is read back by the next run, from
// the file of the program's organisation and application.
TEST(Preferencias, UltimaPastaGuardadaParaAProximaExecucao) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  for (auto escopo : {QSettings::UserScope, QSettings::SystemScope})
    QSettings::setPath(QSettings::NativeFormat, escopo, config.path());

  EXPECT_EQ(Preferencias().UltimaPasta(), "");
  Preferencias().DefineUltimaPasta("/dados/anos climáticos");
  EXPECT_EQ(Preferencias().UltimaPasta(), "/dados/anos climáticos");
  EXPECT_TRUE(QFileInfo::exists(config.path() + "/Quorvant/Quorvant 2.conf"));
}

}  // namespace
}  // namespace quorvant::ui
