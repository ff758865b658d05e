/*
 * Keeps the last dialog folder under one key of the QSettings store opened in the constructor.
 */
#include "ui/preferencias.h"

namespace quorvant::ui {

namespace {
constexpr const char* kUltimaPasta = "dialogos/ultimaPasta";
}  // namespace

Preferencias::Preferencias() : settings_(QStringLiteral("Quorvant"), QStringLiteral("Quorvant 2")) {}

// A key never written gives an invalid QVariant, which toString turns into an empty string.
QString Preferencias::UltimaPasta() const { return settings_.value(kUltimaPasta).toString(); }

void Preferencias::DefineUltimaPasta(const QString& pasta) { settings_.setValue(kUltimaPasta, pasta); }

}  // namespace quorvant::ui
