#include "ui/comum/preferencias.h"

namespace quorvant::ui {

namespace {
constexpr const char* kUltimaPasta = "dialogos/ultimaPasta";
constexpr const char* kGrupoPrincipal = "principal";
constexpr const char* kInclinacao = "principal/inclinacao";
constexpr const char* kAzimute = "principal/azimute";
constexpr const char* kAlbedo = "principal/albedo";
constexpr const char* kGeometria = "principal/geometria";
}  // namespace

Preferencias::Preferencias() : settings_(QStringLiteral("Quorvant"), QStringLiteral("Quorvant 2")) {}

QString Preferencias::UltimaPasta() const { return settings_.value(kUltimaPasta).toString(); }

void Preferencias::DefineUltimaPasta(const QString& pasta) { settings_.setValue(kUltimaPasta, pasta); }

Preferencias::Superficie Preferencias::UltimaSuperficie() const {
  return {settings_.value(kInclinacao).toString(), settings_.value(kAzimute).toString(),
          settings_.value(kAlbedo).toString()};
}

void Preferencias::DefineUltimaSuperficie(const Superficie& s) {
  settings_.setValue(kInclinacao, s.inclinacao);
  settings_.setValue(kAzimute, s.azimute);
  settings_.setValue(kAlbedo, s.albedo);
}

QByteArray Preferencias::GeometriaPrincipal() const { return settings_.value(kGeometria).toByteArray(); }

void Preferencias::DefineGeometriaPrincipal(const QByteArray& geometria) { settings_.setValue(kGeometria, geometria); }

void Preferencias::EsquecePrincipal() { settings_.remove(kGrupoPrincipal); }

}  // namespace quorvant::ui
