#pragma once
// RadManual: typing or correcting a station's name, position and 60 monthly values.
// The window only edits, checks and reports; the main window does the database work in
// its handlers of the signals below.
#include <QDialog>
#include <array>

#include "core/trad.h"
#include "sites/entrada_manual.h"
#include "ui/manual/caixa_manual.h"

class QLabel;
class QPushButton;

namespace quorvant::ui {

class ServicosDialogo;

class RadManual : public QDialog {
  Q_OBJECT
 public:
  RadManual(ServicosDialogo& mensagens, QWidget* parent = nullptr);

  // Fills the boxes from a record, sets the mode by its name ("Interpolado": a new
  // station) and shows the window modally (the other windows wait until it is hidden).
  void Mostrar(const quorvant::tRad& local);
  // Hides the window; it stays ready for the next use.
  void Fechar();

  // Checks the name, the values and the coordinates; on the first bad box shows its
  // message and puts the focus there.
  bool ValidaDados();
  // Reads the boxes and raises Change, then QuerendoFechar.
  void EnviaDados();

  // Writes the 60 values and the other normals of a record into the boxes (the captures).
  void PreencheValores(const quorvant::tRad& valores);
  // Writes a whole record (position, name and values) into the boxes, for the user to
  // review before "Incluir" (the import of a measured file).
  void PreencheRegistro(const quorvant::tRad& registro);

  // The boxes as typed.
  TextosEntradaManual Textos() const;

  bool NovaEstacao() const { return novaEstacao_; }

  CaixaManual* tLatitude() const { return tLatitude_; }
  CaixaManual* tLongitude() const { return tLongitude_; }
  CaixaManual* tNome() const { return tNome_; }
  // Month 1..12.
  CaixaManual* tRad(int mes) const { return caixas_[0][static_cast<std::size_t>(mes - 1)]; }
  CaixaManual* tURel(int mes) const { return caixas_[1][static_cast<std::size_t>(mes - 1)]; }
  CaixaManual* tTMax(int mes) const { return caixas_[2][static_cast<std::size_t>(mes - 1)]; }
  CaixaManual* tTMed(int mes) const { return caixas_[3][static_cast<std::size_t>(mes - 1)]; }
  CaixaManual* tTMin(int mes) const { return caixas_[4][static_cast<std::size_t>(mes - 1)]; }
  // Field k of kCamposNormais (the other normals), month 1..12; empty: not known.
  CaixaManual* tNormal(std::size_t k, int mes) const { return normais_[k][static_cast<std::size_t>(mes - 1)]; }
  CaixaManual* tAltitude() const { return tAltitude_; }
  CaixaManual* tCodigo() const { return tCodigo_; }
  QPushButton* bOk() const { return bOk_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  QPushButton* bIncluirExcluir() const { return bIncluirExcluir_; }
  QPushButton* bImportarInterpolacao() const { return bImportarInterpolacao_; }
  QPushButton* bImportarMapas() const { return bImportarMapas_; }
  QPushButton* bImportarArquivo() const { return bImportarArquivo_; }
  QPushButton* bAnoTipico() const { return bAnoTipico_; }

 signals:
  // The record to store: NewLat, NewLong, NewNome and the 60 values.
  void Change(const quorvant::tRad& registro);
  void QuerendoFechar();
  void ApagarEstacao(const QString& nome);
  void ImportarMapas();
  void ImportarInterpolacao();
  // "Importar arquivo…": the main window asks for a measured file and fills the boxes.
  void ImportarArquivo();
  // "Ano típico…": the main window opens the typical-year window.
  void AnoTipico();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Salvar();
  void IncluirExcluir();
  void Capturar(bool mapas);
  // A negative longitude that would be in Brazil as a western one: asks whether the
  // west was meant and, on Yes, turns the box's sign.
  void ConfereLongitude();
  CaixaManual* Caixa(CampoManual campo, int mes) const;

  ServicosDialogo& mensagens_;
  bool novaEstacao_ = false;
  CaixaManual* tLatitude_;
  CaixaManual* tLongitude_;
  CaixaManual* tNome_;
  // Rad, URel, TMax, TMed, TMin; month m at index m - 1.
  std::array<std::array<CaixaManual*, 12>, 5> caixas_{};
  std::array<std::array<CaixaManual*, 12>, 9> normais_{};
  CaixaManual* tAltitude_;
  CaixaManual* tCodigo_;
  QPushButton* bOk_;
  QPushButton* bCancelar_;
  QPushButton* bIncluirExcluir_;
  QPushButton* bImportarInterpolacao_;
  QPushButton* bImportarMapas_;
  QPushButton* bImportarArquivo_;
  QPushButton* bAnoTipico_;
};

}  // namespace quorvant::ui
