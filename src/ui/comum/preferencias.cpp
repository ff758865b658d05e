/*
 * Reads and writes remembered values through one QSettings per Preferencias, with keys as
 * "group/name" paths; each getter returns an empty value for a key never written. The FV inputs go
 * through one list of key and field pairs, used both to read and to write.
 */
#include "ui/comum/preferencias.h"

namespace quorvant::ui {

namespace {
constexpr const char* kUltimaPasta = "dialogos/ultimaPasta";
// Removing this group drops the surface and geometry keys below, while the last folder and the FV
// inputs survive.
constexpr const char* kGrupoPrincipal = "principal";
constexpr const char* kInclinacao = "principal/inclinacao";
constexpr const char* kAzimute = "principal/azimute";
constexpr const char* kAlbedo = "principal/albedo";
constexpr const char* kGeometria = "principal/geometria";
// The "Energia FV" window's inputs, one key each under this group.
constexpr const char* kGrupoFV = "energia_fv/";
}  // namespace

// These organisation and application names select the settings store, so changing them loses every
// remembered value.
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

namespace {
// Calls `f` once per FV field with its key, so a field added here is both read and written.
template <class F>
void CadaEntradaFV(Preferencias::EntradasFV& e, F f) {
  f("potencia", e.potencia);
  f("modulo", e.modulo);
  f("montagem", e.montagem);
  f("perdas", e.perdas);
  f("eficiencia", e.eficiencia);
  f("razao", e.razao);
  f("consumo", e.consumo);
  f("ligacao", e.ligacao);
}
}  // namespace

Preferencias::EntradasFV Preferencias::UltimasEntradasFV() const {
  EntradasFV e;
  // Each key joins the group and the field's key, for example "energia_fv/potencia".
  CadaEntradaFV(e, [this](const char* chave, QString& v) { v = settings_.value(QString(kGrupoFV) + chave).toString(); });
  return e;
}

void Preferencias::DefineUltimasEntradasFV(const EntradasFV& entradas) {
  // A copy, because CadaEntradaFV takes the inputs by non-const reference.
  EntradasFV e = entradas;
  CadaEntradaFV(e, [this](const char* chave, QString& v) { settings_.setValue(QString(kGrupoFV) + chave, v); });
}

}  // namespace quorvant::ui
